/*
 * Checks Board. It serializes each of the 15 x 15 cells as 12 bytes and reads them back unchanged.
 * Clear empties played squares but keeps fixed walls. IsSaneCell rejects received cells with a
 * capital letter, an unknown kind or a wall that is occupied.
 */
#include <gtest/gtest.h>

#include "mobrix/engine/board.h"

namespace mobrix {
namespace {

TEST(BoardCell, TwelveByteLittleEndianLayout) {
  Board b;
  BoardCell& c = b.At(2, 3);
  c.Occupied = 1;
  c.Kind = DarkBlue;
  c.Shown = 'q';
  c.Value = 0x01020304;
  c.Fixed = 1;
  std::array<std::uint8_t, kBoardBytes> bytes{};
  b.Serialize(bytes);
  // The index is 1-based and row-major over 15 columns: ((2-1)*15 + (3-1))*12 = 17*12 = 204. The
  // cell bytes are Occupied, Kind, Shown, a pad byte, Value low byte first (4,3,2,1), Fixed, then
  // three zero bytes; 225 cells times 12 gives 2700.
  std::size_t off = ((2 - 1) * 15 + (3 - 1)) * 12;
  std::array<std::uint8_t, 12> want = {1, 3, 'q', 0, 4, 3, 2, 1, 1, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(bytes[off + i], want[i]) << "byte " << i;
  EXPECT_EQ(Board::Deserialize(bytes), b);
  EXPECT_EQ(kBoardBytes, 2700u);
}

// Clear resets Occupied and Fixed on a played square but leaves its Kind, here Pink, and leaves
// the wall untouched.
TEST(Board, ClearKeepsWalls) {
  Board b;
  b.At(1, 1) = {0, Wall, '*', 0, 1};
  b.At(2, 2) = {1, Pink, 'a', 1, 1};
  b.Clear();
  EXPECT_EQ(b.At(1, 1).Fixed, 1);
  EXPECT_EQ(b.At(1, 1).Shown, '*');
  EXPECT_EQ(b.At(2, 2).Occupied, 0);
  EXPECT_EQ(b.At(2, 2).Fixed, 0);
  EXPECT_EQ(b.At(2, 2).Kind, Pink);
}

TEST(Board, SanityOfReceivedCells) {
  EXPECT_TRUE(Board::IsSaneCell({1, Plain, 'e', 1, 1}));
  EXPECT_TRUE(Board::IsSaneCell({0, Wall, '*', 0, 1}));
  EXPECT_FALSE(Board::IsSaneCell({1, Plain, 'E', 1, 1}));
  EXPECT_FALSE(Board::IsSaneCell({0, 7, ' ', 0, 0}));
  EXPECT_FALSE(Board::IsSaneCell({1, Wall, 'a', 0, 1}));
}

}  // namespace
}  // namespace mobrix
