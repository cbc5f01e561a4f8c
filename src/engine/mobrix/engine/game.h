// The one game object: it owns the rule set, the board, the bag, the tiles,
// the seats and counters and the options, and drives a game through the
// window interface. Everything runs on the thread that owns the game.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "mobrix/dictionary/dictionary.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/candidate.h"
#include "mobrix/engine/duplicate_round.h"
#include "mobrix/engine/network_link.h"
#include "mobrix/engine/options.h"
#include "mobrix/engine/rules.h"
#include "mobrix/engine/services.h"
#include "mobrix/engine/settings.h"
#include "mobrix/engine/state.h"
#include "mobrix/engine/texts.h"
#include "mobrix/engine/tiles.h"
#include "mobrix/engine/view.h"

namespace mobrix {

class Game;

// What the computer player does for the game; the ai library implements it.
class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // A computer seat of a standard local game has the turn: search and play
  // (or pass). Called from NextSeat.
  virtual void PlayTurn(int seat) = 0;
  // Duplicate rounds: start the search for the common rack in the
  // background; wait for it (the window keeps painting); or search now on
  // the given board. Each fills Game::ComputerMove and DuplicateComputerMove.
  virtual void StartRoundSearch() = 0;
  virtual void WaitForRoundSearch() = 0;
  virtual void SearchRoundNow(const Board& board) = 0;
};

// Writes the challenge file of a game started with a tournament number;
// the storage library implements it.
class ChallengeWriter {
 public:
  virtual ~ChallengeWriter() = default;
  virtual void WriteChallengeFile(Game& game) = 0;
};

class Game {
 public:
  Game(GameView& view, RandomSource& random, TimeSource& time);

  // --- process-wide records, read and written by the engine's Parts ---
  RuleSet rules = RuleSet::Initial();
  // Counts, values, bonuses and multipliers edited in the preferences: the
  // next games take them over the rule-set file's. Cleared when another
  // rule set is loaded.
  std::optional<RuleSet> EditedRules;
  Board board;
  TileBag bag;
  // tiles[1..7]: the local rack ("lettre1".."lettre7"); tiles[8..14]: a
  // computer's move being laid and the tiles of a computer exchange.
  std::array<RackTile, 15> tiles{};
  // Home Left of rack slots 1..7; rearranging and shuffling the rack change it.
  std::array<int, 8> rackHome = kRackHomeLeft;
  // Best move of the last search (Score -1: none) and the duplicate computer's move.
  CandidateMove ComputerMove;
  CandidateMove DuplicateComputerMove;
  GameState state;
  GameOptions options;
  Settings settings;
  TextStore texts;
  std::unique_ptr<TScrabbleDictionary> validationDictionary;
  std::unique_ptr<TScrabbleDictionary> computerDictionary;
  // Grows each time SetComputerDictionary installs another dictionary, so
  // that a computer player knows to rebuild what it derived from it.
  std::uint64_t dictionaryVersion = 0;
  void SetComputerDictionary(std::unique_ptr<TScrabbleDictionary> dictionary) {
    computerDictionary = std::move(dictionary);
    ++dictionaryVersion;
  }
  // Evaluation flags of the word scan.
  bool QuietWords = false;
  bool EvaluateOnly = false;
  bool ApplyingRetainedMove = false;
  std::int32_t EvaluatedScore = 0;

  void SetComputerPlayer(ComputerPlayer* player) { computer_ = player; }
  void SetChallengeWriter(ChallengeWriter* writer) { challengeWriter_ = writer; }
  // The network table of an online game; nullptr goes back to the local game.
  void SetNetworkLink(NetworkLink* link) { link_ = link ? link : &localLink_; }
  NetworkLink& network() { return *link_; }
  GameView& view() { return *view_; }
  void SetView(GameView& view) { view_ = &view; }
  RandomSource& random() { return random_; }
  TimeSource& time() { return time_; }

  // --- texts ---
  std::string Text(const std::string& id) const { return texts.Get(settings.Language, id); }
  // Loads both language files from the installation folder. Returns what
  // went wrong, one line per file that could not be loaded; empty when both
  // were.
  std::string LoadLanguages();

  // Both dictionaries from the chosen name (settings.Dictionary), or the
  // language's default when it cannot be loaded. Returns the error text when
  // even the default cannot be loaded; the previous dictionaries stay.
  std::string LoadDictionaries();

  // --- rule set ---
  // Reads the "Config" file (or the language default when it is missing)
  // into the rule set and the board's square kinds. On a malformed file the
  // error is shown and nothing changes; returns false.
  bool LoadRuleSet();
  // The same file read without changing anything: the error is shown and
  // nothing is returned when it cannot be used.
  std::optional<RuleSetFile> ReadRuleSet();
  void ApplyRuleSet(const RuleSetFile& file);
  void WriteRuleSetFile();
  bool MatchesDefaultRuleSet(bool writeOnly);
  void ComputeHighValueLetters();

  // --- game state ---
  bool NewGame();
  void ResetBoard();
  void ClearGame();
  std::uint8_t TilesInRack() const;
  const std::string& SeatName(int seat) const { return state.Seats[seat].Name; }
  // "ordi" + " n (" + level + "*" + ")" for the computer seats 2..4; the
  // expert's level shows as the text "expertlevel".
  std::string ComputerSeatName(int computerNumber, int seat) const;
  // The level menu on the name of computer seat 2..4: level 1..10, or
  // kExpertLevelNumber for the expert. Refused (false) in an online game or
  // a numbered tournament.
  bool SetComputerLevel(int seat, int level);
  // Empty when every tile code is conserved across bag, racks and board;
  // otherwise what is wrong.
  std::string CheckTileConservation() const;
  int BagLeft() const { return static_cast<int>(bag.size()) - state.TilesDrawn; }
  void AppendMoveList(const std::string& line);

  // --- the structured history (state.History) ---
  // A seat's rack as known here ("A".."Z", "*"), tiles laid this turn
  // included; empty for a remote seat.
  std::string SeatRack(int seat) const;
  // The move whose tiles lie on the board, not yet fixed, by the current
  // seat; a turn with no tiles laid is recorded as a pass.
  void RecordLaidMove(const std::string& rackBefore);
  // A move of `seat` whose tiles lie on these squares (laid this turn, or
  // laid by another table and fixed already), worth `score`.
  using PlacedSquares = std::vector<std::pair<std::uint8_t, std::uint8_t>>;
  void RecordPlacedWord(int seat, const std::string& rackBefore, const PlacedSquares& squares, std::int32_t score);
  void RecordPass(int seat, const std::string& rackBefore, const std::string& exchanged);
  void RecordRackPoints(int seat, const std::string& rack, std::int32_t points);
  std::string ExchangeSelection() const;

 private:
  void NameLocalSeats();
  void ResetSeatClocks();
  void StoreLocalRemainingTime();
  int SeatAfter(int seat, int wrapTo) const;
  void SendClock() { link_->SendClock(); }
  void SendTimeOut() { link_->SendTimeOut(); }
  void LiveClockReport() { link_->LiveClockReport(); }
  void DuplicateTimeOut();
  void DuplicatePass();
  void LayDuplicateComputerMove();
  // An online duplicate round: the local seat's move (or pass) is its
  // entry, sent instead of committed.
  void SubmitOnlineEntry();
  RoundRow PersonRow(std::int32_t points) const;
  void ResolveVoidRound();
  void FillBag();
  void ChooseFirstSeat();
  void DealLocalRack();
  void DealOtherSeats();
  void PlaceRandomWalls();
  // Hands the first turn over: the draw's winner (or the first round of a
  // duplicate game) is announced with the turn marker already on it.
  void AnnounceFirstSeat();

  // What the challenge files and the network table are told.
  void SaveChallengeFile() {
    if (challengeWriter_) challengeWriter_->WriteChallengeFile(*this);
  }
  void SendGameToClients() { link_->SendGameToClients(); }
  void LiveClockHandOver() { link_->LiveClockHandOver(); }
  void RecordRackPlacement() { link_->RecordRackPlacement(); }
  void SendMove() { link_->SendMove(); }
  void SendExchange(int entry, int code) { link_->SendExchange(entry, code); }
  void SendPass() { link_->SendPass(); }
  void SendJokerExchange(int column, int row, int tile) { link_->SendJokerExchange(column, row, tile); }
  // The host of an online duplicate game keeps the scores in its round procedure.
  bool IsOnlineDuplicateHost() const { return options.OnlineGame && options.DuplicateMode && state.LocalSeat == 1; }

 public:
  // --- playing a move ---
  void btnvaliderClick();  // the Play command
  void PlayMove();
  bool ValidateMove();
  bool EvaluateAcross(int column, int row);
  bool EvaluateDown(int column, int row);
  bool CanPlayNow();
  bool StartSquareOccupied() const;
  // Sums are 64-bit and a move's score is clamped to 32 bits, so that a rule
  // set that did not come from a checked file cannot wrap a score.
  void ScoreSquare(const BoardCell& cell, std::int64_t& sum, std::int64_t& wordFactor) const;
  void AddMoveBonus(std::int64_t wordsTotal);
  // Position text of a word: "H8" across, "8H" down.
  static std::string PositionText(int column, int row, bool down);

  // --- turns, passes and the end ---
  void CommitMove();
  void NextSeat();
  void NextSeatAfterPass();
  // The new seat's turn begins: its sound, the clock, a computer's move.
  void BeginTurn();
  void btnpasserClick();            // the Pass button
  void lettre1Click(int tile);      // a click on rack tile 1..7
  void ExchangeTiles(int first, int last);
  void btnannulerClick();           // the Cancel button
  void TakeBackTiles();
  // A computer seat (or an aid's search, `forAid`) found no move.
  void ComputerPasses(bool forAid = false);
  // A computer seat exchanges these tiles of its rack (rack text), or
  // passes when it may not.
  void ComputerExchanges(const std::string& exchanged);
  void EndGame();
  std::string WinnerText() const;
  // The texts of the game-over window; a game of one seat reports its score.
  GameOverInfo GameOverTexts() const;
  // Points of the tiles left on a seat's rack.
  std::int32_t RackValue(int seat) const;

  // --- the clock ---
  // "mm:ss" of a number of milliseconds; never "0:00", the out-of-time mark.
  static std::string TimeText(std::int32_t ms);
  void StartTurnClock();
  void StopClock();
  // The window's one-second timer.
  void ClockTick();
  void TimeOut();
  bool IsOutOfTime(int seat) const { return state.ClockLabel[seat] == kOutOfTime; }
  bool EverySeatOutOfTime() const;

  // --- duplicate rounds ---
  DuplicateRound round;
  // The "maxscore" label of a replayed challenge: the score to beat.
  std::string ScoreToBeatText;
  // The round table is open: the game's commands wait for its button.
  bool RoundTableWaits() const { return round.TableOpen(); }
  // Waits for the background search of the round, if one is running.
  void WaitForComputer();
  // Starts the computer's background search of the round.
  void StartDuplicateSearch();
  void ResolveLocalRound();
  // Returns false when no legal draw is left (the game is then over).
  bool ApplyDrawRules();
  // The round table's button.
  void StartNextRound();
  // The round table of the rows set in `round`, listed in the move list.
  void ShowRoundTable();
  // The computer's entry (DuplicateComputerMove) as a row, read on the board
  // without the tiles laid this turn.
  RoundRow ComputerRow() const;
  // Every tile of the common rack back into the bag for new ones, hidden.
  void ExchangeWholeRack();

  // --- a computer's move ---
  // Lays a move of the generator with the tiles "lettre8".."lettre14" and
  // commits it as if Play had been pressed.
  void PlayComputerMove(const CandidateMove& move);
  // Ends a demonstration where it stands: no seat plays again, the board
  // and the scores stay on view.
  void StopDemonstration();
  // When the search for the current computer turn started (thinking time).
  std::int64_t searchStartMs = 0;
  std::int64_t lastThinkingMs = 0;

  // --- laying tiles (the model of the drag and drop) ---
  // The square a tile whose top-left corner is at (left, top) lands on.
  static void SquareAtPixel(int left, int top, int& column, int& row);
  // Lays rack tile `tile` on (column, row): false when the square is taken.
  bool LayTile(int tile, int column, int row);
  // Picks a tile laid this turn off its square.
  void LiftTile(int tile);
  // A tile released at (left, top): the board, the rack or back where it came from.
  void lettreMouseUp(int tile, int left, int top);
  // The arrow-key placement: the first free square from the last drop, stepping (dx, dy).
  bool PlaceByArrow(int tile, int dx, int dy);
  void shufflebtnClick();
  // Gives a blank its letter ('A'..'Z' or 'a'..'z'), on the rack or on the board.
  void SetBlankLetter(int tile, char letter);
  // Joker exchange: rack tile `tile` dropped on the board blank at (column, row).
  bool JokerExchange(int tile, int column, int row);
  // The square under a tile lying on the board.
  static int TileColumn(const RackTile& t) { return t.Left / 24; }
  static int TileRow(const RackTile& t) { return (t.Top - 41) / 24; }

 private:
  bool EvaluateLine(int column, int row, bool down);
  bool ScanCrossWords(int column, int row, bool down, std::int64_t& wordsTotal);
  void ListWord(const std::string& word, const std::string& position, std::int32_t score);
  bool ChooseBlankLetters();
  void RefillTile(RackTile& tile);
  void ReturnTileHome(int tile);
  int TileAtHome(int left) const;
  bool MaybeEndByPasses();
  // With a whole-game clock, a local game ends once every seat is out of time.
  bool MaybeEndByClocks();
  // Pass pressed a second time: the marked tiles are swapped and the turn goes on.
  void FinishPass();
  void ComputerPassTurn(const std::string& exchanged);
  // Leaves exchange mode with every marked tile back on the rack.
  void CancelExchange();
  void ExplainDuplicateEnd();
  void WithdrawComputerTiles();
  void ChargeThinkingTime();
  // The local clock counts only while the local seat has the turn (a local
  // duplicate round and blitz are everybody's turn).
  bool LocalClockMayRun() const;
  void ListOutOfTime(int seat);
  void RunComputerTurns();
  // The turns of computer seats from here; `once`: only the next one.
  void PlayComputerTurns(bool once);
  bool inComputerTurn_ = false;
  std::uint32_t turnsBegun_ = 0;  // tells a question answered after a time-out
  bool computerTurnPending_ = false;
  GameView* view_;
  RandomSource& random_;
  TimeSource& time_;
  ComputerPlayer* computer_ = nullptr;
  ChallengeWriter* challengeWriter_ = nullptr;
  LocalLink localLink_;
  NetworkLink* link_ = &localLink_;
  std::int32_t seat1ScoreBefore_ = 0;
};

}  // namespace mobrix
