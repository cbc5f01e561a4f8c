/*
 * Shows the program's fixed-size client area inside a graphics view, scaled as one picture to fit
 * the window. The content widget is embedded through a proxy in a scene of kClientWidth by
 * kClientHeight. Fit recomputes the scale on every resize and reports it through factorChanged.
 * The free functions choose the zoom percentage from the screen or from a "--zoom" argument.
 */
#include "mobrix/ui/zoom_view.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace mobrix::ui {

const std::vector<int>& ZoomSteps() {
  static const std::vector<int> steps = {100, 125, 150, 175, 200, 250, 300};
  return steps;
}

int ScreenZoom(const QScreen* screen) {
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  // Rounds the device pixel ratio to the nearest quarter: 1.5 gives 150, 1.25 gives 125, and 1.1
  // gives 4 × 25 = 100.
  const int percent = static_cast<int>(std::lround(ratio * 4)) * 25;
  return std::clamp(percent, kMinZoom, kMaxZoom);
}

int ValidZoom(int percent, const QScreen* screen) {
  // Zero or a negative value means no choice was given, so the screen decides.
  if (percent <= 0) return ScreenZoom(screen);
  return std::clamp(percent, kMinZoom, kMaxZoom);
}

int ZoomArgument(const QStringList& args) {
  const int i = static_cast<int>(args.indexOf(QStringLiteral("--zoom")));
  if (i < 0 || i + 1 >= args.size()) return 0;
  bool ok = false;
  // A trailing percent sign is accepted, so "--zoom 150%" gives 150; a missing or non-numeric
  // value gives 0.
  const int percent = args[i + 1].trimmed().remove(QLatin1Char('%')).toInt(&ok);
  return ok ? percent : 0;
}

ZoomView::ZoomView(QWidget* content, QWidget* parent) : QGraphicsView(parent), content_(content) {
  setObjectName(QStringLiteral("zoomview"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignCenter);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  // Parts of the surface repainted alone would leave seams at fractional zooms.
  setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  auto* scene = new QGraphicsScene(this);
  // The content keeps its logical size, and only the view's transform changes what is seen.
  content_->resize(kClientWidth, kClientHeight);
  proxy_ = scene->addWidget(content_);
  scene->setSceneRect(0, 0, kClientWidth, kClientHeight);
  setScene(scene);
  setTransform(QTransform::fromScale(factor_, factor_));
}

QRect ZoomView::MapFromContent(const QWidget* control) const {
  const QRect inContent(control->mapTo(content_, QPoint(0, 0)), control->size());
  const QRectF inScene = proxy_->mapRectToScene(QRectF(inContent));
  // Goes from the control, through the content and scene, to the viewport, then offsets by the
  // viewport's position to get view coordinates.
  return viewportTransform().mapRect(inScene).toRect().translated(viewport()->pos());
}

void ZoomView::resizeEvent(QResizeEvent* e) {
  QGraphicsView::resizeEvent(e);
  Fit();
}

void ZoomView::Fit() {
  const QSize area = viewport()->size();
  const qreal factor =
      std::max<qreal>(0.1, std::min(qreal(area.width()) / kClientWidth, qreal(area.height()) / kClientHeight));
  // Unchanged factors skip resetting the transform and the callback.
  if (qFuzzyCompare(factor, factor_)) return;
  factor_ = factor;
  setTransform(QTransform::fromScale(factor_, factor_));
  if (factorChanged) factorChanged(factor_);
}

}  // namespace mobrix::ui
