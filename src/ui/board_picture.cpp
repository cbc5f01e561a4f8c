/*
 * Draws the game board as an image and shows it in a widget with per-square tooltips. ComposeBoard
 * starts from the board picture and lays premium squares, tiles, the start star and last-move
 * frames over it, at any scale, so it stays sharp on dense screens. StampFace turns a board cell
 * into the face that PaintTile draws. BoardView holds either a fixed picture or a composer
 * function. When it is painted at a device scale other than 1, it asks the composer for a picture
 * at that scale and caches it until the scale changes. SquareAtPoint maps widget points back to
 * squares for the tooltips.
 */
#include "mobrix/ui/board_picture.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace mobrix::ui {

// A scored letter becomes a letter index, so 'e' with a non-zero value gives 4. A zero-value tile
// becomes a blank face showing the capital, so an 'e' worth 0 gives Blanc with 'E'. Any character
// outside 'a' to 'z' gives a blank face with a space.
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

QColor LastMoveFrameColour() { return QColor(255, 160, 0); }

namespace {

QImage StartPicture(const QImage& board, qreal scale) {
  // At scale 1 the board is only converted to the premultiplied format QPainter draws into;
  // otherwise it is first resized smoothly to kBoardPixels times the scale.
  if (qFuzzyCompare(scale, 1.0)) return board.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int side = qRound(kBoardPixels * scale);
  return board.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void FrameLastMove(QPainter& p, const Board& board, const MarkedSquares& marked) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(LastMoveFrameColour(), 2));
  p.setBrush(Qt::NoBrush);
  // Only marked squares that are inside the board and still hold a tile are framed, with a
  // 23-pixel square inset by 1.
  for (const auto& [x, y] : marked)
    if (Board::Inside(x, y) && board.At(x, y).Occupied) p.drawRect(QRectF(TilePictureLeft(x) + 1, TilePictureTop(y) + 1, 23, 23));
  p.restore();
}

}  // namespace

QImage ComposeBoard(const Board& board, const RuleSet& rules, const Pictures& pictures, const TileFace& stamp,
                    const TileLooks& looks, bool threeD, const MarkedSquares& marked, qreal scale) {
  TileFace face = stamp;
  face.Flat = !threeD;
  face.Selected = false;
  QImage work = StartPicture(pictures.Board, scale);
  QPainter p(&work);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The painter is scaled once, so every position below stays in unscaled board pixels whatever
  // the scale.
  p.scale(scale, scale);
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      const BoardCell& cell = board.At(x, y);
      if (cell.Occupied) {
        p.save();
        p.translate(TilePictureLeft(x), TilePictureTop(y));
        // An occupied cell gets only its tile, and the premium picture beneath it is skipped.
        PaintTile(p, QSize(25, 25), StampFace(cell, face), looks);
        p.restore();
        continue;
      }
      int kind = cell.Kind;
      // Kinds with no entry in the Premium list are left as the board picture shows them.
      if (kind < 0 || kind >= static_cast<int>(pictures.Premium.size())) continue;
      const QImage& premium = pictures.Premium[static_cast<std::size_t>(kind)];
      // Plain squares and null premium pictures draw nothing.
      if (kind != Plain && !premium.isNull())
        p.drawImage(QRectF(SquarePictureLeft(x), SquarePictureTop(y), kSquarePixels, kSquarePixels), premium);
    }
  }
  // The star is drawn only while the start square is inside the board and empty.
  if (Board::Inside(rules.StartColumn, rules.StartRow) && !board.At(rules.StartColumn, rules.StartRow).Occupied)
    p.drawImage(QPointF(24 * rules.StartColumn - 7, 24 * rules.StartRow - 6), pictures.Star);
  // The frames are drawn last so they lie over the tiles.
  FrameLastMove(p, board, marked);
  return work;
}

bool SquareAtPoint(QPoint point, int& column, int& row) {
  const int dx = point.x() - SquarePictureLeft(1), dy = point.y() - SquarePictureTop(1);
  // Squares repeat every 24 pixels, and a point whose remainder reaches kSquarePixels falls
  // between squares and hits none. For example, dx 50 is column 3 when its remainder 2 is below
  // kSquarePixels.
  if (dx < 0 || dy < 0 || dx % 24 >= kSquarePixels || dy % 24 >= kSquarePixels) return false;
  column = dx / 24 + 1;
  row = dy / 24 + 1;
  return Board::Inside(column, row);
}

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("plateau"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// A fixed picture drops any composer, so later paints never recompose at a new scale.
void BoardView::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  compose_ = nullptr;
  scaled_ = QImage();
  update();
}

void BoardView::SetComposer(Composer compose) {
  compose_ = std::move(compose);
  // The composer runs at once at scale 1, so picture_ gives the widget's logical size before any
  // paint.
  picture_ = compose_(1.0);
  scaled_ = QImage();
  update();
}

bool BoardView::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  // ToolTip events arrive as QHelpEvent, which carries the local and global positions used below.
  const auto* help = static_cast<QHelpEvent*>(e);
  int column = 0, row = 0;
  QString tip;
  if (squareTip_ && SquareAtPoint(help->pos(), column, row)) tip = squareTip_(column, row);
  // When the point misses every square or squareTip_ gives nothing, any tooltip already shown is
  // hidden.
  if (tip.isEmpty()) {
    QToolTip::hideText();
    e->ignore();
    return true;
  }
  const QRect square(SquarePictureLeft(column), SquarePictureTop(row), kSquarePixels, kSquarePixels);
  // Passing the square's rectangle makes Qt hide the tip once the mouse leaves that square.
  QToolTip::showText(help->globalPos(), tip, this, square);
  return true;
}

void BoardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (picture_.isNull()) {
    p.fillRect(rect(), Qt::black);
    return;
  }
  // Enlarged, the board is composed at the size of the screen pixels it
  // covers rather than stretched.
  const qreal scale = p.deviceTransform().m11();
  // Without a composer, at scale 1, or with a scale of zero or below, the picture is drawn as it
  // is.
  if (!compose_ || qFuzzyCompare(scale, 1.0) || scale <= 0) {
    p.drawImage(0, 0, picture_);
    return;
  }
  // The scaled picture is cached and recomposed only when the device scale changes.
  if (scaled_.isNull() || !qFuzzyCompare(scaledAt_, scale)) {
    scaled_ = compose_(scale);
    scaledAt_ = scale;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // It is drawn into the logical size of picture_, so the painter's scale maps it one to one onto
  // device pixels.
  p.drawImage(QRectF(0, 0, picture_.width(), picture_.height()), scaled_);
}

}  // namespace mobrix::ui
