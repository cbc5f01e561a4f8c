// The person's seat played by the computer through the person's own
// commands (tiles laid, Play, Pass with an exchange): for self-play, and
// for the headless tables of a network game, where the seat is the local one.
#pragma once

#include <algorithm>
#include <chrono>

#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/game.h"

namespace mobrix {

class SeatPlayer {
 public:
  // `level` 1..10 as in the level menu (the expert's number counts as 10
  // until UseExpert).
  SeatPlayer(Game& game, int level) : game_(game), levelIndex_(10 - std::min(level, 10)) {}
  // Chooses as the expert from now on: by the seats' equity, refined by
  // their simulation for `thinkMs`.
  void UseExpert(ComputerSeats& seats, int thinkMs) {
    expert_ = &seats;
    thinkMs_ = thinkMs;
  }
  // Plays the local seat's turn: the chosen move or exchange, or a pass
  // that exchanges the whole rack while the bag holds seven tiles.
  void PlayTurn();

  std::chrono::steady_clock::duration searchTime{};
  long searches = 0;

 private:
  void Pass();
  void Exchange(const std::string& tiles);
  ComputerSeats::ExpertChoice Choose(const std::vector<CandidateMove>& moves, const std::string& rack);

  Game& game_;
  int levelIndex_;
  ComputerSeats* expert_ = nullptr;
  int thinkMs_ = 0;
  MoveGenerator generator_;
  std::uint64_t graphVersion_ = 0;
};

}  // namespace mobrix
