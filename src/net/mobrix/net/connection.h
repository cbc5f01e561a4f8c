// One TCP connection of a table: it owns its socket, feeds every byte that
// arrives to the side's incremental decoder and hands out whole checked
// messages, in arrival order, on the thread that owns it (the UI thread).
#pragma once

#include <QObject>
#include <QTcpSocket>
#include <functional>
#include <string>

#include "mobrix/net/codec.h"

namespace mobrix::net {

class Connection : public QObject {
  Q_OBJECT
 public:
  // Takes the socket over (connected or connecting).
  Connection(QTcpSocket* socket, Side reader, QObject* parent = nullptr);

  void Send(const Message& message);
  // Writes what is pending, then closes; nothing more is read.
  void Close();
  bool Open() const { return !closing_ && socket_->state() == QAbstractSocket::ConnectedState; }
  QTcpSocket& socket() { return *socket_; }

  // The game's facts that size the next block.
  std::function<GameFacts()> facts = [] { return GameFacts{}; };
  std::function<void(Connection&, const Message&)> onMessage;
  // The stream cannot be read on (a line too long, a bad number, a block
  // that does not fit): the connection is closing.
  std::function<void(Connection&, const std::string& why)> onBroken;
  // The connection closed, from either end; called once.
  std::function<void(Connection&)> onClosed;

 private:
  void Read();
  void Closed();

  QTcpSocket* socket_;
  Decoder decoder_;
  bool closing_ = false;
  bool closedReported_ = false;
};

}  // namespace mobrix::net
