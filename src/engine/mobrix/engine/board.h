// The 15 x 15 board of 12-byte cells, addressed (column, row) from 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "mobrix/engine/rules.h"

namespace mobrix {

struct BoardCell {
  std::uint8_t Occupied = 0;  // a tile lies here (this turn or earlier)
  std::uint8_t Kind = Plain;  // SquareKind
  char Shown = ' ';           // 'a'..'z', ' ' when empty, '*' on a wall
  std::int32_t Value = 0;     // points of the tile here; 0 for a blank
  std::uint8_t Fixed = 0;     // played in an earlier move, or a wall

  bool operator==(const BoardCell&) const = default;
  bool IsWall() const { return Kind == Wall; }
  bool LaidThisTurn() const { return Occupied && !Fixed; }
};

constexpr std::size_t kCellBytes = 12;
constexpr std::size_t kBoardBytes = kBoardSize * kBoardSize * kCellBytes;  // 2700

class Board {
 public:
  BoardCell& At(int x, int y) { return cells_[Index(x, y)]; }
  const BoardCell& At(int x, int y) const { return cells_[Index(x, y)]; }
  static bool Inside(int x, int y) { return x >= 1 && x <= kBoardSize && y >= 1 && y <= kBoardSize; }
  bool operator==(const Board&) const = default;

  // Empties every square; walls stay walls.
  void Clear();
  void ApplyLayout(const RuleSetFile& file);
  SquareLayout Layout() const;

  // The 2700-byte block of saved games and the network: cell (x, y) at
  // ((x-1)*15 + (y-1))*12, little-endian, reserved bytes 0.
  void Serialize(std::span<std::uint8_t, kBoardBytes> out) const;
  static void SerializeCell(const BoardCell& cell, std::span<std::uint8_t, kCellBytes> out);
  static BoardCell DeserializeCell(std::span<const std::uint8_t, kCellBytes> in);
  static Board Deserialize(std::span<const std::uint8_t, kBoardBytes> in);
  // A cell as this program writes it: known kind, 0/1 flags, letters a..z.
  static bool IsSaneCell(const BoardCell& cell);

 private:
  static std::size_t Index(int x, int y) { return static_cast<std::size_t>((x - 1) * kBoardSize + (y - 1)); }
  std::array<BoardCell, kBoardSize * kBoardSize> cells_{};
};

}  // namespace mobrix
