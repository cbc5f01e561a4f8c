// Small controls shared by the windows: the flat speed button, the rounded
// frame of the score panel, the dialog base that paints the background
// picture, and the routines that colour a window like the main window.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QToolButton>

#include "mobrix/ui/looks.h"

class QPainter;

namespace mobrix::ui {

// A flat button: face colour, bold caption colour, and another caption
// colour while the pointer is over it.
class SpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit SpeedButton(const QString& name, const QString& caption, QWidget* parent = nullptr);
  void SetColours(const QColor& face, const QColor& font, const QColor& enter);
  QColor Face() const { return face_; }
  QColor FontColour() const { return font_; }
  QColor EnterColour() const { return enter_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void PaintCaption(QPainter& p, const QColor& caption);
  QColor face_ = StoredColour(10840372);
  QColor font_ = Qt::white;
  QColor enter_ = QColor(0, 255, 255);
};

// How a disabled button is painted: a greyed face and a faint caption.
QColor DisabledFace(const QColor& face);
QColor DisabledCaption(const QColor& face);

// A rounded rectangle with a clear inside.
class RoundedFrame : public QWidget {
  Q_OBJECT
 public:
  explicit RoundedFrame(const QString& name, QWidget* parent = nullptr);
  void SetFrameColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor colour_ = QColor(0, 255, 255);
};

// Tiles `picture` over `window` from its top-left corner, as far as the
// main window's size reaches.
void PaintBackground(QWidget* window, const QImage& picture, QSize mainSize);

// Colours a window's buttons, labels, check boxes and rounded shapes.
void ApplyWindowColours(QWidget* window, const WindowColours& colours);

// A secondary window: it paints the background picture the main window
// gives it.
class BackgroundDialog : public QDialog {
  Q_OBJECT
 public:
  explicit BackgroundDialog(QWidget* parent = nullptr) : QDialog(parent) {}
  void SetBackground(const QImage& picture, QSize mainSize) {
    background_ = picture;
    mainSize_ = mainSize;
  }
  // Centres the window on `over` (or leaves it where it is without one).
  void CentreOn(const QWidget* over);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage background_;
  QSize mainSize_;
};

// A label with the given name, caption and place.
QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent, int left, int top);

}  // namespace mobrix::ui
