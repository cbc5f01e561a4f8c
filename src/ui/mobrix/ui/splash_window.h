// The title window shown while the game starts.
#pragma once

#include <QImage>
#include <QWidget>

namespace mobrix::ui {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 422;
  static constexpr int kHeight = 217;
  // `picture` may be null: a plain title is painted instead.
  SplashWindow(QImage picture, QString version);
  // Shows it centred on the screen and paints it at once.
  void ShowNow();
  // Goes after `delayMs` and deletes itself.
  void CloseAfter(int delayMs);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage picture_;
  QString version_;
};

}  // namespace mobrix::ui
