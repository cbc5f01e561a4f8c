#include "board.h"

#include <QPainter>
#include <algorithm>

#include "noise.h"
#include "paint.h"

namespace mobrix::assets {

namespace {

constexpr int kCount = 15;
// The grid lines run from the line before the first square to the line
// after the last one.
const QRect kField(SquareLeft(1) - 1, SquareTop(1) - 1, kSquarePitch * kCount + 1, kSquarePitch * kCount + 1);

// Four mitred frame pieces: the top and bottom ones with the grain across,
// the sides with the grain down, meeting on the diagonals.
QImage Frame(const BoardStyle& style) {
  QImage across = Wood(kBoardPixels, kBoardPixels, style.frame, style.seed, Grain::Across);
  QImage down = Wood(kBoardPixels, kBoardPixels, style.frame, style.seed + 5, Grain::Down);
  QImage frame = across;
  const int last = kBoardPixels - 1;
  for (int y = 0; y < kBoardPixels; ++y) {
    for (int x = 0; x < kBoardPixels; ++x) {
      int side = std::min(x, last - x);
      int end = std::min(y, last - y);
      if (side < end) frame.setPixel(x, y, down.pixel(x, y));
      // A thin dark joint along each mitre.
      if (side == end) frame.setPixelColor(x, y, Shade(frame.pixelColor(x, y), -0.35));
    }
  }
  Bevel(frame, frame.rect(), 3, 0.30);
  Bevel(frame, kField.adjusted(-3, -3, 3, 3), 3, -0.35);
  return frame;
}

void Squares(QImage& board, const BoardStyle& style) {
  QPainter(&board).fillRect(kField, style.line);
  Fractal mottle(4, 4, 4, style.seed + 9);
  for (int y = 1; y <= kCount; ++y) {
    for (int x = 1; x <= kCount; ++x) {
      QRect r(SquareLeft(x), SquareTop(y), kSquarePixels, kSquarePixels);
      for (int py = r.top(); py <= r.bottom(); ++py) {
        for (int px = r.left(); px <= r.right(); ++px) {
          double m = mottle.At(static_cast<double>(px) / kBoardPixels, static_cast<double>(py) / kBoardPixels);
          board.setPixelColor(px, py, Shade(style.square, 0.05 * m));
        }
      }
      Bevel(board, r, 1, -0.10);
    }
  }
}

void Labels(QImage& board, const BoardStyle& style) {
  const QString rows = QStringLiteral("ABCDEFGHIJKLMNO");
  QFont font = SansFont(9);
  for (int i = 1; i <= kCount; ++i) {
    QRect column(SquareLeft(i), 1, kSquarePixels, kField.top() - 2);
    EngravedText(board, column, QString::number(i), font, style.label, style.labelShadow);
    QRect row(1, SquareTop(i), kField.left() - 3, kSquarePixels);
    EngravedText(board, row, rows.mid(i - 1, 1), font, style.label, style.labelShadow);
  }
}

}  // namespace

QImage BoardPicture(const BoardStyle& style) {
  QImage board = Frame(style);
  Squares(board, style);
  Labels(board, style);
  return board;
}

}  // namespace mobrix::assets
