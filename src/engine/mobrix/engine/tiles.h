// The bag and the tile controls' model: the seven rack tiles "lettre1".."lettre7"
// and the seven tiles "lettre8".."lettre14" that show a computer's move.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace mobrix {

struct BagEntry {
  std::uint8_t Code = 0;  // tile code
  std::int32_t Key = 0;   // sort key of the shuffle
  bool operator==(const BagEntry&) const = default;
};

// Entries before TilesDrawn (kept in GameState) were dealt but stay in the
// list, because a host sends the whole bag to its clients.
using TileBag = std::vector<BagEntry>;

// Pixel geometry of the main window that the model keeps.
constexpr int kRackTop = 464;
constexpr int kOnBoardBelowTop = 420;  // a tile whose Top is below this lies on the board
constexpr std::array<int, 8> kRackHomeLeft = {0, 30, 65, 100, 135, 170, 205, 240};
inline int SquareLeft(int x) { return 24 * x; }
inline int SquareTop(int y) { return 24 * y + 41; }

struct RackTile {
  std::uint8_t Code = 0;     // tile code, 26 for a blank
  char BlankLetter = ' ';    // 'A'..'Z' once a blank's letter is chosen
  std::int32_t Value = 0;
  bool Visible = false;
  bool EmptySlot = false;    // the bag could not refill this slot
  bool Selected = false;
  int Slot = 0;              // tag: rack slot 1..7 (8..14 for the computer tiles)
  int Left = 0;
  int Top = kRackTop;
  int DragLeft = 0, DragTop = 0;  // where the current drag started

  bool IsBlank() const { return Code == 26; }
  bool OnBoard() const { return Top < kOnBoardBelowTop; }
  // The letter the tile reads as, lowercase; ' ' for a blank without letter.
  char ShownLetter() const {
    if (IsBlank()) return BlankLetter == ' ' ? ' ' : static_cast<char>(BlankLetter - 'A' + 'a');
    return static_cast<char>('a' + Code);
  }
};

}  // namespace mobrix
