// TZuScrabble: the letter tile control. It knows nothing of the rules: the
// game sets its letter, reads where it was dropped and marks it played.
#pragma once

#include <QPoint>
#include <QWidget>

#include "mobrix/ui/tile_paint.h"

namespace mobrix::ui {

enum TmoveMode { mmNone = 0, mmFrame = 1, mmComplete = 2 };

class TZuScrabble : public QWidget {
  Q_OBJECT
 public:
  // `looks` is shared by every tile and must outlive it.
  TZuScrabble(const TileLooks& looks, QWidget* parent = nullptr);

  int Letter() const { return face_.Letter; }
  // Also takes the value from the shared table; nothing happens when the
  // letter does not change.
  void SetLetter(int letter);
  std::uint8_t Value() const { return value_; }
  char LettreBlanche() const { return face_.LettreBlanche; }
  void SetLettreBlanche(char letter);
  QColor Color() const { return face_.Color; }
  void SetColor(const QColor& colour);
  void SetFontColour(const QColor& colour);
  QColor CouleurLettreB() const { return face_.CouleurLettreB; }
  void SetCouleurLettreB(const QColor& colour);
  bool Selected() const { return face_.Selected; }
  void SetSelected(bool selected);
  bool Flat() const { return face_.Flat; }
  void SetFlat(bool flat);
  void SetTileFont(const QFont& font);
  TmoveMode MoveMode() const { return moveMode_; }
  void SetMoveMode(TmoveMode mode) { moveMode_ = mode; }
  // A tile marked for an exchange shows only its outline in its slot.
  void SetMarked(bool marked);
  bool Marked() const { return marked_; }
  const TileFace& Face() const { return face_; }
  // Where the current (or last) drag started.
  QPoint DragStart() const { return dragStart_; }
  bool Dragging() const { return dragging_; }
  // Keeps a dragged tile inside this rectangle of the parent.
  void SetDragBounds(const QRect& bounds) { dragBounds_ = bounds; }
  // Ends a drag without moving: the arrow-key placement lays the tile itself.
  void CancelDrag() { dragging_ = false; }

  // The game set these; the control does not read them.
  std::uint8_t EmptySlot = 0;

 signals:
  void pressed(TZuScrabble* tile, Qt::MouseButton button);
  void released(TZuScrabble* tile, Qt::MouseButton button, bool moved);
  void clicked(TZuScrabble* tile);
  void contextPopup(TZuScrabble* tile);
  void keyTyped(TZuScrabble* tile, int key, QString text);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  const TileLooks* looks_;
  TileFace face_;
  std::uint8_t value_ = 0;
  TmoveMode moveMode_ = mmNone;
  bool marked_ = false;
  bool dragging_ = false;
  bool moved_ = false;
  QPoint dragStart_;   // position in the parent before the drag
  QPoint grab_;        // the pointer's offset inside the tile
  QRect dragBounds_;
};

}  // namespace mobrix::ui
