// Feeding bytes to a decoder and collecting what comes out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mobrix/net/codec.h"

namespace mobrix::net::test {

// The hello a host's decoder takes first from every connection.
inline std::string HelloBytes() { return Encode(msg::Hello{"bob", ""}); }

// A decoder of `reader`'s side that has taken its connection's hello.
inline Decoder ReadyDecoder(Side reader, const GameFacts& facts) {
  Decoder d(reader);
  if (reader == Side::Host) {
    d.Feed(HelloBytes());
    d.Next(facts);
  }
  return d;
}

inline std::vector<Message> Drain(Decoder& d, const GameFacts& facts) {
  std::vector<Message> out;
  while (auto m = d.Next(facts)) out.push_back(*m);
  return out;
}

// Everything `bytes` decodes to, with the error that stopped it if any.
struct Outcome {
  std::vector<Message> messages;
  std::string error;
};

// `firstLine`: the bytes open the connection.
inline Outcome DecodeAll(Side reader, std::string_view bytes, const GameFacts& facts, bool firstLine = false) {
  Decoder d = firstLine ? Decoder(reader) : ReadyDecoder(reader, facts);
  d.Feed(bytes);
  Outcome out{Drain(d, facts), ""};
  if (d.Error()) out.error = d.Error()->What;
  return out;
}

}  // namespace mobrix::net::test
