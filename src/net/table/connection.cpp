#include "mobrix/net/connection.h"

#include "mobrix/net/wire_text.h"

namespace mobrix::net {

Connection::Connection(QTcpSocket* socket, Side reader, QObject* parent)
    : QObject(parent), socket_(socket), decoder_(reader) {
  socket_->setParent(this);
  connect(socket_, &QTcpSocket::readyRead, this, &Connection::Read);
  connect(socket_, &QTcpSocket::disconnected, this, &Connection::Closed);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    if (socket_->state() == QAbstractSocket::UnconnectedState) Closed();
  });
}

void Connection::Send(const Message& message) {
  if (closing_ || socket_->state() != QAbstractSocket::ConnectedState) return;
  const std::string bytes = Encode(ToWire(message));
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void Connection::Close() {
  if (closing_) return;
  closing_ = true;
  if (socket_->state() == QAbstractSocket::UnconnectedState) {
    Closed();
    return;
  }
  socket_->disconnectFromHost();
}

// A handler may close this connection; the rest of the buffer is then left unread.
void Connection::Read() {
  while (!closing_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->readAll();
    decoder_.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    while (!closing_) {
      std::optional<Message> message = decoder_.Next(facts());
      if (!message) break;
      if (onMessage) onMessage(*this, FromWire(std::move(*message)));
    }
    if (!closing_ && decoder_.Error()) {
      const std::string why = decoder_.Error()->What;
      if (onBroken) onBroken(*this, why);
      Close();
    }
  }
}

void Connection::Closed() {
  closing_ = true;
  if (closedReported_) return;
  closedReported_ = true;
  // Reported from the event loop, never from inside a handler or a send,
  // so that the owner may forget this connection at once.
  QMetaObject::invokeMethod(this, [this] {
    if (onClosed) onClosed(*this);
  }, Qt::QueuedConnection);
}

}  // namespace mobrix::net
