/*
 * Splits a byte stream from one peer into messages. Feed appends bytes to a buffer, and Next
 * parses at most one message from the part not yet consumed, using the host or the client code
 * table. On the host side the first message is read as a Hello. A BadMessage is stored in error_;
 * it empties the buffer and stops all further feeding and parsing.
 */
#include <algorithm>

#include "line_reader.h"

namespace mobrix::net {
namespace {

// Up to the first backslash the name, after it the password; a line
// without one is all password.
msg::Hello ParseHello(std::string_view line) {
  std::size_t cut = line.find('\\');
  if (cut == std::string_view::npos) return msg::Hello{"", std::string(line)};
  return msg::Hello{CheckedName(line.substr(0, cut)), std::string(line.substr(cut + 1))};
}

const CodeEntry* Recognise(std::span<const CodeEntry> codes, std::string_view line) {
  for (const CodeEntry& entry : codes) {
    bool match = entry.wholeLine ? line == entry.code : line.starts_with(entry.code);
    if (match) return &entry;
  }
  return nullptr;
}

std::optional<Message> ParseOne(Side side, bool hello, Cursor& c, const GameFacts& facts) {
  auto line = c.Line();
  if (!line) return std::nullopt;
  try {
    if (hello) return ParseHello(*line);
    const CodeEntry* entry = Recognise(side == Side::Host ? HostCodes() : ClientCodes(), *line);
    if (!entry) return msg::Chat{*line};
    return entry->parse(*line, c, facts);
  } catch (const BadMessage& e) {
    throw BadMessage(Quoted(*line) + ": " + e.what());
  }
}

}  // namespace

Decoder::Decoder(Side reader) : side_(reader), awaitingHello_(reader == Side::Host) {}

void Decoder::Feed(std::string_view bytes) {
  if (!error_) buffer_.append(bytes);
}

std::optional<Message> Decoder::Next(const GameFacts& facts) {
  if (error_) return std::nullopt;
  Cursor c(std::string_view(buffer_).substr(start_));
  try {
    auto message = ParseOne(side_, awaitingHello_, c, facts);
    if (!message) return std::nullopt;
    awaitingHello_ = false;
    // The offset moves only when a whole message was parsed. On nullopt the same bytes are parsed
    // again once more arrive.
    start_ += c.Used();
    // Drop what was taken once it outweighs what waits.
    if (start_ > 4096 && start_ * 2 > buffer_.size()) {
      buffer_.erase(0, start_);
      start_ = 0;
    }
    return message;
  } catch (const BadMessage& e) {
    error_ = DecodeError{e.what()};
    buffer_.clear();
    start_ = 0;
    return std::nullopt;
  }
}

}  // namespace mobrix::net
