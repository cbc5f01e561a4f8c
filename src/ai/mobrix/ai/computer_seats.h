// The computer players of a local game: a standard turn searched and played
// at once, and the duplicate computer's search on a thread of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mobrix/ai/background_search.h"
#include "mobrix/ai/equity.h"
#include "mobrix/ai/leave_table.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/game.h"

namespace mobrix {

class ComputerSeats : public ComputerPlayer {
 public:
  explicit ComputerSeats(Game& game);
  ~ComputerSeats() override;
  ComputerSeats(const ComputerSeats&) = delete;
  ComputerSeats& operator=(const ComputerSeats&) = delete;

  void PlayTurn(int seat) override;
  void StartRoundSearch() override;
  void WaitForRoundSearch() override;
  void SearchRoundNow(const Board& board) override;

  // The search for the scratch seat 5 on the local rack (the player aids):
  // fills RackText[5] and ComputerMove, and returns the sorted candidates.
  const std::vector<CandidateMove>& RunComputerSearch();

  // The word graph of the game's computer dictionary, made once per
  // dictionary and shared read-only by every generator (the player aids'
  // too); empty when the game has none.
  std::shared_ptr<const SearchGraph> SharedGraph();
  // The expert's order of the candidates of `rack` on the game's board,
  // refined by simulation for `thinkMs` (on the search thread, the window
  // painting meanwhile) when the bag is not empty, and by the end game of
  // two players when it is. `candidates` come from
  // the generator's search of that rack.
  std::vector<RankedMove> RankForExpert(const std::vector<CandidateMove>& candidates, const std::string& rack,
                                        int thinkMs);
  // What the expert does with `rack` on its turn: the best candidate
  // (`index` in `candidates`) or, when it has none, the tiles to exchange
  // (`exchange`: those not worth keeping by the leave values) while the bag
  // holds seven tiles; neither: a pass.
  // (Exchanging instead of a poor move was measured against level 10 and
  // won nothing; docs/performance.md.)
  struct ExpertChoice {
    int index = -1;
    std::string exchange;
  };
  ExpertChoice ChooseForExpert(const std::vector<CandidateMove>& candidates, const std::string& rack, int thinkMs);
  // The leave values of the game's language, read once per language; all
  // zero when its file is missing or damaged.
  const LeaveTable& Leaves();
  // Uses these leave values from now on, whatever the language.
  void UseLeaves(LeaveTable table);

  // Called over and over while the player waits for the duplicate search,
  // so that the window keeps painting.
  std::function<void()> processEvents;

 private:
  // What a duplicate search hands back to the game's thread.
  struct RoundSearch {
    Board board;
    RuleSet rules;
    std::string rack;
    int maxLetters = 7;
    std::vector<CandidateMove> candidates;
  };
  RoundSearch PrepareRound(const Board& board) const;
  // Waits for the thread (the window keeps painting) without applying its result.
  void JoinRoundSearch();
  void ApplyRound(const std::vector<CandidateMove>& candidates);
  // Gives the generator the word graph of the game's computer dictionary,
  // made once for both generators when the dictionary changed (read from
  // the form stored beside the dictionary file when it is sound, converted
  // otherwise); false when the game has none.
  bool Ready(MoveGenerator& generator, std::uint64_t& version);
  void ExpertTurn(int seat);
  // The end game of two players: RankEndGame over the equity's order.
  std::vector<RankedMove> RankEndGame(const std::vector<CandidateMove>& candidates, const std::string& rack,
                                      std::vector<RankedMove> ranked);
  // Runs `work` on the search thread and waits for it, the window painting.
  void RunOnSearchThread(std::function<void()> work);
  std::filesystem::path SearchFormFile() const;

  Game& game_;
  MoveGenerator generator_;        // searches on the game's thread
  MoveGenerator roundGenerator_;   // the duplicate computer's thread
  // The computer dictionary's word graph, shared by both generators (it
  // never changes), and the dictionary version it and each generator's
  // graph come from (0: none).
  std::shared_ptr<const SearchGraph> graph_;
  std::uint64_t graphVersion_ = 0;
  std::uint64_t generatorVersion_ = 0;
  std::uint64_t roundVersion_ = 0;
  BackgroundSearch thread_;
  bool pending_ = false;           // a finished round search not yet applied
  RoundSearch round_;
  LeaveTable leaves_;
  std::string leavesLanguage_;  // the language folder leaves_ was read for
  bool leavesGiven_ = false;    // UseLeaves chose them
};

}  // namespace mobrix
