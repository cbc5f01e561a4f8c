#include "mobrix/ai/start_tables.h"

namespace mobrix {

namespace {

constexpr std::uint8_t kAllLengths = 0xFE;  // bits 1..7

bool OccupiedAt(const Board& board, int x, int y) { return Board::Inside(x, y) && board.At(x, y).Occupied; }

bool HasVerticalNeighbour(const Board& board, int x, int y) {
  return OccupiedAt(board, x, y - 1) || OccupiedAt(board, x, y + 1);
}

bool HasHorizontalNeighbour(const Board& board, int x, int y) {
  return OccupiedAt(board, x - 1, y) || OccupiedAt(board, x + 1, y);
}

StartLengths FirstMoveLengths(const RuleSet& rules, int x, int y) {
  StartLengths s;
  for (int t = 1; t <= 7; ++t) {
    if (y == rules.StartRow && x <= rules.StartColumn && rules.StartColumn < x + t) s.Across |= 1u << t;
    if (x == rules.StartColumn && y <= rules.StartRow && rules.StartRow < y + t) s.Down |= 1u << t;
  }
  return s;
}

// A square with no neighbour: t tiles touch the board when one of the
// squares they would cover has a perpendicular neighbour or the square
// after it is occupied, that is, when t is past the first such square.
StartLengths IsolatedLengths(const Board& board, int x, int y) {
  auto from = [](int d) { return static_cast<std::uint8_t>(kAllLengths & ~((2u << d) - 1)); };  // bits d + 1..7
  StartLengths s;
  bool across = false, down = false;
  for (int d = 0; d < 7 && !(across && down); ++d) {
    if (!across && (HasVerticalNeighbour(board, x + d, y) || OccupiedAt(board, x + d + 1, y))) {
      across = true;
      s.Across = from(d);
    }
    if (!down && (HasHorizontalNeighbour(board, x, y + d) || OccupiedAt(board, x, y + d + 1))) {
      down = true;
      s.Down = from(d);
    }
  }
  return s;
}

}  // namespace

StartLengths ComputeStartLengths(const Board& board, const RuleSet& rules, bool firstMove, int x, int y) {
  if (firstMove) return FirstMoveLengths(rules, x, y);
  if (HasHorizontalNeighbour(board, x, y)) return {kAllLengths, kAllLengths & ~2u};
  if (HasVerticalNeighbour(board, x, y)) return {kAllLengths & ~2u, kAllLengths};
  return IsolatedLengths(board, x, y);
}

}  // namespace mobrix
