// Boards in tests are written as 15 strings of 15 characters:
// '.' empty, 'A'..'Z' a tile of an earlier move, 'a'..'z' a blank of an
// earlier move showing that letter, '#' a wall. Fewer strings leave the
// remaining rows empty.
#pragma once

#include <string>
#include <vector>

#include "mobrix/engine/board.h"

namespace mobrix::test {

inline void PlaceTiles(Board& board, const RuleSet& rules, const std::vector<std::string>& rows) {
  for (int y = 1; y <= static_cast<int>(rows.size()); ++y) {
    const std::string& row = rows[y - 1];
    for (int x = 1; x <= static_cast<int>(row.size()) && x <= kBoardSize; ++x) {
      char c = row[x - 1];
      BoardCell& cell = board.At(x, y);
      if (c == '#') {
        cell = {0, Wall, '*', 0, 1};
      } else if (c >= 'A' && c <= 'Z') {
        cell.Occupied = 1;
        cell.Shown = static_cast<char>(c - 'A' + 'a');
        cell.Value = rules.LetterValue[c - 'A'];
        cell.Fixed = 1;
      } else if (c >= 'a' && c <= 'z') {
        cell.Occupied = 1;
        cell.Shown = c;
        cell.Value = 0;
        cell.Fixed = 1;
      }
    }
  }
}

}  // namespace mobrix::test
