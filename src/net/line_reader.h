// Reading one message from the front of the bytes received so far: its
// line, then the block and lines its code implies. Parsers return nothing
// while bytes are missing and throw BadMessage on what cannot be taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "mobrix/net/codec.h"
#include "wire.h"

namespace mobrix::net {

class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  // The next line without its LF and one CR before it.
  std::optional<std::string> Line();
  std::optional<std::string_view> Peek(std::size_t n) const;
  std::optional<std::string_view> Take(std::size_t n);
  std::size_t Used() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Line fields. `what` names the field in the error.
std::int32_t Number(std::string_view text, const char* what);
// One digit at `pos`, low..high.
std::uint8_t Digit(std::string_view line, std::size_t pos, int low, int high, const char* what);
// The line ends at `length`: a line with more is refused.
void EndsAt(std::string_view line, std::size_t length);
// A name shown in a seat label: short, and no control characters.
std::string CheckedName(std::string_view name);

// One parser per code; `line` is the whole line.
using Parser = std::optional<Message> (*)(std::string_view line, Cursor& c, const GameFacts& facts);

struct CodeEntry {
  std::string_view code;
  bool wholeLine;  // the line must be exactly the code, else it is chat
  Parser parse;
};

// The codes a side knows, in the order it tests them.
std::span<const CodeEntry> HostCodes();
std::span<const CodeEntry> ClientCodes();

// Shared by both sides.
std::optional<Message> ParseSound(std::string_view line, Cursor&, const GameFacts&);
std::optional<Message> ParseClock(std::string_view line, Cursor& c, const GameFacts&);
std::optional<Message> ParseBlankSwap(std::string_view line, Cursor& c, const GameFacts&);
std::optional<Message> ParseName(std::string_view line, Cursor&, const GameFacts&);
std::optional<Message> ParseScore(std::string_view line, Cursor&, const GameFacts&);
std::optional<Message> ParseOut(std::string_view line, Cursor&, const GameFacts&);
std::optional<Message> ParseExchange(std::string_view line, Cursor& c, const GameFacts& facts, bool withRack);

template <typename T>
std::optional<Message> Plain(std::string_view, Cursor&, const GameFacts&) {
  return T{};
}

}  // namespace mobrix::net
