// The LED clock: a label whose text ("05:20", "0:00") is drawn as
// seven-segment digits, lit in the colour of SetLit and the unlit segments
// faintly, on a dark face.
#pragma once

#include <QLabel>

namespace mobrix::ui {

class LedClock : public QLabel {
  Q_OBJECT
 public:
  explicit LedClock(const QString& name, QWidget* parent = nullptr);
  // The lit colour (lime while time is left, red in the last 30 seconds).
  void SetLit(const QColor& colour);
  QColor Lit() const { return lit_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void PaintDigit(class QPainter& p, const QRectF& cell, int digit) const;
  QColor lit_ = QColor(0, 255, 0);
};

}  // namespace mobrix::ui
