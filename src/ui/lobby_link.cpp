/*
 * Opens the site's web pages in a lobby window, or with desktop once that window's page renderer
 * has failed. Construction routes the main window's site links through Open. The lobby is built on
 * first use, and its host, join and stop-hosting requests are forwarded to the window's network
 * commands. When the renderer ends abnormally, Fallback closes the lobby, shows the last address
 * and sets broken_, so every later Open goes straight to desktop.
 */
#include "mobrix/ui/lobby_link.h"

#include <QWebEnginePage>
#include <QWebEngineView>

#include "mobrix/ui/main_window.h"

namespace mobrix::ui {

LobbyLink::LobbyLink(MainWindow& window, const Game& game) : QObject(&window), window_(window), game_(game) {
  // From here on, every page the site pages show arrives in Open.
  window.Site().show = [this](const QUrl& url) { Open(url); };
}

void LobbyLink::Open(const QUrl& url) {
  // Remembered before anything else, so Fallback can still reach the page that was being shown
  // when the renderer died.
  last_ = url;
  if (broken_) {
    desktop(url);
    return;
  }
  // The lobby and its connections are made only once, on the first page that is opened.
  if (!lobby_) MakeLobby();
  lobby_->Open(url);
  lobby_->raise();
  lobby_->activateWindow();
}

void LobbyLink::MakeLobby() {
  lobby_ = new LobbyWindow(&window_);
  NetworkCommands& network = window_.Network();
  connect(lobby_, &LobbyWindow::HostRequested, &network,
          [&network](const QString& name) { network.OpenPrefilled(ConnectMode::Host, name); });
  connect(lobby_, &LobbyWindow::JoinRequested, &network, [&network](const QString& name, const QString& address) {
    network.OpenPrefilled(ConnectMode::Join, name, address);
  });
  connect(lobby_, &LobbyWindow::StopHostingRequested, &network, [&network] {
    if (network.Hosting()) network.HostClicked();  // asks before leaving the table
  });
  // Any end of the page's renderer other than a normal one, such as a crash or a kill, switches to
  // the fallback.
  connect(lobby_->Browser()->page(), &QWebEnginePage::renderProcessTerminated, this,
          [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
            if (status != QWebEnginePage::NormalTerminationStatus) Fallback();
          });
}

void LobbyLink::Fallback() {
  broken_ = true;
  if (lobby_) lobby_->close();
  window_.ShowMessage(game_.Text("lobbynobrowser") + "\n" + last_.toString().toStdString());
  desktop(last_);
}

}  // namespace mobrix::ui
