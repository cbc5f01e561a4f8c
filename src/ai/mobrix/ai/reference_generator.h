// The move search written the plain way: every trial tile is laid on a
// working board and the whole main word is looked up again. It is slow but
// easy to check against the rules; the fast MoveGenerator must produce
// exactly its list, order included, and the benchmark measures both.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mobrix/ai/start_tables.h"
#include "mobrix/dictionary/dictionary.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/candidate.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

class ReferenceMoveGenerator {
 public:
  // Every legal move of the rack, sorted best first. Uses the dictionary's
  // Lookup and PrefixFound, so the dictionary must not serve anyone else
  // meanwhile.
  const std::vector<CandidateMove>& FindMoves(const Board& board, const RuleSet& rules,
                                              TScrabbleDictionary& computerDictionary, std::string_view rackText,
                                              int maxLettersPerMove);

  // Check and score the word across (down) through the trial tiles on the
  // working board, starting the scan at (x, y); `lastX` (`lastY`) is the
  // tile just laid, whose cross word is looked up. The score goes to
  // EvaluatedScore.
  bool TrialAcross(int x, int y, int lastX);
  bool TrialDown(int x, int y, int lastY);
  std::int32_t EvaluatedScore = 0;

 private:
  using Flags = std::array<std::array<std::array<bool, 26>, kBoardSize + 1>, kBoardSize + 1>;

  bool Trial(int x, int y, int last, bool down);
  std::uint32_t CrossWordScore(int x, int y, bool down) const;
  void ComputeCrossChecks();
  void Extend(int x, int y, int from, const std::string& rack, bool down);
  void AppendCandidate(int x, int y, bool down);
  void SquareScore(const BoardCell& cell, std::uint32_t& sum, std::uint32_t& factor) const;
  BoardCell& Cell(int along, int fixed, bool down) { return down ? work_.At(fixed, along) : work_.At(along, fixed); }

  Board work_;
  std::array<std::array<bool, kBoardSize + 1>, kBoardSize + 1> trialBlank_{};
  Flags crossForbiddenAcross_{};
  Flags crossForbiddenDown_{};
  std::array<std::array<StartLengths, kBoardSize + 1>, kBoardSize + 1> start_{};
  const RuleSet* rules_ = nullptr;
  TScrabbleDictionary* dictionary_ = nullptr;
  int rackLength_ = 0;
  int maxLetters_ = 7;
  int tilesLaid_ = 0;
  bool buildingCrossChecks_ = false;
  std::vector<CandidateMove> candidates_;
};

}  // namespace mobrix
