// The lines a client reads from the host.
#include <algorithm>

#include "block_codec.h"
#include "line_reader.h"
#include "mobrix/engine/state.h"

namespace mobrix::net {
namespace {

// The DuplicateMode byte inside a SetupBlock tells whether MaxTotal follows.
constexpr std::size_t kDuplicateModeOffset = 3 + 27 + kBoardBytes + 28 + 4;

// Peek looks at the shorter block without consuming it, so an incomplete block leaves the cursor
// where it was. The block's DuplicateMode byte then decides whether the longer block, which
// carries MaxTotal, is taken. Returning nullopt means more bytes are needed.
std::optional<Message> ParseSetup(std::string_view, Cursor& c, const GameFacts&) {
  auto head = c.Peek(kSetupBlockBytes);
  if (!head) return std::nullopt;
  bool duplicate = (*head)[kDuplicateModeOffset] == 1;
  auto block = c.Take(duplicate ? kDuplicateSetupBlockBytes : kSetupBlockBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::Setup{ReadSetup(r)};
}

// The byte count after "\I" must be a non-negative multiple of kBagEntryBytes, covering at most
// kMaxBagEntries entries. With 8-byte entries, 800 bytes gives 100 entries.
std::optional<Message> ParseBag(std::string_view line, Cursor& c, const GameFacts&) {
  std::int32_t bytes = Number(line.substr(2), "byte count");
  constexpr std::int32_t entryBytes = kBagEntryBytes;
  if (bytes < 0 || bytes % entryBytes != 0 || bytes / entryBytes > kMaxBagEntries)
    throw BadMessage("byte count " + std::to_string(bytes) + " is not a bag of 8-byte entries");
  auto block = c.Take(static_cast<std::size_t>(bytes));
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::Bag{ReadBag(r, static_cast<std::size_t>(bytes / entryBytes))};
}

// A line such as "\L43" means 4 players and seat 3. The count is one digit from 2 to kMaxSeats,
// and the seat must lie in 2..count.
std::optional<Message> ParseDeal(std::string_view line, Cursor& c, const GameFacts&) {
  std::uint8_t count = Digit(line, 2, 2, kMaxSeats, "player count");
  std::int32_t seat = Number(line.substr(3), "seat");
  if (seat < 2 || seat > count) throw BadMessage("seat " + std::to_string(seat) + " is not a client's seat");
  auto block = c.Take(kDealBytes);
  if (!block) return std::nullopt;
  msg::Deal deal{count, static_cast<std::uint8_t>(seat), {}};
  // Each dealt byte is one letter code, checked against kBlankCode.
  for (std::size_t i = 0; i < kDealBytes; ++i) {
    deal.Codes[i] = static_cast<std::uint8_t>((*block)[i]);
    CheckLetterCode(deal.Codes[i], kBlankCode, "dealt letter code");
  }
  return deal;
}

// A path below the dictionaries folder: folder and file names, no way out.
std::optional<Message> ParseDictionary(std::string_view line, Cursor&, const GameFacts&) {
  // The path after "\%" must end in ".mbd" and split on backslashes into one or two parts.
  // "en\words.mbd" passes, while "a\b\c.mbd" and "..\x.mbd" are refused.
  std::string_view path = line.substr(2);
  bool ok = path.size() > 4 && path.substr(path.size() - 4) == ".mbd";
  std::size_t parts = 0;
  // When find returns npos, end becomes the path size and start moves past it, which ends the loop
  // after the last part. parts counts every part examined.
  for (std::size_t start = 0; ok && start <= path.size(); ++parts) {
    std::size_t end = std::min(path.find('\\', start), path.size());
    std::string_view part = path.substr(start, end - start);
    // A part may not be empty or start with a dot, which keeps ".." from leading out of the
    // folder.
    ok = !part.empty() && part.front() != '.' && part.find_first_of("/:*?\"<>|") == std::string_view::npos;
    for (char ch : part) ok = ok && static_cast<unsigned char>(ch) >= 0x20;
    start = end + 1;
  }
  if (!ok || parts > 2) throw BadMessage("the dictionary path is not a folder and a file of the dictionaries");
  return msg::Dictionary{std::string(path)};
}

// Seats assigned to clients are 2..kMaxSeats.
std::optional<Message> ParseSeatAssigned(std::string_view line, Cursor&, const GameFacts&) {
  std::int32_t seat = Number(line.substr(2), "seat");
  if (seat < 2 || seat > kMaxSeats) throw BadMessage("seat " + std::to_string(seat) + " is not a client's seat");
  return msg::SeatAssigned{static_cast<std::uint8_t>(seat)};
}

std::int32_t ReadPlayerCount(ByteReader& r) {
  std::int32_t count = r.I32();
  if (count < 1 || count > kMaxSeats) throw BadMessage("player count is " + std::to_string(count) + ", not 1..4");
  return count;
}

// "\*Y", "\*Y*" and "\**" are whole lines.
std::optional<Message> ParseSeatState(std::string_view line, Cursor& c, const GameFacts&) {
  bool withRack = line == "\\*Y" || line == "\\*Y*";
  if (!withRack && line != "\\**") throw BadMessage("not a line of the protocol");
  // With a rack, the block is the rack plus a 4-byte player count; "\**" carries only the count.
  auto block = c.Take((withRack ? kRackBlockBytes : 0) + 4);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  if (!withRack) return msg::ResumedSeats{ReadPlayerCount(r)};
  RackBlock rack = ReadRack(r);
  std::int32_t count = ReadPlayerCount(r);
  // "\*Y" and "\*Y*" share one layout and differ only in the message they produce.
  if (line == "\\*Y") return msg::SeatRack{rack, count};
  return msg::ResumedRack{rack, count};
}

std::optional<Message> ParseAllClocks(std::string_view, Cursor& c, const GameFacts&) {
  auto block = c.Take(kAllClocksBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  msg::ResumedClocks clocks;
  for (auto& ms : clocks.Ms) ms = r.I32();
  return clocks;
}

std::optional<Message> ParseRound(std::string_view, Cursor& c, const GameFacts& facts) {
  auto block = c.Take(kRoundStateBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::Round{ReadRoundState(r, facts)};
}

std::optional<Message> ParseLaidMove(std::string_view line, Cursor& c, const GameFacts&) {
  // The declared size must equal kMoveBlockBytes exactly, because a move block has a fixed length.
  if (Number(line.substr(2), "byte count") != static_cast<std::int32_t>(kMoveBlockBytes))
    throw BadMessage("a move is 84 bytes");
  auto block = c.Take(kMoveBlockBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::LaidMove{ReadMove(r)};
}

std::optional<Message> ParseComputerMove(std::string_view, Cursor& c, const GameFacts&) {
  auto block = c.Take(kComputerMoveBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::ComputerMove{ReadComputerMove(r)};
}

std::optional<Message> ParseNextRack(std::string_view, Cursor& c, const GameFacts&) {
  auto block = c.Take(kRackBlockBytes);
  if (!block) return std::nullopt;
  ByteReader r(*block);
  return msg::NextRack{ReadRack(r)};
}

std::optional<Message> ParseEntryArrived(std::string_view line, Cursor&, const GameFacts&) {
  // The seat is one digit from 1 to kMaxSeats at index 2.
  std::uint8_t seat = Digit(line, 2, 1, kMaxSeats, "seat");
  EndsAt(line, 3);
  return msg::EntryArrived{seat};
}

std::optional<Message> ParseClockSetting(std::string_view line, Cursor&, const GameFacts&) {
  return msg::ClockSetting{Number(line.substr(2), "clock time")};
}

std::optional<Message> ParseSpectator(std::string_view line, Cursor&, const GameFacts&) {
  // Three characters are skipped because the code "\sp" is one longer than most.
  return msg::Spectator{Number(line.substr(3), "MaxTotal")};
}

// The rest of the line is kept as given, with no check.
std::optional<Message> ParseMoveText(std::string_view line, Cursor&, const GameFacts&) {
  return msg::MoveText{std::string(line.substr(2))};
}

// The client side passes false to the shared exchange parser; the host side passes true.
std::optional<Message> ParseHostExchange(std::string_view line, Cursor& c, const GameFacts& facts) {
  return ParseExchange(line, c, facts, false);
}

// Recognise takes the first entry that matches, in this order. Whole-line entries match only the
// exact code, so "\1x" matches none and is handed on as chat; the other entries match by prefix.
constexpr CodeEntry kClientCodes[] = {
    {"\\%", false, ParseDictionary},
    {"/s", false, ParseSound},
    {"\\1", true, ParseClock},
    {"\\2", true, ParseAllClocks},
    {"\\sp", false, ParseSpectator},
    {"\\<", true, ParseBlankSwap},
    {"\\,", true, Plain<msg::BadPassword>},
    {"\\;", true, Plain<msg::GameFull>},
    {"\\T", false, ParseClockSetting},
    {"\\R", false, ParseEntryArrived},
    {"\\O", false, ParseOut},
    {"\\=", false, Plain<msg::RoundLaunched>},
    {"\\#", false, Plain<msg::GameOver>},
    {"\\p", false, Plain<msg::Pass>},
    {"\\B", false, ParseSeatAssigned},
    {"\\x", false, Plain<msg::TimeOut>},
    {"\\C", false, ParseHostExchange},
    {"\\[", false, ParseComputerMove},
    {"\\}", false, ParseNextRack},
    {"\\y", false, ParseRound},
    {"\\Z", false, Plain<msg::Beep>},
    {"\\n", false, ParseName},
    {"\\M", false, ParseMoveText},
    {"\\L", false, ParseDeal},
    {"\\v", false, ParseSetup},
    {"\\*", false, ParseSeatState},
    {"\\I", false, ParseBag},
    {"\\J", false, ParseLaidMove},
    {"\\@", false, Plain<msg::Redrawn>},
    {"\\S", false, ParseScore},
};

}  // namespace

// The span views a static table, so it stays valid for the whole program.
std::span<const CodeEntry> ClientCodes() { return kClientCodes; }

}  // namespace mobrix::net
