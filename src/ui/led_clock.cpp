/*
 * Draws a QLabel's text as a seven-segment display on a dark background: each digit is seven
 * hexagonal segments and each colon two dots. Unlit segments use the lit colour at low alpha, so
 * every segment stays faintly visible, and SetLit repaints only when the colour changes.
 */
#include "mobrix/ui/led_clock.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cstdint>

namespace mobrix::ui {

namespace {

// Segments a..g of each digit, bit 0 = a (top), clockwise, g the middle.
constexpr std::array<std::uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// One segment as a thin hexagon between two points.
QPolygonF Segment(QPointF from, QPointF to, qreal thickness) {
  // Horizontal segments (equal y) taper along x at both ends; the others taper along y, each
  // forming a pointed hexagon of the given thickness.
  const qreal h = thickness / 2;
  if (qFuzzyCompare(from.y(), to.y()))  // across
    return QPolygonF({from, {from.x() + h, from.y() - h}, {to.x() - h, to.y() - h}, to, {to.x() - h, to.y() + h},
                      {from.x() + h, from.y() + h}});
  return QPolygonF({from, {from.x() + h, from.y() + h}, {to.x() + h, to.y() - h}, to, {to.x() - h, to.y() - h},
                    {from.x() - h, from.y() + h}});
}

}  // namespace

LedClock::LedClock(const QString& name, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setText(QStringLiteral("00:00"));
}

void LedClock::SetLit(const QColor& colour) {
  if (lit_ == colour) return;
  lit_ = colour;
  update();
}

void LedClock::PaintDigit(QPainter& p, const QRectF& cell, int digit) const {
  // Thickness is a fifth of the cell width, at least 1.5, and the ends are inset by half of it so
  // the segments stay inside the cell.
  const qreal t = std::max<qreal>(1.5, cell.width() / 5);
  const qreal l = cell.left() + t / 2, r = cell.right() - t / 2;
  const qreal top = cell.top() + t / 2, mid = cell.center().y(), bottom = cell.bottom() - t / 2;
  const std::array<QPolygonF, 7> segments = {
      Segment({l, top}, {r, top}, t),       Segment({r, top}, {r, mid}, t),     Segment({r, mid}, {r, bottom}, t),
      Segment({l, bottom}, {r, bottom}, t), Segment({l, mid}, {l, bottom}, t), Segment({l, top}, {l, mid}, t),
      Segment({l, mid}, {r, mid}, t)};
  QColor unlit = lit_;
  unlit.setAlpha(40);
  for (int s = 0; s < 7; ++s) {
    // Bit s of the digit's pattern lights segment s, in the order the segments array is built.
    p.setBrush((kSegments[static_cast<std::size_t>(digit)] >> s) & 1 ? lit_ : unlit);
    p.drawPolygon(segments[static_cast<std::size_t>(s)]);
  }
}

void LedClock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(16, 16, 16));
  p.setPen(Qt::NoPen);
  const QString shown = text();
  // Sizes follow the height: a 24-pixel label gives digits 20 high and 10 wide, gaps of 3 and
  // colons 5 wide.
  const qreal digitHeight = height() - 4, digitWidth = digitHeight * 0.5, gap = digitHeight * 0.15,
              colonWidth = digitHeight * 0.25;
  qreal textWidth = 0;
  for (QChar c : shown) textWidth += (c == QLatin1Char(':') ? colonWidth : digitWidth) + gap;
  // Every character adds a trailing gap, so one gap is added back to centre the glyphs without it:
  // at that size "00:00" measures 4 * 13 + 8 = 60 and starts at (width - 57) / 2.
  qreal x = (width() - textWidth + gap) / 2;
  for (QChar c : shown) {
    if (c == QLatin1Char(':')) {
      p.setBrush(lit_);
      const qreal d = colonWidth * 0.6;
      p.drawEllipse(QRectF(x + (colonWidth - d) / 2, 2 + digitHeight * 0.3 - d / 2, d, d));
      p.drawEllipse(QRectF(x + (colonWidth - d) / 2, 2 + digitHeight * 0.7 - d / 2, d, d));
      x += colonWidth + gap;
    } else if (c.isDigit()) {
      PaintDigit(p, QRectF(x, 2, digitWidth, digitHeight), c.digitValue());
      x += digitWidth + gap;
    }
  }
}

}  // namespace mobrix::ui
