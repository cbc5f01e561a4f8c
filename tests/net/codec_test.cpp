/*
 * Round-trip tests of the wire codec. Encode writes a text line ending in CR LF, sometimes
 * followed by a binary block, and DecodeAll reads those bytes back as the given side, using game
 * facts that fix the sizes that vary. The tests check each sample's block size, the exact first
 * line of many messages, little-endian fields at their offsets in the setup block, that empty bags
 * and exchanges use only their own bytes, negative scores, how a Hello line splits, and that any
 * text stays on one line.
 */
#include <gtest/gtest.h>

#include "samples.h"
#include "support.h"

namespace mobrix::net::test {
namespace {

// Returns everything before the first CR LF; with none, find gives npos and substr keeps the whole
// string.
std::string LineOf(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

TEST(ProtocolCodec, EveryMessageHasItsBlockSizeAndComesBackAsSent) {
  for (bool withClock : {false, true}) {
    GameFacts facts = SampleFacts(withClock);
    for (const Sample& s : Samples(withClock)) {
      SCOPED_TRACE(std::string(s.name) + (withClock ? ", whole-game clock" : ""));
      std::string bytes = Encode(s.message);
      std::size_t lineEnd = bytes.find("\r\n");
      ASSERT_NE(lineEnd, std::string::npos);
      // The block is what follows the two-byte CR LF, so its size is the total minus the line and
      // those two bytes.
      EXPECT_EQ(bytes.size() - lineEnd - 2, s.blockBytes);
      // Hello samples are decoded with the last flag set and the others without it; a Hello
      // carries no code, so it is read only as a connection's first line.
      Outcome out = DecodeAll(s.reader, bytes, facts, std::holds_alternative<msg::Hello>(s.message));
      EXPECT_EQ(out.error, "");
      ASSERT_EQ(out.messages.size(), 1u);
      EXPECT_EQ(out.messages[0], s.message);
    }
  }
}

TEST(ProtocolCodec, LinesCarryTheCatalogueText) {
  struct Case {
    Message message;
    std::string line;
  };
  std::vector<Case> cases = {
      {msg::Score{3, -12}, "\\S3-12"},
      {msg::Name{2, "ann"}, "\\n2 ann"},
      {msg::Hello{"bob", "pw"}, "bob\\pw"},
      {msg::Deal{3, 2, {}}, "\\L32"},
      {msg::Spectator{250}, "\\sp250"},
      {msg::Bag{SampleBag()}, "\\I80"},
      {msg::Bag{}, "\\I0"},
      {msg::Exchange{}, "\\C0"},
      {msg::LaidMove{}, "\\J84"},
      {msg::Entry{}, "\\H107"},
      {msg::Move{SamplePlayed(false), "", 2, 0}, "\\G105"},
      {msg::Move{SamplePlayed(true), "", 2, 0}, "\\G109"},
      {msg::SeatRack{}, "\\*Y"},
      {msg::ResumedRack{}, "\\*Y*"},
      {msg::ResumedSeats{}, "\\**"},
      {msg::EndReport{3, 9}, "\\W39"},
      {msg::EntryArrived{1}, "\\R1"},
      {msg::Sound{"applause"}, "/s applause"},
  };
  // Only the first line is compared, so messages with a block are checked here by their code and
  // count alone; the two Move cases differ only in SamplePlayed's flag, and their counts differ by
  // four.
  for (const Case& c : cases) EXPECT_EQ(LineOf(Encode(c.message)), c.line);
}

TEST(ProtocolCodec, BlocksAreLittleEndianAtTheirFieldOffsets) {
  std::string bytes = Encode(msg::Setup{SampleSetup(true)});
  std::string block = bytes.substr(bytes.find("\r\n") + 2);
  ASSERT_EQ(block.size(), 2810u);
  EXPECT_EQ(block[2], 7);                                      // MaxLettersPerMove
  EXPECT_EQ(block[3], 9);                                      // nine A
  // The offset is 30 + (7*15 + 7)*12 = 30 + 112*12 = 1374, and the three bytes from there are
  // compared.
  EXPECT_EQ(block.substr(30 + ((8 - 1) * 15 + (8 - 1)) * 12, 3), std::string("\x01\x00" "c", 3));
  EXPECT_EQ(block[2762], 1);                                   // DuplicateMode
  EXPECT_EQ(block.substr(2763 + 24, 4), std::string("\x32\0\0\0", 4));  // seven-tile bonus 50
  EXPECT_EQ(block.substr(2797, 2), std::string("\x2c\x01", 2));         // MovesPlayed 300
  EXPECT_EQ(block.substr(2801, 2), std::string("\x2c\x01", 2));         // and again
  EXPECT_EQ(block[2800], 3);                                   // CurrentSeat
  EXPECT_EQ(block.substr(2806, 4), std::string("\xd2\x04\0\0", 4));     // MaxTotal 1234

  std::string swap = Encode(msg::BlankSwap{BlankSwapBlock::AtSquare(2, 3, 4, 2)});
  // Twenty bytes: the four-byte line of code and CR LF, then four 32-bit little-endian words with
  // nothing between them.
  EXPECT_EQ(swap, std::string("\\<\r\n\x04\0\0\0\x28\0\0\0\x41\0\0\0\x02\0\0\0", 20));
}

TEST(ProtocolCodec, EmptyBagAndExchangesTakeOnlyTheirOwnBytes) {
  GameFacts facts = SampleFacts(false);
  // Drops the first four bytes of the encoded rack and keeps the rest; the host-side exchanges
  // below expect those bytes after their own, and the client-side ones do not.
  std::string rack = Encode(msg::NextRack{SampleRack()}).substr(4);
  struct Case {
    Side reader;
    std::string bytes;
    Message expected;
  };
  // In the \C3 cases the count 3 is followed by 24 bytes, one pair of 32-bit words per entry of
  // the expected message, so the literal holds 5 + 24 = 29 bytes.
  std::vector<Case> cases = {
      {Side::Client, "\\I0\r\n", msg::Bag{}},
      {Side::Client, "\\C0\r\n", msg::Exchange{}},
      {Side::Host, "\\C0\r\n" + rack, msg::Exchange{{}, SampleRack()}},
      {Side::Client, std::string("\\C3\r\n\x05\0\0\0\x01\0\0\0\x06\0\0\0\x02\0\0\0\x07\0\0\0\x1a\0\0\0", 29),
       msg::Exchange{{{5, 1}, {6, 2}, {7, 26}}, std::nullopt}},
      {Side::Host, std::string("\\C3\r\n\x05\0\0\0\x01\0\0\0\x06\0\0\0\x02\0\0\0\x07\0\0\0\x1a\0\0\0", 29) + rack,
       msg::Exchange{{{5, 1}, {6, 2}, {7, 26}}, SampleRack()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 3));
    // A pass follows: it must be read right after the message's own bytes.
    Outcome out = DecodeAll(c.reader, c.bytes + "\\p\r\n", facts);
    EXPECT_EQ(out.error, "");
    ASSERT_EQ(out.messages.size(), 2u);
    EXPECT_EQ(out.messages[0], c.expected);
    EXPECT_EQ(out.messages[1], Message(msg::Pass{}));
  }
}

TEST(ProtocolCodec, ScoresMayBeNegative) {
  GameFacts facts = SampleFacts(false);
  for (Side side : {Side::Host, Side::Client}) {
    Outcome out = DecodeAll(side, "\\S3-12\r\n\\S1-2147483648\r\n", facts);
    ASSERT_EQ(out.messages.size(), 2u);
    EXPECT_EQ(out.messages[0], Message(msg::Score{3, -12}));
    EXPECT_EQ(out.messages[1], Message(msg::Score{1, INT32_MIN}));
  }
  msg::Move move{SamplePlayed(false), "ann hasplayed,", 3, -5};
  EXPECT_EQ(DecodeAll(Side::Host, Encode(move), facts).messages.at(0), Message(move));
}

TEST(ProtocolCodec, HelloSplitsAtTheFirstBackslash) {
  struct Case {
    std::string line;
    msg::Hello expected;
  };
  // The name ends at the first backslash, and the rest, backslashes included, is the password;
  // with no backslash the whole line is the password and the name is empty.
  std::vector<Case> cases = {
      {"bob\\secret", {"bob", "secret"}},
      {"bob\\", {"bob", ""}},
      {"secret", {"", "secret"}},
      {"a\\b\\c", {"a", "b\\c"}},
      {"\\S3-12", {"", "S3-12"}},  // a first line is never a code
  };
  for (const Case& c : cases) {
    Decoder d(Side::Host);
    EXPECT_TRUE(d.AwaitingHello());
    d.Feed(c.line + "\r\n\\p\r\n");
    auto messages = Drain(d, GameFacts{});
    ASSERT_EQ(messages.size(), 2u) << c.line;
    EXPECT_EQ(messages[0], Message(c.expected));
    EXPECT_EQ(messages[1], Message(msg::Pass{}));
    EXPECT_FALSE(d.AwaitingHello());
  }
}

TEST(ProtocolCodec, EncoderKeepsEveryTextOnOneReadableLine) {
  // A newline inside a chat becomes a space and an over-long text is cut to kMaxLineLength, so
  // each chat still decodes as exactly one message.
  Outcome out = DecodeAll(Side::Client, Encode(msg::Chat{"two\nlines"}) + Encode(msg::Chat{std::string(5000, 'x')}),
                          GameFacts{});
  EXPECT_EQ(out.error, "");
  ASSERT_EQ(out.messages.size(), 2u);
  EXPECT_EQ(out.messages[0], Message(msg::Chat{"two lines"}));
  EXPECT_EQ(out.messages[1], Message(msg::Chat{std::string(kMaxLineLength, 'x')}));
}

}  // namespace
}  // namespace mobrix::net::test
