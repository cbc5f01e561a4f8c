// The window's game on the network: it owns the host table or the client
// table while the player hosts or has joined, carries the Host and Connect
// buttons' requests to them, their news to the chat and the window, and
// the chat's lines back to the wire.
#pragma once

#include <QObject>
#include <memory>

#include "mobrix/net/client_table.h"
#include "mobrix/net/host_table.h"
#include "mobrix/ui/connect_dialog.h"

namespace mobrix::ui {

class MainWindow;

class NetworkSession : public QObject {
  Q_OBJECT
 public:
  // Enables the window's network controls and takes its New Game while
  // hosting.
  NetworkSession(Game& game, MainWindow& window, QObject* parent = nullptr);
  ~NetworkSession() override;

  net::HostTable* Host() const { return host_.get(); }
  net::ClientTable* Client() const { return client_.get(); }

  void StartHosting(const ConnectEntry& entry);
  void StopHosting();
  void Join(const ConnectEntry& entry);
  void Leave();
  // New Game while hosting: the hosted face of the dialog, then the game
  // with the seated clients. False when not hosting (a local game then).
  bool HostedNewGame();
  // Starts the hosted game with the options as they stand.
  bool StartHostedGame();

 private:
  net::NetTable* Table() const;
  void Wire(net::NetTable& table);
  void SendLine(const QString& line);
  void Kick(int position);
  void RefreshSeats();
  void Lost(const QString& reason);
  void Drop();
  // A resumed network game (network_resume.cpp).
  void WireSavedGames();
  void UnwireSavedGames();
  void SaveHostedGames();
  void AskSeat();

  Game& game_;
  MainWindow& window_;
  std::unique_ptr<net::HostTable> host_;
  std::unique_ptr<net::ClientTable> client_;
  // Set while this table's own line goes out: the chat has shown or played
  // it already, the table's echo is not shown again.
  bool ownLine_ = false;
};

}  // namespace mobrix::ui
