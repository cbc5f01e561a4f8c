// How the main window is viewed: its zoom, the pace of a demonstration,
// the names of the board's squares and the commands not available yet.
#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "mobrix/ui/main_window.h"

namespace mobrix::ui {

void MainWindow::SetZoom(int percent) {
  zoom_ = ValidZoom(percent, screen());
  const qreal ratio = devicePixelRatioF();
  auto sized = [ratio](int zoom) {
    return QSize(static_cast<int>(std::lround(kClientWidth * zoom / 100.0 / ratio)),
                 static_cast<int>(std::lround(kClientHeight * zoom / 100.0 / ratio)));
  };
  setMinimumSize(sized(kMinZoom));
  viewMenu_->ShowZoom(zoom_);
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // The window grows or shrinks about its centre (the screen's before it
  // is shown), and stays on its screen.
  const QPoint centre = frameGeometry().center();
  const QSize margins = frameGeometry().size() - size();
  resize(sized(zoom_));
  if (!screen()) return;
  const QRect area = screen()->availableGeometry();
  // The window system may tell the new frame later: it is reckoned here.
  QRect frame(QPoint(0, 0), sized(zoom_) + margins);
  frame.moveCenter(isVisible() ? centre : area.center());
  frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
  frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
  move(frame.topLeft());
}

int MainWindow::ShownZoom() const {
  return static_cast<int>(std::lround(zoomView_->Factor() * devicePixelRatioF() * 100));
}

QRect MainWindow::OnWindow(const QWidget* control) const {
  return zoomView_->MapFromContent(control).translated(zoomView_->pos());
}

// The pop-up menus are drawn outside the view: their letters grow with it.
void MainWindow::ScaleMenus() {
  const qreal factor = zoomView_->Factor();
  auto scaled = [factor](QFont f) {
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * factor);
    else f.setPixelSize(static_cast<int>(std::lround(f.pixelSize() * factor)));
    return f;
  };
  for (QMenu* menu : form_->findChildren<QMenu*>()) menu->setFont(scaled(QApplication::font(menu)));
  // So are the tooltips of the board and the buttons, and the help window.
  // The tooltip font is the application's own: scale it from the size it
  // had before any zoom, or every change of zoom would compound.
  static const QFont unzoomedTip = QApplication::font("QTipLabel");
  QToolTip::setFont(scaled(unzoomedTip));
  help_->SetScale(factor);
}

// --- the demonstration ---

void MainWindow::ScheduleDemoTurn(std::function<void()> turn) {
  demoTurn_ = std::move(turn);
  demoTimer_->start(std::max(0, game_->settings.DemoPauseMs));
}

void MainWindow::StopDemonstration() {
  demoTimer_->stop();
  demoTurn_ = nullptr;
  game_->StopDemonstration();
}

// --- tooltips ---

QString MainWindow::SquareTip(int column, int row) const {
  const BoardCell& cell = game_->board.At(column, row);
  if (cell.Occupied) return {};
  return SquareName(*game_, cell.Kind);
}

void MainWindow::MarkUnavailable() {
  const QString tip = T("notavailable");
  for (QWidget* w : c_.unavailable) w->setToolTip(tip);
  for (QAction* a : c_.unavailableActions) a->setToolTip(tip);
  for (QWidget* w : c_.network) w->setToolTip(networkAvailable_ ? QString() : tip);
  for (QMenu* menu : {c_.gameMenu, c_.internetMenu}) menu->setToolTipsVisible(true);
}

void MainWindow::SetNetworkAvailable(bool on) {
  networkAvailable_ = on;
  for (QWidget* w : c_.network) w->setEnabled(on);
  if (auto* beep = findChild<QAction*>(QStringLiteral("BEEP"))) beep->setEnabled(on);
  MarkUnavailable();
}

}  // namespace mobrix::ui
