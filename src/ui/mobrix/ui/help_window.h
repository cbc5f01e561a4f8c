// The help page: opened in the system's web browser, or in a window of the
// game's own when no browser can be started.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace mobrix::ui {

// The help page shown in the game's own window.
class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  // `scale`: the size of its text and of the window against the designed one.
  HelpWindow(const QString& file, const QString& title, qreal scale = 1, QWidget* parent = nullptr);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// Opens a help page. On systems whose browser is started by a command
// ("xdg-open"), a command that cannot be started or that fails brings the
// game's own window instead; elsewhere the desktop service is asked.
class HelpOpener : public QObject {
  Q_OBJECT
 public:
  explicit HelpOpener(QWidget* parent);
  // The command given the page's address; empty: the desktop service.
  void SetBrowserCommand(const QString& command) { command_ = command; }
  // The game's own window is drawn this much larger, like the main window.
  void SetScale(qreal scale) { scale_ = scale; }
  void Open(const QString& file, const QString& title);
  // The game's own window, at once.
  void ShowOwnWindow(const QString& file, const QString& title);

 private:
  QWidget* parent_;
  QString command_;
  qreal scale_ = 1;
};

}  // namespace mobrix::ui
