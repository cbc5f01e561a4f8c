// Which moves may begin on a square: for each direction, the numbers of
// tiles t = 1..7 with which a move starting there touches the tiles already
// on the board, or, while the start square is empty, covers it (whatever
// tiles lie elsewhere: no move is accepted until it is filled). A single
// tile counts in one direction only, the one of the word it joins, so that
// it is never found twice.
#pragma once

#include <cstdint>

#include "mobrix/engine/board.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

// Bit t (1..7) set: a move of t tiles may begin on the square. Zero: no
// move begins there in that direction.
struct StartLengths {
  std::uint8_t Across = 0;
  std::uint8_t Down = 0;
};

// `firstMove`: the start square holds no tile of an earlier move.
StartLengths ComputeStartLengths(const Board& board, const RuleSet& rules, bool firstMove, int x, int y);

}  // namespace mobrix
