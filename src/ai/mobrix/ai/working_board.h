// The board a search lays its trial tiles on.
#pragma once

#include "mobrix/engine/board.h"

namespace mobrix {

// A copy of the game's board in which every tile counts as a tile of an
// earlier move: the search is only ever asked about a board without tiles
// laid this turn, and treating a stray one as fixed keeps it from being
// taken for a trial tile.
inline Board WorkingBoard(const Board& board) {
  Board work = board;
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y)
      if (work.At(x, y).Occupied) work.At(x, y).Fixed = 1;
  return work;
}

}  // namespace mobrix
