/*
 * Keeps the board's cells: it clears them for a new game, takes wall squares from a rule-set
 * layout, reports the layout back, and packs each cell into a byte record and reads it back. It
 * can also check that a cell's fields agree with one another. Board coordinates run from 1 to
 * kBoardSize while the layout arrays start at 0, hence the x - 1 and y - 1. Serialize and
 * Deserialize walk cells_ in the same order, so a saved board reads back square for square.
 */
#include "mobrix/engine/board.h"

namespace mobrix {

void Board::Clear() {
  for (auto& c : cells_) {
    c.Occupied = 0;
    c.Shown = c.IsWall() ? '*' : ' ';
    // Walls keep their Fixed flag through a clear, so they stay fixed squares; any other square
    // loses its fixed tile.
    if (!c.IsWall()) c.Fixed = 0;
  }
}

void Board::ApplyLayout(const RuleSetFile& file) {
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      // A square the file leaves unset keeps its current kind and contents.
      if (!file.KindSet[x - 1][y - 1]) continue;
      BoardCell& c = At(x, y);
      c.Kind = file.Kinds[x - 1][y - 1];
      if (c.Kind == Wall) {
        c.Occupied = 0;
        c.Shown = '*';
        c.Fixed = 1;
      } else {
        c.Fixed = 0;
        if (c.Shown == '*') c.Shown = ' ';  // a wall of the previous layout
      }
    }
  }
}

SquareLayout Board::Layout() const {
  SquareLayout kinds{};
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) kinds[x - 1][y - 1] = At(x, y).Kind;
  return kinds;
}

void Board::SerializeCell(const BoardCell& c, std::span<std::uint8_t, kCellBytes> o) {
  // Value is stored lowest byte first in bytes 4 to 7, and bytes 3, 9, 10 and 11 are zeroed
  // padding; a Value of 10 becomes 0x0A, 0, 0, 0.
  auto v = static_cast<std::uint32_t>(c.Value);
  o[0] = c.Occupied;
  o[1] = c.Kind;
  o[2] = static_cast<std::uint8_t>(c.Shown);
  o[3] = 0;
  for (int i = 0; i < 4; ++i) o[4 + i] = static_cast<std::uint8_t>(v >> (8 * i));
  o[8] = c.Fixed;
  o[9] = o[10] = o[11] = 0;
}

BoardCell Board::DeserializeCell(std::span<const std::uint8_t, kCellBytes> in) {
  BoardCell c;
  c.Occupied = in[0];
  c.Kind = in[1];
  c.Shown = static_cast<char>(in[2]);
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[4 + i]) << (8 * i);
  // The unsigned word converts back to the signed value, so -1, stored as four 0xFF bytes, reads
  // back as -1.
  c.Value = static_cast<std::int32_t>(v);
  c.Fixed = in[8];
  return c;
}

void Board::Serialize(std::span<std::uint8_t, kBoardBytes> out) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    SerializeCell(cells_[i], std::span<std::uint8_t, kCellBytes>(out.data() + i * kCellBytes, kCellBytes));
}

Board Board::Deserialize(std::span<const std::uint8_t, kBoardBytes> in) {
  Board b;
  for (std::size_t i = 0; i < b.cells_.size(); ++i)
    b.cells_[i] = DeserializeCell(std::span<const std::uint8_t, kCellBytes>(in.data() + i * kCellBytes, kCellBytes));
  return b;
}

bool Board::IsSaneCell(const BoardCell& c) {
  // Kinds up to DarkBlue + 1 and Wall are accepted; a wall must be empty and fixed, an occupied
  // square must show a lowercase letter, and Value must lie in 0..255.
  bool kindOk = c.Kind <= DarkBlue + 1 || c.Kind == Wall;
  bool flagsOk = c.Occupied <= 1 && c.Fixed <= 1;
  bool shownOk = (c.Shown >= 'a' && c.Shown <= 'z') || c.Shown == ' ' || c.Shown == '*';
  bool wallOk = c.Kind != Wall || (c.Occupied == 0 && c.Fixed == 1);
  bool tileOk = !c.Occupied || (c.Shown >= 'a' && c.Shown <= 'z');
  return kindOk && flagsOk && shownOk && wallOk && tileOk && c.Value >= 0 && c.Value <= 255;
}

}  // namespace mobrix
