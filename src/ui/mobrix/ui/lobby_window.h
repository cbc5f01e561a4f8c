// "Tlobbyfrm": the game's web browser for the site's pages, and the popup
// windows those pages open. A popup whose page carries a lobby marker
// (see mobrix/online/lobby_markers.h) asks the game to host, stop hosting
// or join through the signals below, and closes; the network code is
// connected to them by the main window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "mobrix/online/lobby_markers.h"

class QWebEngineView;
class QWebEnginePage;

namespace mobrix::ui {

class LobbyPopup;

class LobbyWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LobbyWindow(QWidget* parent = nullptr);
  ~LobbyWindow() override;
  void Open(const QUrl& url);
  QWebEngineView* Browser() const { return web_; }
  // The latest popup, while it is open.
  LobbyPopup* Popup() const { return popup_; }

 signals:
  void HostRequested(const QString& name);
  void StopHostingRequested(const QString& name);
  // The password is asked by whoever joins ("labpassword").
  void JoinRequested(const QString& name, const QString& address);

 private:
  QWebEnginePage* NewPopupPage();
  QWebEngineView* web_;
  QPointer<LobbyPopup> popup_;
};

// "Twebpopup": a small browser window; once its page has loaded it is sized
// to the page and its body is searched for a marker.
class LobbyPopup : public QWidget {
  Q_OBJECT
 public:
  explicit LobbyPopup(QWidget* parent = nullptr);
  QWebEngineView* Browser() const { return web_; }

 signals:
  void Action(const LobbyAction& action);

 private:
  void Loaded(bool ok);
  QWebEngineView* web_;
};

}  // namespace mobrix::ui
