// How the windows look: colours, tile fonts and textures, pictures. The
// settings store fills these at start; until it exists the designed values
// below apply.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

namespace mobrix::ui {

// A stored colour value: red in the low byte. The system-colour form (high
// bit set) has no meaning here and reads as black.
inline QColor StoredColour(std::uint32_t value) {
  if (value & 0x80000000u) return QColor(Qt::black);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

struct Looks {
  QColor BackColor = Qt::black;
  QString BackImage;            // background picture of every window; empty: none
  QString Board;                // board picture file; empty or missing: the shipped board
  int ValueFontSize = 7;        // points; 0: values not drawn
  int LetterFontSize = 12;      // points
  int Wood = 1;                 // tile texture 0..4
  int BlankTexture = 0;         // blank texture 0..4
  int LetterFont = 0;           // 0 "mobrix", 1 "korvanebold", 2 "DomBold BT"
  bool ThreeDLetter = false;    // tiles on the board drawn in relief
  bool HandCursor = true;       // the pointer over the rack tiles

  QColor Buttons = StoredColour(10840372);
  QColor ButtonsF = Qt::white;
  QColor ButtonsFover = QColor(0, 255, 255);
  QColor Labels = Qt::white;
  QColor WordsList = QColor(16, 24, 32);
  QColor WordsListF = QColor(224, 232, 240);
  QColor ChatWindow = QColor(16, 24, 32);
  QColor Blank = QColor(236, 236, 228);
  QColor Letters = StoredColour(9035475);
  QColor BlankF = Qt::red;
  QColor LettersFont = Qt::black;
  QColor LettersOpp = QColor(196, 214, 232);
  QColor LettersFontOpp = Qt::black;
  QColor ScoresPanel = QColor(0, 255, 255);
  QColor ScoresPanelFont = Qt::white;
};

// The colours a secondary window takes from the main window.
struct WindowColours {
  QColor window;
  QColor button;
  QColor buttonFont;
  QColor buttonHover;
  QColor label;
  QColor frame;  // rounded shapes
};

}  // namespace mobrix::ui
