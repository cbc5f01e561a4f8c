/*
 * Paints a letter tile: a filled rectangle with an optional texture, a centred letter, the
 * letter's value in the lower right corner and a frame. Letters are indices counted from A, so 'G'
 * - 'A' is G's index. A blank shows the letter it stands for in its own colour, without a value.
 * The painter's state is saved and restored around the work so callers can keep using it.
 */
#include "mobrix/ui/tile_paint.h"

#include <QFontMetrics>

namespace mobrix::ui {

namespace {

// Indexed by letter code: the 26 letters, then '*' and a space.
constexpr char kDisplayChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ* ";

bool IsLetter(int letter) { return letter >= LetterA && letter <= LetterZ; }

QFont SizedFont(QFont font, int points) {
  // Sizes are given in points and set in pixels, so tiles look the same whatever the screen's font
  // settings.
  font.setPixelSize(PointsToPixels(points));
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Letters that are wide or have a tail start at the left edge, so that the
// value in the corner keeps clear of them.
bool StartsAtLeftEdge(int letter) {
  return letter == 'G' - 'A' || letter == 'Q' - 'A' || letter == 'W' - 'A' || letter == 'X' - 'A';
}

void PaintValue(QPainter& p, QSize size, const TileFace& face, const TileLooks& looks) {
  int v = looks.LetterValues[static_cast<std::size_t>(face.Letter)];
  // Two-digit values use a smaller font, 5 for W and 6 otherwise, and single digits use the
  // configured size.
  int points = v <= 9 ? looks.ValueFontSize : (face.Letter == 'W' - 'A' ? 5 : 6);
  QFont font = SizedFont(face.Font, points);
  font.setBold(false);
  QString text = QString::number(v);
  QFontMetrics m(font);
  int w = m.horizontalAdvance(text), h = m.height();
  // The value sits 2 pixels from the bottom and 3 pixels from the right for one digit, 2 for two,
  // so wider numbers keep within the tile.
  int x = size.width() - w - (v <= 9 ? 3 : 2);
  int y = size.height() - h - 2;
  p.setFont(font);
  p.setPen(face.FontColour);
  p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop, text);
}

void PaintFrame(QPainter& p, QSize size, const TileFace& face) {
  const int w = size.width(), h = size.height();
  p.setBrush(Qt::NoBrush);
  // A selected tile shows a double white border in place of the bevel.
  if (face.Selected) {
    p.setPen(Qt::white);
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawRect(1, 1, w - 3, h - 3);
    return;
  }
  // A flat tile has no frame at all.
  if (face.Flat) return;
  p.setPen(Qt::black);
  p.drawRect(0, 0, w - 1, h - 1);
  // Light from the top left: white on the top and left edges.
  p.setPen(Qt::white);
  p.drawLine(1, 1, w - 2, 1);
  p.drawLine(1, 1, 1, h - 2);
  p.setPen(Qt::black);
  p.drawLine(1, h - 2, w - 2, h - 2);
  p.drawLine(w - 2, 1, w - 2, h - 2);
}

}  // namespace

// Converts at 96 pixels per inch, with the added 36 rounding halves up: 11 points gives (1056 +
// 36) / 72 = 15 pixels.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

char DisplayChar(const TileFace& face) {
  if (face.Letter == Blanc) return face.LettreBlanche;
  // Codes below zero or past RIEN show as a space instead of reading outside the table.
  if (face.Letter < 0 || face.Letter > RIEN) return ' ';
  return kDisplayChars[face.Letter];
}

void PaintTile(QPainter& p, QSize size, const TileFace& face, const TileLooks& looks) {
  const int W = size.width(), H = size.height();
  const bool letter = IsLetter(face.Letter);
  const int texture = letter ? looks.TileTexture : looks.BlankTexture;
  const bool values = looks.ValuesDrawn();

  int points = looks.LetterFontSize;
  // A wide W is held to 16 points when values are drawn so it does not run into the value.
  if (face.Letter == 'W' - 'A' && points > 16 && values) points = 16;
  QFont font = SizedFont(face.Font, points);

  QColor fill = letter ? face.Color : looks.BlankColour;
  QString text = letter ? QString(QChar(DisplayChar(face))) : QString(QChar(face.LettreBlanche).toUpper());
  QFontMetrics m(font);
  int tw = m.horizontalAdvance(text), th = m.height();

  p.save();
  p.setPen(Qt::black);
  p.setBrush(fill);
  p.drawRect(0, 0, W - 1, H - 1);
  // Only texture numbers 1 to 4 with a loaded image are drawn; other numbers leave the plain fill.
  if (texture >= 1 && texture <= 4 && !looks.Textures[static_cast<std::size_t>(texture)].isNull())
    p.drawImage(0, 0, looks.Textures[static_cast<std::size_t>(texture)]);
  p.setBrush(Qt::NoBrush);

  // With values shown, letters move 1 pixel further left than plain centring, or to x = 2 for wide
  // letters, leaving room for the value.
  int x = (values && letter) ? (StartsAtLeftEdge(face.Letter) ? 2 : W / 2 - tw / 2 - 2) : W / 2 - tw / 2 - 1;
  int y = H / 2 - th / 2;
  p.setFont(font);
  p.setPen(letter ? face.FontColour : face.CouleurLettreB);
  p.drawText(QRect(x, y, tw, th), Qt::AlignLeft | Qt::AlignTop, text);
  if (values && letter) PaintValue(p, size, face, looks);
  PaintFrame(p, size, face);
  p.restore();
}

}  // namespace mobrix::ui
