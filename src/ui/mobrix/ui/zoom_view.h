// The main window's playing surface, enlarged. The controls keep their
// designed places in a 708 x 524 client area; the view shows that area
// scaled to fit its own size and centred, and every control paints through
// the scaled painter, so letters and shapes stay sharp at any size.
#pragma once

#include <QGraphicsView>
#include <QStringList>
#include <functional>
#include <vector>

class QGraphicsProxyWidget;
class QScreen;

namespace mobrix::ui {

constexpr int kClientWidth = 708;
constexpr int kClientHeight = 524;
constexpr int kMinZoom = 100;
constexpr int kMaxZoom = 300;

// The zoom steps the view menu offers, in percent.
const std::vector<int>& ZoomSteps();

// The zoom a screen asks for: its scale factor in steps of 25 %, within
// 100..300 %.
int ScreenZoom(const QScreen* screen);

// `percent` brought within 100..300 %; the screen's zoom for 0.
int ValidZoom(int percent, const QScreen* screen);

// `--zoom PERCENT` among the program's arguments: the percent, or 0.
int ZoomArgument(const QStringList& args);

class ZoomView : public QGraphicsView {
  Q_OBJECT
 public:
  // Takes `content` over; it is sized to the designed client area.
  explicit ZoomView(QWidget* content, QWidget* parent = nullptr);
  QWidget* Content() const { return content_; }
  // Logical pixels of the view per designed pixel.
  qreal Factor() const { return factor_; }
  // Where a control of the content lies in the view's own pixels.
  QRect MapFromContent(const QWidget* control) const;
  // Told each time the factor changes.
  std::function<void(qreal)> factorChanged;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Fit();
  QWidget* content_;
  QGraphicsProxyWidget* proxy_;
  qreal factor_ = 1;
};

}  // namespace mobrix::ui
