/*
 * Shows a frameless, always-on-top splash of fixed size while the program starts. It draws the
 * given picture, or a gradient with the program name and version when there is no picture. ShowNow
 * paints it at once, and CloseAfter closes it later and deletes it, so it is made with new and no
 * parent.
 */
#include "mobrix/ui/splash_window.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace mobrix::ui {

SplashWindow::SplashWindow(QImage picture, QString version)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(std::move(picture)),
      version_(std::move(version)) {
  setObjectName(QStringLiteral("splash"));
  setFixedSize(kWidth, kHeight);
}

void SplashWindow::ShowNow() {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
  show();
  // repaint and processEvents draw the splash before control returns, since startup work may keep
  // the event loop from running for a while.
  repaint();
  QApplication::processEvents();
}

void SplashWindow::CloseAfter(int delayMs) {
  QTimer::singleShot(delayMs, this, [this] {
    close();
    // The window deletes itself, so no one may use it after the delay.
    deleteLater();
  });
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!picture_.isNull()) {
    // The picture is stretched to the fixed size, whatever its own size.
    p.drawImage(rect(), picture_);
    return;
  }
  QLinearGradient g(0, 0, 0, kHeight);
  g.setColorAt(0, QColor(40, 70, 120));
  g.setColorAt(1, QColor(10, 20, 40));
  p.fillRect(rect(), g);
  QFont f = font();
  f.setPixelSize(40);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Mobrix ") + version_);
}

}  // namespace mobrix::ui
