// "plateau": the board picture. It is composed from the clean board, the
// premium-square pictures, the start star and every tile lying on the
// board, stamped with the look of the board-drawing tile.
#pragma once

#include <QImage>
#include <QWidget>

#include "mobrix/engine/board.h"
#include "mobrix/engine/rules.h"
#include "mobrix/ui/pictures.h"
#include "mobrix/ui/tile_paint.h"

namespace mobrix::ui {

// The face a board tile is stamped with: the letter of the cell, or a blank
// showing its letter when the cell is worth nothing.
TileFace StampFace(const BoardCell& cell, TileFace stamp);

// DrawBoard: the picture of the board as it stands.
QImage ComposeBoard(const Board& board, const RuleSet& rules, const Pictures& pictures, const TileFace& stamp,
                    const TileLooks& looks, bool threeD);

class BoardView : public QWidget {
  Q_OBJECT
 public:
  explicit BoardView(QWidget* parent = nullptr);
  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage picture_;
};

}  // namespace mobrix::ui
