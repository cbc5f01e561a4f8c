// The face of a letter tile and how it is painted. The rack tiles, the
// computer's tiles and the stamp that draws board tiles into the board
// picture all paint through here.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>

namespace mobrix::ui {

// The letter of a tile: 0..25 are "A".."Z" (the tile code), then the blank
// and "no letter".
enum Tsletter : std::uint8_t { LetterA = 0, LetterZ = 25, Blanc = 26, RIEN = 27 };

// What every tile shares: font sizes, the value table, the textures and
// the blank colour. The main window owns one and the tiles point to it.
struct TileLooks {
  int LetterFontSize = 7;  // points
  int ValueFontSize = 7;   // points; 0: values are not drawn
  std::array<std::uint8_t, 28> LetterValues = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1,
                                               1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10, 0, 0};
  int TileTexture = 0;   // 0 none, 1..4
  int BlankTexture = 0;  // 0 none, 1..4
  QColor BlankColour = QColor(236, 236, 228);
  std::array<QImage, 5> Textures;  // [1..4]; a null picture paints nothing

  void SetLetterValue(int index, std::uint8_t value) {
    if (index >= 0 && index < 28) LetterValues[static_cast<std::size_t>(index)] = value;
  }
  bool ValuesDrawn() const { return ValueFontSize > 0; }
};

struct TileFace {
  int Letter = LetterA;
  char LettreBlanche = ' ';
  QColor Color = QColor(211, 221, 137);
  QColor FontColour = Qt::black;
  QColor CouleurLettreB = Qt::red;
  QFont Font;
  bool Selected = false;
  bool Flat = false;
};

// The character a tile shows: a blank's chosen letter, else the letter
// (a space for RIEN).
char DisplayChar(const TileFace& face);

// Paints a tile of `size` at (0, 0) of the painter.
void PaintTile(QPainter& painter, QSize size, const TileFace& face, const TileLooks& looks);

// Point sizes are taken at 96 dots per inch, whatever the screen says, so
// that a tile looks the same everywhere.
int PointsToPixels(int points);

}  // namespace mobrix::ui
