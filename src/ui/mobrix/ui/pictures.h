// The pictures the windows show, read from the installation folder. A
// picture that is missing or unreadable is replaced by a plain painting,
// so the game can always be played.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <filesystem>
#include <string>

namespace mobrix::ui {

constexpr int kBoardPixels = 393;
constexpr int kSquarePixels = 23;

// Top-left pixel of a square's picture in the board picture (x, y 1..15),
// and of a 25-pixel tile lying on it.
constexpr int SquarePictureLeft(int x) { return 24 * (x - 1) + 17; }
constexpr int SquarePictureTop(int y) { return 24 * (y - 1) + 18; }
constexpr int TilePictureLeft(int x) { return 24 * (x - 1) + 16; }
constexpr int TilePictureTop(int y) { return 24 * (y - 1) + 17; }

struct Pictures {
  QImage Board;                  // the clean board, 393 x 393
  QImage Star;                   // the start star, blue made transparent
  std::array<QImage, 10> Premium;  // by square kind: 1..4, 8 and 9 (wall)
  QImage Rack;                   // 269 x 39
  QImage Splash;                 // 422 x 217
  std::array<QImage, 5> Textures;  // tile textures 1..4

  // Reads everything; `casesGfx` is a folder under "Board Images/Cases" or
  // a full path, `boardFile` a board picture (empty: the shipped one).
  void Load(const std::filesystem::path& root, const std::string& casesGfx, const QString& boardFile);
};

// The premium picture file of a square kind ("casebp.bmp" ...), or empty.
const char* PremiumFile(int kind);

// A board picture file that can be used: exactly 393 by 393 pixels.
QImage ReadBoardPicture(const QString& file);

// The background picture of the windows: an empty name gives no picture
// and no error; a file that cannot be read gives an error text.
struct Background {
  QImage Picture;
  bool Failed = false;
};
Background LoadBackground(const QString& file);

// Stand-ins painted when a file is missing.
QImage PlainBoard();
QImage PlainPremium(int kind);
QImage PlainStar();
QImage PlainRack();

}  // namespace mobrix::ui
