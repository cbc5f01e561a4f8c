/*
 * Shared widgets and helpers for the program's coloured windows. SpeedButton is a flat tool button
 * with self-painted colours, a bevel, and a greyed look when disabled. RoundedFrame draws a
 * rounded outline that lets mouse clicks through. ApplyWindowColours spreads one colour scheme
 * over a window and all its descendant buttons, labels, check boxes and frames. The remaining
 * helpers tile a background picture, centre a dialog and place a label.
 */
#include "mobrix/ui/widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace mobrix::ui {

SpeedButton::SpeedButton(const QString& name, const QString& caption, QWidget* parent) : QToolButton(parent) {
  setObjectName(name);
  setText(caption);
  setAutoRaise(true);
  // These buttons never take keyboard focus, so clicking one leaves focus where it was.
  setFocusPolicy(Qt::NoFocus);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  f.setBold(true);
  setFont(f);
  // Hover events make the widget repaint when the mouse enters or leaves, which the hover caption
  // colour needs.
  setAttribute(Qt::WA_Hover);
}

void SpeedButton::SetColours(const QColor& face, const QColor& font, const QColor& enter) {
  face_ = face;
  font_ = font;
  enter_ = enter;
  update();
}

QColor DisabledFace(const QColor& face) {
  // Keeps the hue, cuts saturation to a sixth and clamps lightness to 70–180: saturation 240 and
  // lightness 30 become 40 and 70.
  return QColor::fromHsl(face.hslHue(), face.hslSaturation() / 6, std::clamp(face.lightness(), 70, 180));
}

QColor DisabledCaption(const QColor& face) {
  const QColor grey = DisabledFace(face);
  // The caption goes darker on a light grey and lighter on a dark one, so it stays faintly
  // readable either way.
  return grey.lightness() >= 128 ? grey.darker(135) : grey.lighter(135);
}

void SpeedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Shrunk by one pixel because lines drawn on the right and bottom edges of rect() would fall
  // outside the widget.
  QRect r = rect().adjusted(0, 0, -1, -1);
  if (!isEnabled()) {
    // Greyed and flat, with a faint caption: it must not read as a button
    // that can be pressed.
    const QColor grey = DisabledFace(face_);
    p.fillRect(rect(), grey);
    p.setPen(grey.darker(120));
    p.drawRect(r);
    PaintCaption(p, DisabledCaption(face_));
    return;
  }
  // A checked button stays drawn as pressed.
  bool down = isDown() || isChecked();
  p.fillRect(rect(), down ? face_.darker(130) : face_);
  // Raised buttons are light on the top and left and dark below; pressed ones swap the two.
  p.setPen(down ? face_.darker(200) : face_.lighter(150));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(down ? face_.lighter(150) : face_.darker(200));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  PaintCaption(p, underMouse() ? enter_ : font_);
}

void SpeedButton::PaintCaption(QPainter& p, const QColor& caption) {
  p.setPen(caption);
  p.setFont(font());
  QRect textRect = rect();
  if (menu() && popupMode() == QToolButton::MenuButtonPopup) {
    // A 14-pixel strip on the right holds the menu arrow, and the caption is centred in what
    // remains.
    int arrowLeft = width() - 14;
    p.drawText(QRect(arrowLeft, 0, 14, height()), Qt::AlignCenter, QStringLiteral("\u25be"));
    textRect.setRight(arrowLeft);
  }
  if (!icon().isNull()) {
    // The icon is kept at least 2 pixels inside each edge and replaces the text.
    QSize s = iconSize().boundedTo(size() - QSize(4, 4));
    icon().paint(&p, QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    return;
  }
  p.drawText(textRect, Qt::AlignCenter, text());
}

RoundedFrame::RoundedFrame(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Clicks pass through the frame to the controls it surrounds.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedFrame::SetFrameColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void RoundedFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(colour_);
  p.setBrush(Qt::NoBrush);
  // Half-pixel insets put the 1-pixel antialiased line on pixel centres so it is not blurred
  // across two pixels.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void PaintBackground(QWidget* window, const QImage& picture, QSize mainSize) {
  const int w = picture.width(), h = picture.height();
  // A zero-sized picture is skipped; otherwise the loops below would never end.
  if (w == 0 || h == 0) return;
  QPainter p(window);
  // Tiles cover mainSize rather than the window's own size, starting at the top-left corner.
  for (int i = 0; i * w < mainSize.width(); ++i)
    for (int j = 0; j * h < mainSize.height(); ++j) p.drawImage(i * w, j * h, picture);
}

void ApplyWindowColours(QWidget* window, const WindowColours& colours) {
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, colours.window);
  window->setPalette(pal);
  window->setAutoFillBackground(true);
  // findChildren searches all descendants, not just direct children.
  for (SpeedButton* b : window->findChildren<SpeedButton*>())
    b->SetColours(colours.button, colours.buttonFont, colours.buttonHover);
  auto colourText = [&](QWidget* w) {
    QPalette lp = w->palette();
    lp.setColor(QPalette::WindowText, colours.label);
    w->setPalette(lp);
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
  };
  // Labels and check boxes also turn bold.
  for (QLabel* l : window->findChildren<QLabel*>()) colourText(l);
  for (QCheckBox* c : window->findChildren<QCheckBox*>()) colourText(c);
  for (RoundedFrame* r : window->findChildren<RoundedFrame*>()) r->SetFrameColour(colours.frame);
}

void BackgroundDialog::CentreOn(const QWidget* over) {
  // A null widget leaves the dialog where it is.
  if (!over) return;
  QRect area = over->frameGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void BackgroundDialog::paintEvent(QPaintEvent* e) {
  // Without a background picture the dialog paints as a normal QDialog.
  if (!background_.isNull()) PaintBackground(this, background_, mainSize_);
  else QDialog::paintEvent(e);
}

QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent, int left, int top) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->move(left, top);
  // adjustSize makes the label just fit its caption.
  l->adjustSize();
  return l;
}

}  // namespace mobrix::ui
