// The Host and Connect buttons: they open the connect dialog, or ask before
// leaving the table, and say what the player asked for as signals. The
// network tables answer with SetHosting and SetConnected, which set the
// buttons' captions and what may be pressed.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>

#include "mobrix/ui/connect_dialog.h"
#include "mobrix/ui/main_controls.h"

namespace mobrix::ui {

class NetworkCommands : public QObject {
  Q_OBJECT
 public:
  NetworkCommands(const MainControls& controls, QWidget* window, TextLookup text, QObject* parent = nullptr);

  // Yes/no questions ("disc_server", "disc_client").
  std::function<bool(const QString&)> ask;
  // Before hosting: may stop it (a local game on the board the player
  // wants to keep). Hosting goes on without it.
  std::function<bool()> beforeHosting;
  // Colours a dialog like the main window's secondary windows.
  std::function<void(BackgroundDialog&)> dress;
  // Where a control lies in the main window (the window may be zoomed).
  std::function<QRect(const QWidget*)> onWindow;

  // The ports of the settings: the server's and the one a client joins.
  void SetPorts(int serverPort, int clientPort);
  void HostClicked();
  void ConnectClicked();
  // A web page asked to host or join: the same dialog, filled with the
  // page's name (and the host's address), when its button may be pressed
  // and no table is open.
  void OpenPrefilled(ConnectMode mode, const QString& name, const QString& address = {});
  // The network's answers: hosting started or stopped, connected or not.
  void SetHosting(bool on);
  void SetConnected(bool on);
  bool Hosting() const { return hosting_; }
  bool Connected() const { return connected_; }

 signals:
  void hostRequested(const mobrix::ui::ConnectEntry& entry);
  void stopHostingRequested();
  void joinRequested(const mobrix::ui::ConnectEntry& entry);
  void disconnectRequested();

 private:
  // `entry` comes in with the fields to show (empty: the last address, the
  // name box) and goes out with what was typed.
  bool RunDialog(ConnectMode mode, ConnectEntry& entry);

  const MainControls& c_;
  QWidget* window_;
  TextLookup text_;
  int serverPort_ = 8088;
  int clientPort_ = 8088;
  QString lastAddress_;
  bool hosting_ = false;
  bool connected_ = false;
};

}  // namespace mobrix::ui
