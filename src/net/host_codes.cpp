// The lines a host reads from its clients.
#include "block_codec.h"
#include "line_reader.h"
#include "mobrix/engine/state.h"

namespace mobrix::net {
namespace {

// "\G" + byte count, the PlayedMove, the move-list line and the score line.
std::optional<Message> ParseMove(std::string_view line, Cursor& c, const GameFacts& facts) {
  // The expected size depends on the game: the clock value is part of the block only with
  // WholeGameClock.
  std::size_t size = kPlayedMoveBytes + (facts.WholeGameClock ? kClockValueBytes : 0);
  std::int32_t count = Number(line.substr(2), "byte count");
  if (count != static_cast<std::int32_t>(size))
    throw BadMessage("byte count " + std::to_string(count) + " where the game expects " + std::to_string(size));
  // The block, the description line and the score line must all be present. If any is missing, the
  // decoder consumes nothing and parses the whole message again later.
  auto block = c.Take(size);
  if (!block) return std::nullopt;
  auto description = c.Line();
  if (!description) return std::nullopt;
  auto scoreLine = c.Line();
  if (!scoreLine) return std::nullopt;
  ByteReader r(*block);
  msg::Move move;
  move.Played = ReadPlayedMove(r, facts);
  move.Description = *description;
  // The score line is one seat digit from 1 to kMaxSeats followed by the score: for example, "215"
  // for seat 2 and 15 points.
  move.ScoreSeat = Digit(*scoreLine, 0, 1, kMaxSeats, "seat of the score line");
  move.Score = Number(std::string_view(*scoreLine).substr(1), "score");
  return move;
}

std::optional<Message> ParseSeatRequest(std::string_view line, Cursor&, const GameFacts&) {
  std::uint8_t seat = Digit(line, 2, 1, kMaxSeats, "seat");
  EndsAt(line, 3);
  return msg::SeatRackRequest{seat};
}

std::optional<Message> ParseEndReport(std::string_view line, Cursor&, const GameFacts&) {
  // For "\W312" the seat is 3 and the points are 12; the points must lie in 0..kMaxRackValue.
  std::uint8_t seat = Digit(line, 2, 1, kMaxSeats, "seat");
  std::int32_t points = Number(line.substr(3), "points");
  if (points < 0 || points > kMaxRackValue)
    throw BadMessage("points " + std::to_string(points) + " are more than a rack holds");
  return msg::EndReport{seat, points};
}

std::optional<Message> ParseEntry(std::string_view line, Cursor& c, const GameFacts&) {
  // The declared size must equal kDuplicateEntryBytes exactly.
  if (Number(line.substr(2), "byte count") != static_cast<std::int32_t>(kDuplicateEntryBytes))
    throw BadMessage("an entry is 107 bytes");
  auto block = c.Take(kDuplicateEntryBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::Entry{ReadDuplicateEntry(r)};
}

std::optional<Message> ParseClientExchange(std::string_view line, Cursor& c, const GameFacts& facts) {
  return ParseExchange(line, c, facts, true);
}

// The first match wins. Lines matching none of these become chat, including codes that only the
// client table holds, such as "\v".
constexpr CodeEntry kHostCodes[] = {
    {"\\S", false, ParseScore},
    {"/s", false, ParseSound},
    {"\\1", true, ParseClock},
    {"\\G", false, ParseMove},
    {"\\<", true, ParseBlankSwap},
    {"\\&", false, ParseSeatRequest},
    {"\\p", false, Plain<msg::Pass>},
    {"\\x", false, Plain<msg::TimeOut>},
    {"\\n", false, ParseName},
    {"\\C", false, ParseClientExchange},
    {"\\O", false, ParseOut},
    {"\\W", false, ParseEndReport},
    {"\\Z", false, Plain<msg::Beep>},
    {"\\H", false, ParseEntry},
};

}  // namespace

std::span<const CodeEntry> HostCodes() { return kHostCodes; }

}  // namespace mobrix::net
