// Puts the web lobby behind the main window: the Internet menu's pages and
// the account page open in one `LobbyWindow`, and its popups' requests to
// host or join open the connect dialog filled from the page. When the
// browser's page process cannot run (no usable graphics, a crash), the
// page goes to the desktop's browser with a message saying so.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

#include "mobrix/engine/game.h"
#include "mobrix/ui/lobby_window.h"
#include "mobrix/ui/site_pages.h"

namespace mobrix::ui {

class MainWindow;

class LobbyLink : public QObject {
  Q_OBJECT
 public:
  LobbyLink(MainWindow& window, const Game& game);
  void Open(const QUrl& url);
  // Where pages go when the lobby cannot show them.
  std::function<void(const QUrl&)> desktop = OpenInDesktopBrowser;
  // The lobby once a page was opened.
  LobbyWindow* Window() const { return lobby_; }

 private:
  void MakeLobby();
  void Fallback();

  MainWindow& window_;
  const Game& game_;
  QPointer<LobbyWindow> lobby_;
  QUrl last_;
  bool broken_ = false;  // the browser failed once: the desktop's from now on
};

}  // namespace mobrix::ui
