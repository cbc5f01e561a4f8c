/*
 * Reads protocol messages from the front of the bytes received so far. Cursor walks a string_view:
 * it hands out CR LF lines and fixed-size blocks, and moves its position only past pieces that are
 * whole. Number, Digit, EndsAt and CheckedName check a line's fields and throw BadMessage on bad
 * text. Each Parse function turns one coded line, plus the block after it for some codes, into a
 * Message, returning nothing while that block's bytes are still missing.
 */
#include "line_reader.h"

#include <charconv>

#include "block_codec.h"
#include "mobrix/engine/state.h"

namespace mobrix::net {

std::optional<std::string> Cursor::Line() {
  std::string_view rest = bytes_.substr(pos_);
  // Room for the longest line, its CR and its LF.
  std::string_view window = rest.substr(0, kMaxLineLength + 2);
  // If a full window holds no LF, no allowed line can end in it, so the stream is refused; a
  // shorter window may still be waiting for more bytes.
  std::size_t lf = window.find('\n');
  if (lf == std::string_view::npos) {
    if (window.size() == kMaxLineLength + 2) throw BadMessage("a line is longer than 4096 bytes");
    return std::nullopt;
  }
  std::string_view line = window.substr(0, lf);
  // Only one CR is dropped. A 4097-byte line with no CR has its LF at index 4097, which the window
  // still holds, so the size check below refuses it.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kMaxLineLength) throw BadMessage("a line is longer than 4096 bytes");
  pos_ += lf + 1;
  return std::string(line);
}

std::optional<std::string_view> Cursor::Peek(std::size_t n) const {
  // Subtracting from the size, rather than adding n to pos_, cannot overflow for a huge n; this
  // relies on pos_ never passing the end.
  if (bytes_.size() - pos_ < n) return std::nullopt;
  return bytes_.substr(pos_, n);
}

std::optional<std::string_view> Cursor::Take(std::size_t n) {
  auto bytes = Peek(n);
  // The position moves only when all n bytes are there, so a missing block can be asked for again.
  if (bytes) pos_ += n;
  return bytes;
}

std::int32_t Number(std::string_view text, const char* what) {
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars rejects a leading '+', spaces and values outside int32; the end check refuses
  // trailing text, so "12a" fails.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw BadMessage(std::string(what) + " " + Quoted(text) + " is not a number");
  return value;
}

std::uint8_t Digit(std::string_view line, std::size_t pos, int low, int high, const char* what) {
  // A position past the end counts as "not a digit", so a short line throws here.
  if (pos >= line.size() || line[pos] < '0' || line[pos] > '9') throw BadMessage(std::string(what) + " is not a digit");
  int value = line[pos] - '0';
  if (value < low || value > high)
    throw BadMessage(std::string(what) + " is " + std::to_string(value) + ", not " + std::to_string(low) + ".." +
                     std::to_string(high));
  return static_cast<std::uint8_t>(value);
}

void EndsAt(std::string_view line, std::size_t length) {
  if (line.size() > length) throw BadMessage("the line carries more than its fields");
}

std::string CheckedName(std::string_view name) {
  if (name.size() > kMaxNameLength) throw BadMessage("a name is longer than 14 characters");
  for (char c : name) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) throw BadMessage("a name holds a control character");
  }
  return std::string(name);
}

namespace {

// A sound is a file of the sounds folder: a plain name, no way out of it.
bool IsPlainSoundName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (char c : name) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

}  // namespace

// "/s", a space and the name; anything else that begins with "/s" is chat.
std::optional<Message> ParseSound(std::string_view line, Cursor&, const GameFacts&) {
  std::string_view name = line.size() > 3 ? line.substr(3) : std::string_view();
  // "/s" alone, "/sx…" and "/s " with an empty or unsafe name all fall back to chat.
  if (line.size() < 3 || line[2] != ' ' || !IsPlainSoundName(name)) return msg::Chat{std::string(line)};
  return msg::Sound{std::string(name)};
}

std::optional<Message> ParseClock(std::string_view, Cursor& c, const GameFacts&) {
  auto block = c.Take(kClockValueBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::Clock{r.I32()};
}

std::optional<Message> ParseBlankSwap(std::string_view, Cursor& c, const GameFacts&) {
  auto block = c.Take(kBlankSwapBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::BlankSwap{ReadBlankSwap(r)};
}

std::optional<Message> ParseName(std::string_view line, Cursor&, const GameFacts&) {
  std::uint8_t seat = Digit(line, 2, 1, kMaxSeats, "seat");
  if (line.size() < 4 || line[3] != ' ') throw BadMessage("no space after the seat");
  return msg::Name{seat, CheckedName(line.substr(4))};
}

std::optional<Message> ParseScore(std::string_view line, Cursor&, const GameFacts&) {
  std::uint8_t seat = Digit(line, 2, 1, kMaxSeats, "seat");
  // A line with nothing after the seat digit leaves an empty score, which Number refuses.
  return msg::Score{seat, Number(line.substr(3), "score")};
}

std::optional<Message> ParseOut(std::string_view line, Cursor&, const GameFacts&) {
  std::uint8_t seat = Digit(line, 2, 1, kMaxSeats, "seat");
  EndsAt(line, 3);
  return msg::Out{seat};
}

std::optional<Message> ParseExchange(std::string_view line, Cursor& c, const GameFacts& facts, bool withRack) {
  std::uint8_t count = Digit(line, 2, 0, 7, "tile count");
  EndsAt(line, 3);
  // Example: a count of 3 with the rack needs 3 × 8 + 14 = 38 bytes before anything is read.
  auto block = c.Take(count * kBagSwapRecordBytes + (withRack ? kRackBlockBytes : 0));
  if (!block) return std::nullopt;
  ByteReader r(*block);
  msg::Exchange exchange;
  for (int i = 0; i < count; ++i) exchange.Records.push_back(ReadBagSwap(r, facts));
  if (withRack) exchange.SenderRack = ReadRack(r);
  return exchange;
}

}  // namespace mobrix::net
