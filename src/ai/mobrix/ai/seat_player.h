// The person's seat played by the computer through the person's own
// commands (tiles laid, Play, Pass with an exchange): for self-play, and
// for the headless tables of a network game, where the seat is the local one.
#pragma once

#include <chrono>

#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/game.h"

namespace mobrix {

class SeatPlayer {
 public:
  // `level` 1..10 as in the level menu.
  SeatPlayer(Game& game, int level) : game_(game), levelIndex_(10 - level) {}
  // Plays the local seat's turn: the chosen move, or a pass that exchanges
  // the whole rack while the bag holds seven tiles.
  void PlayTurn();

  std::chrono::steady_clock::duration searchTime{};
  long searches = 0;

 private:
  void Pass();

  Game& game_;
  int levelIndex_;
  MoveGenerator generator_;
  std::uint64_t graphVersion_ = 0;
};

}  // namespace mobrix
