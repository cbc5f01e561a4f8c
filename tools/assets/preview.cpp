/*
 * Composes one sheet showing a mock game window, a second board in another style, the splash
 * picture, and swatches of every square set, tile texture, background and the star. Board draws
 * premium pictures from the layout table over a board picture. It then either lays the sample move
 * as flat tiles or places the star with its transparent key colour cleared. Window and Swatches
 * paint into the sheet's painter at fixed offsets.
 */
#include "preview.h"

#include <QPainter>

#include "board.h"
#include "materials.h"
#include "splash.h"
#include "squares.h"
#include "tiles.h"

namespace mobrix::assets {

namespace {

// The usual premium layout: 1 light blue, 2 pink, 3 dark blue, 4 red.
const char* const kLayout[15] = {
    "400100040001004", "020003000300020", "002000101000200", "100200010002001", "000020000020000",
    "030003000300030", "001000101000100", "400100020001004", "001000101000100", "030003000300030",
    "000020000020000", "100200010002001", "002000101000200", "020003000300020", "400100040001004"};

struct Laid {
  int x, y;
  char letter;  // lowercase: a blank showing that letter
};

// Each entry places one tile by column and row, 1..15; a lowercase letter is a blank, drawn in red
// with no value.
const Laid kMove[] = {{5, 8, 'M'},  {6, 8, 'O'},  {7, 8, 'B'},  {8, 8, 'R'}, {9, 8, 'I'},
                      {10, 8, 'X'}, {6, 9, 'S'},  {6, 10, 'E'}, {6, 11, 'R'}, {7, 11, 'A'},
                      {8, 11, 'y'}, {9, 11, 'O'}, {10, 11, 'N'}};

int ValueOf(char letter) {
  static const int values[26] = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
  // An uppercase letter indexes the table by its offset from 'A'; anything else, the lowercase
  // blanks included, scores 0.
  return letter >= 'A' && letter <= 'Z' ? values[letter - 'A'] : 0;
}

// Roughly the way the tile control paints: texture, letter, value, frame.
void DrawTile(QPainter& p, QPoint at, char letter, const QImage& texture, bool flat) {
  QRect r(at, QSize(kTilePixels, kTilePixels));
  p.fillRect(r, QColor(250, 240, 210));
  p.drawImage(at, texture);
  bool blank = letter >= 'a' && letter <= 'z';
  p.setPen(blank ? QColor(200, 0, 0) : Qt::black);
  p.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
  p.drawText(r.adjusted(0, 0, -3, -1), Qt::AlignCenter, QString(QChar(letter).toUpper()));
  if (!blank) {
    p.setFont(QFont("DejaVu Sans", 5));
    p.drawText(r.adjusted(0, 0, -2, -1), Qt::AlignRight | Qt::AlignBottom, QString::number(ValueOf(letter)));
  }
  p.setPen(Qt::black);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  if (flat) return;
  p.setPen(Qt::white);
  p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
  p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
}

QImage Board(const BoardStyle& style, const SquareSet& set, bool withMove) {
  QImage board = BoardPicture(style);
  QPainter p(&board);
  for (int y = 1; y <= 15; ++y) {
    for (int x = 1; x <= 15; ++x) {
      // A layout digit minus '0' gives 0 for a plain square, or 1..4; kind - 1 is cast to Premium,
      // so the digits must follow the Premium order.
      int kind = kLayout[y - 1][x - 1] - '0';
      if (kind) p.drawImage(SquareLeft(x), SquareTop(y), PremiumPicture(static_cast<Premium>(kind - 1), set));
    }
  }
  p.drawImage(SquareLeft(3), SquareTop(13), PremiumPicture(Premium::Wall, set));
  p.drawImage(SquareLeft(12), SquareTop(4), PremiumPicture(Premium::Wall, set));
  QImage texture = TileTexturePicture(1);
  if (withMove) {
    // Starting one pixel up and left puts the tile's edge on the grid line before its square.
    for (const Laid& t : kMove) DrawTile(p, QPoint(SquareLeft(t.x) - 1, SquareTop(t.y) - 1), t.letter, texture, true);
    return board;
  }
  // Pixels equal to kStarTransparent become zero in ARGB, fully transparent, so the star blends
  // over the square instead of painting a solid block.
  QImage star = StarPicture().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < star.height(); ++y)
    for (int x = 0; x < star.width(); ++x)
      if (star.pixel(x, y) == kStarTransparent) star.setPixel(x, y, 0);
  p.drawImage(SquareLeft(8), SquareTop(8), star);
  return board;
}

void Window(QPainter& p) {
  p.fillRect(QRect(0, 0, 708, 524), Qt::black);
  p.drawImage(8, 48, Board(kClassicBoard, SquareSets()[0], true));
  p.drawImage(16, 456, RackPicture());
  const char rack[] = "LETTREs";
  // Textures cycle through 1..4 across the seven rack tiles, which keep their raised white edges,
  // unlike the flat tiles on the board.
  for (int i = 0; i < 7; ++i) DrawTile(p, QPoint(30 + 35 * i, 464), rack[i], TileTexturePicture(1 + i % 4), false);
}

void Swatches(QPainter& p, QPoint at) {
  int y = at.y();
  for (const SquareSet& set : SquareSets()) {
    int x = at.x();
    for (const PremiumFile& f : kPremiumFiles) {
      p.drawImage(QRect(x, y, 46, 46), PremiumPicture(f.premium, set));
      x += 50;
    }
    y += 50;
  }
  for (int i = 1; i <= 4; ++i) {
    QImage tile(kTilePixels, kTilePixels, QImage::Format_RGB32);
    QPainter tp(&tile);
    DrawTile(tp, QPoint(0, 0), "WABE"[i - 1], TileTexturePicture(i), false);
    p.drawImage(QRect(at.x() + 300 + 54 * (i - 1), at.y(), 50, 50), tile);
  }
  int x = at.x() + 300;
  for (const Background& b : Backgrounds()) {
    // Only the top-left 70 x 90 part of each background is shown, at its own size.
    p.drawImage(QRect(x, at.y() + 60, 70, 90), b.make(), QRect(0, 0, 70, 90));
    x += 75;
  }
  p.drawImage(QRect(at.x() + 300 + 54 * 4, at.y(), 46, 46), StarPicture());
}

}  // namespace

QImage PreviewSheet(const QString& version) {
  // The width fits the 708-pixel window and the second board with 8-pixel gaps; the height fits
  // the window and the splash below it.
  QImage sheet(708 + 8 + kBoardPixels + 8, 524 + 8 + kSplashHeight + 8, QImage::Format_RGB32);
  sheet.fill(QColor(60, 60, 60));
  QPainter p(&sheet);
  Window(p);
  p.drawImage(716, 48, Board(kEbonyBoard, SquareSets()[2], false));
  p.drawImage(0, 532, SplashPicture("Mobrix", version));
  Swatches(p, QPoint(kSplashWidth + 12, 532));
  return sheet;
}

}  // namespace mobrix::assets
