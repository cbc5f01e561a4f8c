#include "mobrix/ui/board_picture.h"

#include <QPainter>

namespace mobrix::ui {

TileFace StampFace(const BoardCell& cell, TileFace stamp) {
  char shown = cell.Shown;
  if (cell.Value != 0 && shown >= 'a' && shown <= 'z') {
    stamp.Letter = shown - 'a';
    stamp.LettreBlanche = ' ';
  } else {
    stamp.Letter = Blanc;
    stamp.LettreBlanche = shown >= 'a' && shown <= 'z' ? static_cast<char>(shown - 'a' + 'A') : ' ';
  }
  return stamp;
}

QImage ComposeBoard(const Board& board, const RuleSet& rules, const Pictures& pictures, const TileFace& stamp,
                    const TileLooks& looks, bool threeD) {
  TileFace face = stamp;
  face.Flat = !threeD;
  face.Selected = false;
  QImage work = pictures.Board.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&work);
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      const BoardCell& cell = board.At(x, y);
      if (cell.Occupied) {
        p.save();
        p.translate(TilePictureLeft(x), TilePictureTop(y));
        PaintTile(p, QSize(25, 25), StampFace(cell, face), looks);
        p.restore();
        continue;
      }
      int kind = cell.Kind;
      if (kind < 0 || kind >= static_cast<int>(pictures.Premium.size())) continue;
      const QImage& premium = pictures.Premium[static_cast<std::size_t>(kind)];
      if (kind != Plain && !premium.isNull()) p.drawImage(SquarePictureLeft(x), SquarePictureTop(y), premium);
    }
  }
  if (Board::Inside(rules.StartColumn, rules.StartRow) && !board.At(rules.StartColumn, rules.StartRow).Occupied)
    p.drawImage(24 * rules.StartColumn - 7, 24 * rules.StartRow - 6, pictures.Star);
  return work;
}

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("plateau"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void BoardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (picture_.isNull()) p.fillRect(rect(), Qt::black);
  else p.drawImage(0, 0, picture_);
}

}  // namespace mobrix::ui
