// The one game object: it owns the rule set, the board, the bag, the tiles,
// the seats and counters and the options, and drives a game through the
// window interface. Everything runs on the thread that owns the game.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "mobrix/dictionary/dictionary.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/options.h"
#include "mobrix/engine/rules.h"
#include "mobrix/engine/services.h"
#include "mobrix/engine/settings.h"
#include "mobrix/engine/state.h"
#include "mobrix/engine/texts.h"
#include "mobrix/engine/tiles.h"
#include "mobrix/engine/view.h"

namespace mobrix {

// What the computer player does for the game; the ai library implements it.
class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // A computer seat of a standard local game has the turn: search and play
  // (or pass). Called from NextSeat.
  virtual void PlayTurn(int seat) = 0;
};

class Game {
 public:
  Game(GameView& view, RandomSource& random, TimeSource& time);

  // --- process-wide records, read and written by the engine's Parts ---
  RuleSet rules = RuleSet::Initial();
  Board board;
  TileBag bag;
  // tiles[1..7]: the local rack ("lettre1".."lettre7"); tiles[8..14]: a
  // computer's move being laid and the tiles of a computer exchange.
  std::array<RackTile, 15> tiles{};
  GameState state;
  GameOptions options;
  Settings settings;
  TextStore texts;
  std::unique_ptr<TScrabbleDictionary> validationDictionary;
  std::unique_ptr<TScrabbleDictionary> computerDictionary;
  // Evaluation flags of the word scan.
  bool QuietWords = false;
  bool EvaluateOnly = false;
  bool ApplyingRetainedMove = false;
  std::int32_t EvaluatedScore = 0;

  void SetComputerPlayer(ComputerPlayer* player) { computer_ = player; }
  GameView& view() { return *view_; }
  void SetView(GameView& view) { view_ = &view; }
  RandomSource& random() { return random_; }
  TimeSource& time() { return time_; }

  // --- texts ---
  std::string Text(const std::string& id) const { return texts.Get(settings.Language, id); }
  // Loads both language files from the installation folder.
  bool LoadLanguages();

  // --- rule set ---
  // Reads the "Config" file (or the language default when it is missing)
  // into the rule set and the board's square kinds. On a malformed file the
  // error is shown and nothing changes; returns false.
  bool LoadRuleSet();
  void WriteRuleSetFile();
  bool MatchesDefaultRuleSet(bool writeOnly);
  void ComputeHighValueLetters();

  // --- game state ---
  bool NewGame();
  void ResetBoard();
  void ClearGame();
  std::uint8_t TilesInRack() const;
  const std::string& SeatName(int seat) const { return state.Seats[seat].Name; }
  // "ordi" + " n (" + level + "*" + ")" for the computer seats 2..4.
  std::string ComputerSeatName(int computerNumber, int seat) const;
  // Empty when every tile code is conserved across bag, racks and board;
  // otherwise what is wrong.
  std::string CheckTileConservation() const;
  int BagLeft() const { return static_cast<int>(bag.size()) - state.TilesDrawn; }
  void AppendMoveList(const std::string& line);

 private:
  void NameLocalSeats();
  void DealLocalRack();
  void DealOtherSeats();
  void PlaceRandomWalls();
  void AnnounceFirstSeat();

  // Seams filled by the clock, duplicate, network and challenge Parts.
  void StopClock() {}
  void StartTurnClock() {}
  void ResetSeatClocks() {}
  void SaveChallengeFile() {}
  void StartDuplicateSearch() {}
  void SendGameToClients() {}

 public:
  // Turn cycle (defined with the moves).
  void NextSeat();

 private:
  void RunComputerTurns();
  bool inComputerTurn_ = false;
  bool computerTurnPending_ = false;
  GameView* view_;
  RandomSource& random_;
  TimeSource& time_;
  ComputerPlayer* computer_ = nullptr;
};

}  // namespace mobrix
