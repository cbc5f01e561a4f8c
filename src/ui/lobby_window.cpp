/*
 * Shows web pages in a lobby window whose new windows, from links or scripts, open in a single
 * popup window. Each popup loads its page, fits itself to the page's size and searches the page's
 * HTML with FindLobbyAction. A page that holds an action is hidden and closed at once, and the
 * action comes out of the lobby as a host, stop-hosting or join signal. A page without one stays
 * open as a small browser window. Opening a new popup closes the one before it.
 */
#include "mobrix/ui/lobby_window.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace mobrix::ui {

namespace {

// A page that opens its new windows (target="_blank", window.open) as
// popups of the lobby.
class LobbyPage : public QWebEnginePage {
 public:
  LobbyPage(std::function<QWebEnginePage*()> newPopup, QObject* parent)
      : QWebEnginePage(parent), newPopup_(std::move(newPopup)) {}

 protected:
  // Every kind of new window, tab or dialog goes to the same popup.
  QWebEnginePage* createWindow(WebWindowType) override { return newPopup_(); }

 private:
  std::function<QWebEnginePage*()> newPopup_;
};

void FillWith(QWidget* window, QWidget* child) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
}

}  // namespace

LobbyWindow::LobbyWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("lobbyfrm"));
  setWindowTitle(QStringLiteral("Mobrix Web Browser"));
  resize(752, 546);
  web_ = new QWebEngineView(this);
  web_->setObjectName(QStringLiteral("web"));
  // The page is a child of the view, so it is destroyed together with the view.
  web_->setPage(new LobbyPage([this] { return NewPopupPage(); }, web_));
  // The site's pages open their popups from scripts too.
  web_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
  FillWith(this, web_);
}

LobbyWindow::~LobbyWindow() {
  // Popups are top-level windows of their own, so the lobby closes its current one as it goes.
  if (popup_) popup_->close();
}

void LobbyWindow::Open(const QUrl& url) {
  show();
  web_->load(url);
}

QWebEnginePage* LobbyWindow::NewPopupPage() {
  // Only one popup exists at a time; the previous one is closed before the new one is made.
  if (popup_) popup_->close();
  popup_ = new LobbyPopup(this);
  connect(popup_, &LobbyPopup::Action, this, [this](const LobbyAction& a) {
    const QString name = QString::fromStdString(a.name);
    switch (a.kind) {
      case LobbyAction::Host: emit HostRequested(name); break;
      case LobbyAction::StopHosting: emit StopHostingRequested(name); break;
      case LobbyAction::Join: emit JoinRequested(name, QString::fromStdString(a.address)); break;
    }
  });
  popup_->show();
  // The web engine loads the new window's content into the page returned here, which is the
  // popup's page.
  return popup_->Browser()->page();
}

LobbyPopup::LobbyPopup(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("webpopup"));
  setWindowTitle(QStringLiteral("Mobrix"));
  // Each close deletes the popup, including the close after an action has been found.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(454, 275);
  web_ = new QWebEngineView(this);
  web_->setObjectName(QStringLiteral("web2"));
  FillWith(this, web_);
  connect(web_, &QWebEngineView::loadFinished, this, &LobbyPopup::Loaded);
}

void LobbyPopup::Loaded(bool ok) {
  if (!ok) return;
  web_->page()->runJavaScript(
      QStringLiteral("[document.body.scrollWidth, document.body.scrollHeight, document.body.innerHTML]"),
      [self = QPointer<LobbyPopup>(this)](const QVariant& result) {
        const QVariantList parts = result.toList();
        if (!self || parts.size() != 3) return;
        // The window takes the page's scroll size, with 40 pixels added to the height: a 300 by
        // 200 page gives a 300 by 240 window.
        self->resize(parts[0].toInt(), parts[1].toInt() + 40);
        const auto action = FindLobbyAction(parts[2].toString().toStdString());
        if (!action) return;  // an ordinary small browser window
        // Hidden first, so a page that carries an action is never left on screen while the signal
        // is handled.
        self->hide();
        emit self->Action(*action);
        self->close();
      });
}

}  // namespace mobrix::ui
