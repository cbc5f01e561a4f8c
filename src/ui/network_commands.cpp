/*
 * Turns the host and connect buttons into requests: a click during a session asks to end it,
 * otherwise it runs the connect dialog and emits a host or join request with what was entered. The
 * program reports sessions back through SetHosting and SetConnected, which switch the captions and
 * disable the other button. The address of the last accepted join is offered again the next time.
 */
#include "mobrix/ui/network_commands.h"

namespace mobrix::ui {

NetworkCommands::NetworkCommands(const MainControls& controls, QWidget* window, TextLookup text, QObject* parent)
    : QObject(parent), c_(controls), window_(window), text_(std::move(text)) {
  connect(c_.hostbutton, &QToolButton::clicked, this, &NetworkCommands::HostClicked);
  connect(c_.connectbutton, &QToolButton::clicked, this, &NetworkCommands::ConnectClicked);
}

void NetworkCommands::SetPorts(int serverPort, int clientPort) {
  serverPort_ = serverPort;
  clientPort_ = clientPort;
}

bool NetworkCommands::RunDialog(ConnectMode mode, ConnectEntry& entry) {
  const bool host = mode == ConnectMode::Host;
  // The dialog starts from the entry's address, else the last joined one, and from its name, else
  // the name box. The port always comes from the mode's setting, so the entry's own port is never
  // used.
  const ConnectEntry start{entry.address.isEmpty() ? lastAddress_ : entry.address, host ? serverPort_ : clientPort_,
                           entry.name.isEmpty() ? c_.editnom->text() : entry.name, QString()};
  ConnectDialog dialog(mode, text_, start, window_);
  dialog.setWindowTitle((host ? c_.hostbutton : c_.connectbutton)->text());
  if (dress) dress(dialog);
  if (host) {
    // Without onWindow, the button's geometry is relative to its parent rather than to the window.
    const QRect button = onWindow ? onWindow(c_.hostbutton) : c_.hostbutton->geometry();
    dialog.PlaceForHost(window_, window_->mapToGlobal(button.center()).x());
  } else {
    dialog.PlaceForJoin(window_);
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  entry = dialog.Entry();
  // Only a join remembers its address, so a host dialog never changes what a join offers.
  if (!host) lastAddress_ = entry.address;
  return true;
}

void NetworkCommands::HostClicked() {
  if (hosting_) {
    // Without an ask routine, the request is emitted without asking.
    if (!ask || ask(text_("disc_server"))) emit stopHostingRequested();
    return;
  }
  if (beforeHosting && !beforeHosting()) return;
  ConnectEntry entry;
  if (RunDialog(ConnectMode::Host, entry)) emit hostRequested(entry);
}

void NetworkCommands::ConnectClicked() {
  if (connected_) {
    if (!ask || ask(text_("disc_client"))) emit disconnectRequested();
    return;
  }
  ConnectEntry entry;
  if (RunDialog(ConnectMode::Join, entry)) emit joinRequested(entry);
}

void NetworkCommands::OpenPrefilled(ConnectMode mode, const QString& name, const QString& address) {
  const bool host = mode == ConnectMode::Host;
  // Ignored during any session or while the mode's button is disabled.
  if (hosting_ || connected_ || !(host ? c_.hostbutton : c_.connectbutton)->isEnabled()) return;
  if (host && beforeHosting && !beforeHosting()) return;
  // A hosted entry drops the given address, and its zero port is replaced in RunDialog.
  ConnectEntry entry{host ? QString() : address, 0, name, QString()};
  if (!RunDialog(mode, entry)) return;
  if (host) emit hostRequested(entry);
  else emit joinRequested(entry);
}

void NetworkCommands::SetHosting(bool on) {
  hosting_ = on;
  c_.hostbutton->setText(text_(on ? "deconnecter" : "form1_hostbutton_caption"));
  c_.connectbutton->setEnabled(!on);
}

void NetworkCommands::SetConnected(bool on) {
  connected_ = on;
  c_.connectbutton->setText(text_(on ? "deconnecter" : "form1_connectbutton_caption"));
  c_.hostbutton->setEnabled(!on);
  c_.newgame->setEnabled(!on);  // a client's games are started by its host
}

}  // namespace mobrix::ui
