// Every check a peer's message must pass, one row each: the bytes are a
// valid message with one field spoiled.
#include <gtest/gtest.h>

#include <cstring>

#include "samples.h"
#include "support.h"

namespace mobrix::net::test {
namespace {

// `message` encoded, with the bytes at `offset` of its block replaced.
std::string Spoil(const Message& message, std::size_t offset, std::string_view bytes) {
  // The offset counts from the byte after the first CRLF, where the block starts; the spoiled run
  // keeps its length, so the sizes the line names still match.
  std::string out = Encode(message);
  out.replace(out.find("\r\n") + 2 + offset, bytes.size(), bytes);
  return out;
}

std::string Byte(int v) { return std::string(1, static_cast<char>(v)); }
// Writes the lowest byte first: 102 gives 0x66 and then three zero bytes, and -1 gives four 0xFF
// bytes.
std::string Int(std::int32_t v) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
  return out;
}

// Four results of 108 bytes follow this offset, so field k of seat n lies at 21 + (n - 1) * 108 +
// k; the fourth seat's first letter code lies at 21 + 324 + 8 = 353.
constexpr std::size_t kSeatResult1 = 21;  // first SeatResult in a RoundState
// Cells are 12 bytes, fifteen to a row, stored row by row: square 8,8 is cell 7 * 15 + 7 = 112, so
// its letter at +2 lies at 30 + 112 * 12 + 2 = 1376.
constexpr std::size_t kCell = 30;         // first board cell in a SetupBlock

// One row: the bytes, the side that reads them and the text the error must contain.
struct Refusal {
  const char* what;
  Side reader;
  std::string bytes;
  const char* error;  // part of the error text
  bool firstLine = false;  // the bytes open the connection
};

// The valid messages the rows spoil.
const msg::Round kRound{RoundState{0, 0, false, SampleRack(), {}}};
// Each base message is also decoded unspoiled in the second test, so a row's refusal comes from
// its spoiled bytes alone.
const msg::Setup kSetup{SampleSetup(false)};
// Seat 2 for the score line, and no clock, to match facts with the whole-game clock off.
const msg::Move kMove{SamplePlayed(false), "x", 2, 5};
const msg::Entry kEntry{{2, SampleResult(5, "cat")}};
const msg::ComputerMove kComputer{CandidateMove{{'c', 'a', 't'}, 0, 8, 8, 3, 27, {}}};
const msg::BlankSwap kSwap{BlankSwapBlock::AtSquare(8, 8, 4, 2)};
// One 8-byte entry: the bag index at offset 0 and the letter put back at offset 4.
const msg::Exchange kExchange{{{5, 1}}, std::nullopt};
const msg::NextRack kRack{SampleRack()};
const msg::LaidMove kLaid{SampleMove()};

// Rows read by Side::Host are bytes a client sends to the host; the others go from the host to a
// client. The long line with no end is refused from the buffered bytes alone, before any CRLF
// arrives.
std::vector<Refusal> Refusals() {
  // In \L21 the player count is 2 and seat 1 is refused as the host's, while \L23 names seat 3,
  // above the count; \S32147483648 gives seat 3 a score one above INT32_MAX; \C8 asks for eight
  // tiles against seven rack places; the computer move at column 14 with three tiles would end on
  // column 16; \G109 is refused because these facts leave the clock out.
  return {
      // Lines
      {"seat 5", Side::Client, "\\S512\r\n", "seat is 5, not 1..4"},
      {"seat 0", Side::Host, "\\n0 bob\r\n", "seat is 0, not 1..4"},
      {"seat not a digit", Side::Host, "\\Sx12\r\n", "seat is not a digit"},
      {"missing seat", Side::Client, "\\O\r\n", "seat is not a digit"},
      {"out with more", Side::Host, "\\O12\r\n", "carries more"},
      {"entry arrived seat 9", Side::Client, "\\R9\r\n", "seat is 9"},
      {"seat request seat 5", Side::Host, "\\&5\r\n", "seat is 5"},
      {"score not a number", Side::Host, "\\S31x\r\n", "score \"1x\" is not a number"},
      {"score empty", Side::Client, "\\S3\r\n", "score \"\" is not a number"},
      {"score beyond 32 bits", Side::Client, "\\S32147483648\r\n", "is not a number"},
      {"score with plus", Side::Client, "\\S3+4\r\n", "is not a number"},
      {"score with a control character", Side::Host, "\\S3\x1b[2J\r\n", "score \"?[2J\" is not a number"},
      {"clock time", Side::Client, "\\T1 min\r\n", "clock time"},
      {"spectator total", Side::Client, "\\spx\r\n", "MaxTotal"},
      {"seat 1 assigned", Side::Client, "\\B1\r\n", "not a client's seat"},
      {"seat 5 assigned", Side::Client, "\\B5\r\n", "not a client's seat"},
      {"name without space", Side::Client, "\\n2bob\r\n", "no space"},
      {"name too long", Side::Host, "\\n2 abcdefghijklmno\r\n", "longer than 14"},
      {"name with control", Side::Client, "\\n2 a\tb\r\n", "control character"},
      {"hello name too long", Side::Host, "abcdefghijklmno\\pw\r\n", "longer than 14", true},
      {"end report negative", Side::Host, "\\W2-1\r\n", "more than a rack holds"},
      {"end report too big", Side::Host, "\\W21786\r\n", "more than a rack holds"},
      {"exchange count 8", Side::Host, "\\C8\r\n", "tile count is 8"},
      {"exchange with more", Side::Client, "\\C12\r\n", "carries more"},
      {"unknown fixed line", Side::Client, "\\*X\r\n", "not a line of the protocol"},
      {"dictionary outside", Side::Client, "\\%..\\..\\secret.mbd\r\n", "dictionary path"},
      {"dictionary absolute", Side::Client, "\\%C:\\x.mbd\r\n", "dictionary path"},
      {"dictionary slash", Side::Client, "\\%a/b.mbd\r\n", "dictionary path"},
      {"dictionary not .mbd", Side::Client, "\\%english\\OSPD.nfo\r\n", "dictionary path"},
      {"dictionary too deep", Side::Client, "\\%a\\b\\c.mbd\r\n", "dictionary path"},
      {"dictionary empty part", Side::Client, "\\%\\c.mbd\r\n", "dictionary path"},
      {"long line", Side::Client, std::string(kMaxLineLength + 1, 'x') + "\r\n", "longer than 4096"},
      {"long line, no end yet", Side::Host, std::string(kMaxLineLength + 2, 'x'), "longer than 4096"},
      // Block sizes named on the line
      {"bag count not entries", Side::Client, "\\I7\r\n", "not a bag"},
      {"bag count negative", Side::Client, "\\I-8\r\n", "not a bag"},
      {"bag larger than any", Side::Client, "\\I55088\r\n", "not a bag"},
      {"laid move count", Side::Client, "\\J83\r\n", "84 bytes"},
      {"entry count", Side::Host, "\\H100\r\n", "107 bytes"},
      {"played move count", Side::Host, "\\G109\r\n", "expects 105"},
      {"deal count 5", Side::Client, "\\L52\r\n", "player count is 5"},
      {"deal seat 1", Side::Client, "\\L21\r\n", "not a client's seat"},
      {"deal seat above count", Side::Client, "\\L23\r\n", "not a client's seat"},
      // Racks, moves and squares
      {"rack letter 27", Side::Client, Spoil(kRack, 0, Byte(27)), "rack place 1: letter code is 27"},
      {"rack flag 2", Side::Client, Spoil(kRack, 13, Byte(2)), "presence flag is 2"},
      {"deal letter 30", Side::Client, "\\L32\r\n" + Byte(0) + Byte(30) + std::string(5, '\0'), "letter code is 30"},
      {"tile between squares", Side::Client, Spoil(kLaid, 4, Int(24 * 8 + 5)), "not on a square"},
      {"tile right of the board", Side::Client, Spoil(kLaid, 4, Int(24 * 16)), "not on a square"},
      {"tile below the board", Side::Client, Spoil(kLaid, 0, Int(24 * 16 + 41)), "not on a square"},
      {"blank tile code on the board", Side::Client, Spoil(kLaid, 8, Byte(26)), "letter code on the board is 26"},
      {"two tiles on one square", Side::Client, Spoil(kLaid, 24, Int(SquareTop(8))), "already taken"},
      {"tile blank flag 3", Side::Client, Spoil(kLaid, 9, Byte(3)), "blank flag is 3"},
      {"off-board letter 99", Side::Client, Spoil(kLaid, 12 + 8, Byte(99)), "letter code is 99"},
      {"blank swap letter 26", Side::Host, Spoil(kSwap, 0, Byte(26)), "letter code of the tile laid"},
      {"blank swap left of the board", Side::Client, Spoil(kSwap, 4, Int(-20)), "column of the blank is 0"},
      {"blank swap far off", Side::Host, Spoil(kSwap, 8, Int(INT32_MAX)), "row of the blank"},
      {"blank swap seat 0", Side::Client, Spoil(kSwap, 12, Byte(0)), "seat is 0"},
      {"bag index beyond the bag", Side::Client, Spoil(kExchange, 0, Int(102)), "bag index is 102, not 0..101"},
      {"bag index negative", Side::Client, Spoil(kExchange, 0, Int(-1)), "bag index is -1"},
      {"exchanged letter 27", Side::Client, Spoil(kExchange, 4, Byte(27)), "letter code put into the bag"},
      {"bag entry letter 27", Side::Client, Spoil(msg::Bag{SampleBag()}, 8, Byte(27)), "bag entry 1: letter code"},
      // Rounds and entries
      {"round tiles drawn beyond the bag", Side::Client, Spoil(kRound, 0, Int(103)), "TilesDrawn is 103"},
      {"round game over 2", Side::Client, Spoil(kRound, 6, Byte(2)), "GameOver is 2"},
      {"round word with digit", Side::Client, Spoil(kRound, kSeatResult1 + 88, "c4t"), "word \"c4t\""},
      {"round word column 16", Side::Client, Spoil(kRound, kSeatResult1 + 103, Byte(16)), "word column is 16"},
      {"round direction 2", Side::Client, Spoil(kRound, kSeatResult1 + 105, Byte(2)), "word direction is 2"},
      {"round fourth seat's move", Side::Client, Spoil(kRound, kSeatResult1 + 3 * 108 + 8, Byte(200)), "letter code is 200"},
      {"entry seat 0", Side::Host, Spoil(kEntry, 0, Byte(0)), "seat is 0"},
      {"entry row 16", Side::Host, Spoil(kEntry, 105, Byte(16)), "word row is 16"},
      {"played move tiles drawn negative", Side::Host, Spoil(kMove, 84, Int(-1)), "TilesDrawn is -1"},
      {"played move rack", Side::Host, Spoil(kMove, 91, Byte(40)), "letter code is 40"},
      {"played move score seat", Side::Host, Encode(msg::Move{SamplePlayed(false), "x", 5, 1}), "seat of the score line is 5"},
      {"computer move 8 tiles", Side::Client, Spoil(kComputer, 14, Byte(8)), "tile count is 8"},
      {"computer move letter", Side::Client, Spoil(kComputer, 5, "A"), "letter 2 is not a..z"},
      {"computer move off the board", Side::Client, Spoil(kComputer, 12, Byte(14)), "last square is 16"},
      {"computer move column 0", Side::Client, Spoil(kComputer, 12, Byte(0)), "column is 0"},
      {"computer move blank flag", Side::Client, Spoil(kComputer, 20, Byte(2)), "blank flag is 2"},
      {"seat rack player count 0", Side::Client, Spoil(msg::SeatRack{SampleRack(), 2}, 14, Int(0)), "player count is 0"},
      {"resumed seats 5", Side::Client, Spoil(msg::ResumedSeats{2}, 0, Int(5)), "player count is 5"},
      // The set-up block
      {"setup flag", Side::Client, Spoil(kSetup, 0, Byte(2)), "BlitzMode is 2"},
      {"setup letters per move", Side::Client, Spoil(kSetup, 2, Byte(8)), "MaxLettersPerMove is 8"},
      {"setup square kind", Side::Client, Spoil(kSetup, kCell + 1, Byte(7)), "board square 1,1"},
      {"setup tile letter", Side::Client, Spoil(kSetup, kCell + ((7 * 15) + 7) * 12 + 2, "#"), "board square 8,8"},
      {"setup start column", Side::Client, Spoil(kSetup, 2791, Byte(0)), "StartColumn is 0"},
      {"setup tiles drawn", Side::Client, Spoil(kSetup, 2793, Int(103)), "TilesDrawn is 103, not 0..102"},
      {"setup moves played copies", Side::Client, Spoil(kSetup, 2801, Byte(7)), "copies of MovesPlayed differ"},
      {"setup current seat", Side::Client, Spoil(kSetup, 2800, Byte(5)), "CurrentSeat is 5"},
      {"setup duplicate byte", Side::Client, Spoil(kSetup, 2762, Byte(2)), "DuplicateMode is 2"},
  };
}

TEST(ProtocolValidation, EveryCheckRefusesItsFault) {
  // The facts have the clock off and 102 tiles, so bag indexes run 0..101 and TilesDrawn runs
  // 0..102.
  GameFacts facts = SampleFacts(false);
  // Every row gets its own decoder, so no state from one row carries into the next.
  for (const Refusal& c : Refusals()) {
    SCOPED_TRACE(c.what);
    // The pass after the fault is never reached.
    Outcome out = DecodeAll(c.reader, c.bytes + Encode(msg::Pass{}), facts, c.firstLine);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_NE(out.error.find(c.error), std::string::npos) << out.error;
    // The error is shown in the chat: no control character from the peer.
    for (char ch : out.error) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << out.error;
  }
}

// The unspoiled messages the rows start from are accepted, and so are the
// limits of the checks.
TEST(ProtocolValidation, TheUnspoiledMessagesAreAccepted) {
  // Besides the base messages, these rows reach the highest accepted values: bag index 101,
  // TilesDrawn 102, a rack value of kMaxRackValue, and dictionary paths with one folder or none.
  GameFacts facts = SampleFacts(false);
  std::vector<std::pair<Side, Message>> sound = {
      {Side::Client, kRound},
      {Side::Client, kSetup},
      {Side::Host, kMove},
      {Side::Host, kEntry},
      {Side::Client, kComputer},
      {Side::Host, kSwap},
      {Side::Client, kExchange},
      {Side::Client, kRack},
      {Side::Client, kLaid},
      {Side::Client, msg::Exchange{{{101, 26}}, std::nullopt}},
      {Side::Client, msg::Round{RoundState{102, 0, false, SampleRack(), {}}}},
      {Side::Client, msg::Dictionary{"EnglishFrench\\EnglishFrench.mbd"}},
      {Side::Client, msg::Dictionary{"Francais.mbd"}},
      {Side::Host, msg::EndReport{2, kMaxRackValue}},
  };
  for (const auto& [side, message] : sound) {
    // A host-side decoder is given the hello first, so the message is read as a later line; the
    // result must be that one message, equal to what was encoded, with no error.
    Outcome out = DecodeAll(side, Encode(message), facts);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.messages, std::vector<Message>{message});
  }
}

}  // namespace
}  // namespace mobrix::net::test
