/*
 * A single tile widget that draws itself with PaintTile and reports mouse and key input through
 * signals for its owner to act on. Setters change the tile's face and repaint only when the value
 * actually changes. A left-button drag moves the tile within optional bounds while the move mode
 * is mmComplete; the release reports whether it moved, and a release without movement inside the
 * tile also counts as a click. A marked tile draws only a dashed outline.
 */
#include "mobrix/ui/tile_widget.h"

#include <QKeyEvent>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

namespace mobrix::ui {

TZuScrabble::TZuScrabble(const TileLooks& looks, QWidget* parent) : QWidget(parent), looks_(&looks) {
  // 23 by 23 is the starting size; owners may resize it.
  resize(23, 23);
  value_ = looks.LetterValues[LetterA];
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZuScrabble::SetLetter(int letter) {
  if (letter == face_.Letter) return;
  face_.Letter = letter;
  // The letter indexes the value table directly, so it must be a valid index into it.
  value_ = looks_->LetterValues[static_cast<std::size_t>(letter)];
  update();
}

void TZuScrabble::SetLettreBlanche(char letter) {
  face_.LettreBlanche = letter;
  // Unlike the other setters this one always repaints, and repaints at once rather than scheduling
  // an update.
  repaint();
}

void TZuScrabble::SetColor(const QColor& colour) {
  if (colour == face_.Color) return;
  face_.Color = colour;
  update();
}

void TZuScrabble::SetFontColour(const QColor& colour) {
  if (colour == face_.FontColour) return;
  face_.FontColour = colour;
  update();
}

void TZuScrabble::SetCouleurLettreB(const QColor& colour) {
  if (colour == face_.CouleurLettreB) return;
  face_.CouleurLettreB = colour;
  update();
}

void TZuScrabble::SetSelected(bool selected) {
  if (selected == face_.Selected) return;
  face_.Selected = selected;
  update();
}

void TZuScrabble::SetFlat(bool flat) {
  if (flat == face_.Flat) return;
  face_.Flat = flat;
  update();
}

void TZuScrabble::SetTileFont(const QFont& font) {
  face_.Font = font;
  update();
}

void TZuScrabble::SetMarked(bool marked) {
  if (marked == marked_) return;
  marked_ = marked;
  // A marked tile paints only an outline, so it must stop claiming to be opaque or stale pixels
  // would show through its middle.
  setAttribute(Qt::WA_OpaquePaintEvent, !marked);
  update();
}

void TZuScrabble::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (marked_) {
    p.setPen(QPen(face_.Color, 1, Qt::DashLine));
    p.drawRect(0, 0, width() - 1, height() - 1);
    return;
  }
  PaintTile(p, size(), face_, *looks_);
}

void TZuScrabble::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && moveMode_ == mmComplete) {
    // Raised so the dragged tile passes over its siblings.
    raise();
    dragStart_ = pos();
    // The grab point is kept in tile coordinates so the same point of the tile stays under the
    // cursor while dragging.
    grab_ = e->position().toPoint();
    dragging_ = true;
    moved_ = false;
  }
  // Emitted for every button, whether or not a drag starts.
  emit pressed(this, e->button());
}

void TZuScrabble::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) return;
  QPoint to = pos() + e->position().toPoint() - grab_;
  if (dragBounds_.isValid()) {
    // Bounds keep the whole tile inside: with left 0, right 299 and width 23, x stays between 0
    // and 277.
    to.setX(std::clamp(to.x(), dragBounds_.left(), dragBounds_.right() - width() + 1));
    to.setY(std::clamp(to.y(), dragBounds_.top(), dragBounds_.bottom() - height() + 1));
  }
  if (to != pos()) moved_ = true;
  move(to);
}

void TZuScrabble::mouseReleaseEvent(QMouseEvent* e) {
  bool wasDragging = dragging_ && e->button() == Qt::LeftButton;
  if (wasDragging) dragging_ = false;
  bool moved = wasDragging && moved_;
  // released is emitted for every button, with moved true only after a left drag that actually
  // changed position.
  emit released(this, e->button(), moved);
  // A press and release without moving the tile is a click.
  if (e->button() == Qt::LeftButton && !moved && rect().contains(e->position().toPoint())) emit clicked(this);
}

void TZuScrabble::contextMenuEvent(QContextMenuEvent*) { emit contextPopup(this); }

void TZuScrabble::keyPressEvent(QKeyEvent* e) {
  emit keyTyped(this, e->key(), e->text());
  // Passing the key to the base class lets it propagate to the parent as usual.
  QWidget::keyPressEvent(e);
}

}  // namespace mobrix::ui
