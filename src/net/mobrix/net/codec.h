// The protocol codec: an incremental decoder that turns the bytes of one
// connection, split anyhow, into whole checked messages, and the encoder
// that writes any message. Pure C++: the sockets live elsewhere.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "mobrix/net/blocks.h"
#include "mobrix/net/messages.h"

namespace mobrix::net {

// Lines are Latin-1 text ended by CR LF; a longer line ends the connection.
constexpr std::size_t kMaxLineLength = 4096;

// Which end reads: each end knows its own codes and takes the rest as chat.
enum class Side {
  Host,    // reads what clients send; the first line of a connection is the Hello
  Client,  // reads what the host sends
};

// Why a stream cannot be read on; the connection is then ended.
struct DecodeError {
  std::string What;
  bool operator==(const DecodeError&) const = default;
};

class Decoder {
 public:
  explicit Decoder(Side reader);

  void Feed(std::string_view bytes);
  // The next whole message, checked, or nothing: either its bytes have not
  // all arrived yet, or the stream is broken (see Error). `facts` size and
  // bound the blocks that depend on the game in progress.
  std::optional<Message> Next(const GameFacts& facts);
  // Set once a message was refused; the decoder then yields nothing more.
  const std::optional<DecodeError>& Error() const { return error_; }
  bool AwaitingHello() const { return awaitingHello_; }
  // Bytes received and not yet taken as a message.
  std::size_t Pending() const { return buffer_.size() - start_; }

 private:
  Side side_;
  bool awaitingHello_;
  std::string buffer_;
  std::size_t start_ = 0;
  std::optional<DecodeError> error_;
};

// The bytes of a message: its line with CR LF, then its block and lines.
// Text that would break the framing is mended: a line feed becomes a space
// and a line is cut at kMaxLineLength.
std::string Encode(const Message& message);

}  // namespace mobrix::net
