// The 393 x 393 board picture: a wooden frame with the row letters and
// column numbers, around the 15 x 15 plain squares. Premium squares, the
// start star and tiles are drawn over it by the game window.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

#include "materials.h"

namespace mobrix::assets {

constexpr int kBoardPixels = 393;
constexpr int kSquarePixels = 23;  // a square's picture; the tiles are 25
constexpr int kSquarePitch = 24;   // squares are one grid line apart

// Top-left pixel of the square of column x or row y (1..15) in the board
// picture, where the game draws the 23 x 23 premium pictures.
constexpr int SquareLeft(int x) { return kSquarePitch * (x - 1) + 17; }
constexpr int SquareTop(int y) { return kSquarePitch * (y - 1) + 18; }

struct BoardStyle {
  WoodTone frame;
  QColor square;  // the plain squares
  QColor line;    // the grid between them
  QColor label;   // row letters and column numbers on the frame
  QColor labelShadow;
  std::uint64_t seed;
};

inline const BoardStyle kClassicBoard{kWalnut, QColor(214, 222, 196), QColor(117, 128, 100),
                                      QColor(246, 226, 190), QColor(40, 22, 10), 11};
inline const BoardStyle kEbonyBoard{kEbony, QColor(62, 78, 92), QColor(26, 32, 40),
                                    QColor(214, 196, 160), QColor(0, 0, 0), 23};

QImage BoardPicture(const BoardStyle& style);

}  // namespace mobrix::assets
