// libFuzzer target for the protocol decoder of one side, chosen when it is
// built: -DPROTOCOL_SIDE=Host or Client. The first bytes of an input set
// the game facts and the size of the pieces the rest arrives in.
//   byte 0: bit 0 the whole-game clock; bit 1 the rest spoils a valid
//           message (below) instead of being the stream itself;
//   byte 1: the bag size; byte 2: pieces of 1 + byte % 64 bytes.
// Random bytes seldom make a whole block; a valid message with a few bytes
// changed reaches the checks deep inside it. Then byte 3 picks the message
// and the rest is triples (offset low, offset high, new byte).
// Whatever the bytes, the decoder must not crash or read outside its
// buffer (AddressSanitizer watches), and every message it yields must be
// written back by the encoder to bytes that decode to the same message.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mobrix/net/codec.h"

#ifndef PROTOCOL_SIDE
#error "build with -DPROTOCOL_SIDE=Host or -DPROTOCOL_SIDE=Client"
#endif

namespace {

using namespace mobrix::net;
using mobrix::CandidateMove;

constexpr Side kSide = Side::PROTOCOL_SIDE;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void CheckRoundTrip(const Message& message, const GameFacts& facts) {
  bool hello = std::holds_alternative<msg::Hello>(message);
  std::string bytes = Encode(message);
  // A hello without a backslash gains one when written; at the longest
  // line that one does not fit. The host's own writer never sends those.
  if (hello && bytes.size() > kMaxLineLength + 2) return;
  Decoder again(kSide);
  if (kSide == Side::Host && !hello) {
    again.Feed(Encode(msg::Hello{"x", ""}));
    if (!again.Next(facts)) Fail("the hello was not read");
  }
  again.Feed(bytes);
  auto back = again.Next(facts);
  if (!back) Fail(again.Error() ? again.Error()->What.c_str() : "an encoded message did not decode");
  if (!(*back == message)) Fail("a message came back different");
  if (again.Pending() != 0) Fail("an encoded message left bytes behind");
}

// A valid message of every kind with a block, and a few lines.
std::vector<Message> Templates() {
  RackBlock rack{};
  rack[0] = {26, true};
  MoveBlock move{};
  move[0] = TilePlacement::OnSquare(8, 8, 2, false);
  move[1] = TilePlacement::OnSquare(9, 8, 0, true);
  SeatResult result{move, 12, "ca", 8, 8, 0};
  SetupBlock duplicate;
  duplicate.DuplicateMode = true;
  duplicate.LetterCount[0] = 100;
  CandidateMove computer{{'c', 'a'}, 0, 8, 8, 2, 12, {0, 1}};
  PlayedMove played{move, 7, 1, false, rack, std::nullopt};
  PlayedMove timed = played;
  timed.Clock = 60000;
  return {msg::Hello{"ann", "pw"},
          msg::Move{played, "ann hasplayed,", 2, 12},
          msg::Move{timed, "ann hasplayed,", 2, 12},
          msg::Entry{{2, result}},
          msg::Exchange{{{3, 26}, {4, 0}}, rack},
          msg::Exchange{{{3, 26}, {4, 0}}, std::nullopt},
          msg::BlankSwap{BlankSwapBlock::AtSquare(8, 8, 2, 2)},
          msg::Clock{1000},
          msg::Setup{SetupBlock{}},
          msg::Setup{duplicate},
          msg::Bag{mobrix::TileBag{{1, 5}, {26, -3}}},
          msg::Round{RoundState{7, 1, false, rack, {result, result, result, result}}},
          msg::LaidMove{move},
          msg::ComputerMove{computer},
          msg::NextRack{rack},
          msg::SeatRack{rack, 3},
          msg::ResumedRack{rack, 3},
          msg::ResumedSeats{3},
          msg::ResumedClocks{{1, 2, 3, 4}},
          msg::Deal{3, 2, {0, 1, 2, 3, 4, 5, 26}},
          msg::Name{2, "ann"},
          msg::Dictionary{"english\\OSPD.mbd"}};
}

std::string Spoiled(std::string_view rest) {
  static const std::vector<Message> templates = Templates();
  if (rest.empty()) return {};
  std::string bytes = Encode(templates[static_cast<std::uint8_t>(rest[0]) % templates.size()]);
  for (std::size_t i = 1; i + 2 < rest.size(); i += 3) {
    std::size_t offset = static_cast<std::uint8_t>(rest[i]) | static_cast<std::uint8_t>(rest[i + 1]) << 8;
    bytes[offset % bytes.size()] = rest[i + 2];
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  GameFacts facts{(data[0] & 1) != 0, data[1]};
  std::size_t piece = 1 + data[2] % 64;
  std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
  std::string spoiled;
  if (data[0] & 2) {
    if (kSide == Side::Host) spoiled = Encode(msg::Hello{"x", ""});
    spoiled += Spoiled(rest);
    rest = spoiled;
  }
  Decoder decoder(kSide);
  while (!rest.empty()) {
    decoder.Feed(rest.substr(0, piece));
    rest.remove_prefix(std::min(piece, rest.size()));
    while (auto message = decoder.Next(facts)) CheckRoundTrip(*message, facts);
  }
  return 0;
}
