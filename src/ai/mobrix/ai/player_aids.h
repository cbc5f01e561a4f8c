// The player aids: the dictionary consultation, the rack check, the
// evaluation of the laid move, the suggestions, the best score, the
// seven-tile check, a peek at a computer's letters and the debug mode.
// Each is a command of the game's thread; the searches run on a thread of
// their own on a copy of the board, while the window keeps painting.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mobrix/ai/background_search.h"
#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/game.h"

namespace mobrix {

class PlayerAids {
 public:
  // The aids search with the word graph the computer seats share.
  PlayerAids(Game& game, ComputerSeats& seats);
  PlayerAids(const PlayerAids&) = delete;
  PlayerAids& operator=(const PlayerAids&) = delete;

  // F3: asks for a word and looks it up in the players' dictionary.
  void ConsultDictionary();
  // F9: the rack as the player arranged it, looked up as one word.
  void CheckRack();
  // F4: checks and scores the laid move without playing it.
  void EvaluateMove();
  // F6 (strategic) and F5 (the best word): lays the proposed move with the
  // player's own tiles, for Play or Cancel.
  void Suggest(bool strategic);
  // F8: the score of the best move.
  void ShowBestScore();
  // F7: whether the best move lays all seven tiles.
  void CheckSevenTiles();
  // Ctrl+2..Ctrl+4: shows or hides a computer seat's letters.
  void ToggleComputerRack(int seat);
  // Ctrl+Shift+F12: for the rest of the run.
  void SetDebugMode();
  bool DebugMode() const { return debugMode_; }
  // Debug mode: rack tile 1..7 becomes the letter typed (a space: a
  // blank). False when nothing changed.
  bool ChangeRackTile(int tile, const std::string& answer);

  // The text the rack check looks up: the tiles standing on the rack's
  // places, in the places' order.
  std::string ArrangedRack() const;
  // An aid's search is running: a second aid waits for it to end.
  bool Searching() const { return searching_; }

  // Called over and over while an aid waits for a search, so that the
  // window keeps painting.
  std::function<void()> processEvents;
  // Told when an aid starts waiting for a search (true) and when it stops.
  std::function<void(bool)> busy;

 private:
  enum class Report { Lay, Score, SevenTiles };
  void SearchAid(Report report, bool strategic);
  // The conditions every search aid shares; the best score and the
  // seven-tile check are also refused in a numbered tournament.
  bool EntryTest(bool refuseTournament);
  // The computer's search of the round is the answer (a duplicate round
  // whose computer searches in the background).
  bool UsesRoundSearch() const;
  void UseRoundSearch(Report report);
  // Searches the local rack on a copy of the board; nothing when the game
  // moved on during the search.
  std::optional<std::vector<CandidateMove>> SearchRack();
  void Answer(Report report, const std::vector<CandidateMove>& candidates, bool strategic);
  void LayWithOwnTiles(const CandidateMove& move);
  void LookUp(const std::string& word);
  // What a search's result depends on, to tell whether it still applies.
  std::string Position() const;
  void Busy(bool on) {
    if (busy) busy(on);
  }

  Game& game_;
  ComputerSeats& seats_;
  MoveGenerator generator_;
  std::shared_ptr<const SearchGraph> graph_;
  BackgroundSearch thread_;
  bool searching_ = false;
  bool debugMode_ = false;
};

}  // namespace mobrix
