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

// While the start square is empty, a move must cover it; tiles already on
// the board elsewhere (a loaded position) do not connect a move. The tiles
// of a move skip the occupied squares of its line, so t tiles from (x, y)
// cover the start square when it is the t-th empty square or an earlier
// one; a wall or the edge ends the line.
std::uint8_t CoveringLengths(const Board& board, const RuleSet& rules, int x, int y, int dx, int dy) {
  int t = 0;
  for (; Board::Inside(x, y) && t < 7; x += dx, y += dy) {
    const BoardCell& c = board.At(x, y);
    if (c.Occupied) continue;
    if (c.IsWall()) return 0;
    ++t;
    if (x == rules.StartColumn && y == rules.StartRow) return static_cast<std::uint8_t>(kAllLengths & ~((1u << t) - 1));
  }
  return 0;
}

StartLengths FirstMoveLengths(const Board& board, const RuleSet& rules, int x, int y) {
  return {CoveringLengths(board, rules, x, y, 1, 0), CoveringLengths(board, rules, x, y, 0, 1)};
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
  if (firstMove) return FirstMoveLengths(board, rules, x, y);
  if (HasHorizontalNeighbour(board, x, y)) return {kAllLengths, kAllLengths & ~2u};
  if (HasVerticalNeighbour(board, x, y)) return {kAllLengths & ~2u, kAllLengths};
  return IsolatedLengths(board, x, y);
}

}  // namespace mobrix
