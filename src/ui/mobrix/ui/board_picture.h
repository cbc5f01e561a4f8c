// "plateau": the board picture. It is composed from the clean board, the
// premium-square pictures, the start star and every tile lying on the
// board, stamped with the look of the board-drawing tile.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "mobrix/engine/board.h"
#include "mobrix/engine/rules.h"
#include "mobrix/ui/pictures.h"
#include "mobrix/ui/tile_paint.h"

namespace mobrix::ui {

// The face a board tile is stamped with: the letter of the cell, or a blank
// showing its letter when the cell is worth nothing.
TileFace StampFace(const BoardCell& cell, TileFace stamp);

// Squares (column, row) whose tiles are framed: the last word played.
using MarkedSquares = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// The frame colour of the last word's tiles.
QColor LastMoveFrameColour();

// DrawBoard: the picture of the board as it stands, `scale` times the
// designed 393 x 393 pixels. Tiles and their letters are painted at that
// size; the board and premium pictures are smoothly enlarged.
QImage ComposeBoard(const Board& board, const RuleSet& rules, const Pictures& pictures, const TileFace& stamp,
                    const TileLooks& looks, bool threeD, const MarkedSquares& marked = {}, qreal scale = 1);

// The square (1..15) under a point of the board picture, or false between
// squares and outside.
bool SquareAtPoint(QPoint point, int& column, int& row);

class BoardView : public QWidget {
  Q_OBJECT
 public:
  // The board drawn at a scale of the designed size.
  using Composer = std::function<QImage(qreal scale)>;
  // The name of the square under the pointer, for its tooltip (empty: none).
  using SquareTip = std::function<QString(int column, int row)>;

  explicit BoardView(QWidget* parent = nullptr);
  void SetPicture(QImage picture);
  // Composes the designed-size picture now, and others when the view is
  // painted enlarged.
  void SetComposer(Composer compose);
  void SetSquareTip(SquareTip tip) { squareTip_ = std::move(tip); }
  const QImage& Picture() const { return picture_; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  QImage picture_;
  Composer compose_;
  SquareTip squareTip_;
  QImage scaled_;  // the picture at the scale last painted
  qreal scaledAt_ = 0;
};

}  // namespace mobrix::ui
