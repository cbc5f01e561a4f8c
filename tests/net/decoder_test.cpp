/*
 * Tests of the Decoder on its own. Feed takes bytes in any pieces, and Next or Drain takes whole
 * messages out, using the GameFacts passed at that moment. The tests cover lines that only look
 * like codes and come out as chat, codes that only one side knows, line endings, messages cut at
 * every byte, how the clock changes a move's size, the longest line that is accepted, and that an
 * error stops all further reading.
 */
#include <gtest/gtest.h>

#include "samples.h"
#include "support.h"

namespace mobrix::net::test {
namespace {

TEST(ProtocolDecoder, LinesThatOnlyBeginLikeACodeAreChat) {
  struct Case {
    Side reader;
    std::string line;
  };
  // Each line starts like a code but does not match its full form, or is meant for the other side,
  // so the whole line comes back unchanged as chat; an empty line is chat too.
  std::vector<Case> cases = {
      {Side::Client, "\\1 is my seat"}, {Side::Client, "\\2x"},     {Side::Client, "\\<<"},
      {Side::Client, "\\,,"},           {Side::Client, "\\;)"},     {Side::Host, "\\1 hello"},
      {Side::Host, "\\<3"},             {Side::Host, "\\sp12"},     {Side::Host, "\\v"},
      {Side::Host, "\\y"},              {Side::Client, "\\G105"},   {Side::Client, "\\H107"},
      {Side::Client, "\\s"},            {Side::Client, "\\K"},      {Side::Host, "/S applause"},
      {Side::Host, "/sorry"},           {Side::Client, "/s"},       {Side::Client, "/s ../../secret"},
      {Side::Host, "/s ..\\x"},         {Side::Client, "/s a:b"},   {Side::Host, ""},
      {Side::Client, "bob> \\p"},
  };
  for (const Case& c : cases) {
    Outcome out = DecodeAll(c.reader, c.line + "\r\n", SampleFacts(false));
    EXPECT_EQ(out.error, "") << c.line;
    ASSERT_EQ(out.messages.size(), 1u) << c.line;
    EXPECT_EQ(out.messages[0], Message(msg::Chat{c.line})) << c.line;
  }
}

TEST(ProtocolDecoder, EachSideKnowsOnlyItsOwnCodes) {
  // The same line means a message on one side and chat on the other.
  struct Case {
    std::string line;
    Side reader;
  };
  std::vector<Case> cases = {{"\\&3", Side::Host}, {"\\W27", Side::Host},   {"\\B3", Side::Client},
                             {"\\T0", Side::Client}, {"\\#", Side::Client}, {"\\Mtext,", Side::Client}};
  for (const Case& c : cases) {
    Side other = c.reader == Side::Host ? Side::Client : Side::Host;
    Outcome mine = DecodeAll(c.reader, c.line + "\r\n", SampleFacts(false));
    Outcome theirs = DecodeAll(other, c.line + "\r\n", SampleFacts(false));
    ASSERT_EQ(mine.messages.size(), 1u) << c.line;
    EXPECT_FALSE(std::holds_alternative<msg::Chat>(mine.messages[0])) << c.line;
    EXPECT_EQ(theirs.messages.at(0), Message(msg::Chat{c.line}));
  }
}

// Only LF ends a line, and only the one CR right before it is dropped, so "b\r\r\n" keeps one CR
// in its chat text.
TEST(ProtocolDecoder, LinesEndAtLfWithOneCrDropped) {
  Outcome out = DecodeAll(Side::Client, "a\nb\r\r\n\\p\n", GameFacts{});
  ASSERT_EQ(out.messages.size(), 3u);
  EXPECT_EQ(out.messages[0], Message(msg::Chat{"a"}));
  EXPECT_EQ(out.messages[1], Message(msg::Chat{"b\r"}));
  EXPECT_EQ(out.messages[2], Message(msg::Pass{}));
}

// Every message, cut in two at every byte and followed by another, comes
// out whole and leaves the next one in step; so does a stream of them fed
// one byte at a time.
TEST(ProtocolDecoder, MessagesSplitAtAnyByteComeOutWhole) {
  for (bool withClock : {false, true}) {
    GameFacts facts = SampleFacts(withClock);
    std::vector<Sample> samples = Samples(withClock);
    for (const Sample& s : samples) {
      // Hello samples are skipped, since a Hello is read only as a connection's first line.
      if (std::holds_alternative<msg::Hello>(s.message)) continue;
      SCOPED_TRACE(std::string(s.name) + (withClock ? ", whole-game clock" : ""));
      std::string stream = Encode(s.message) + Encode(msg::Pass{});
      std::vector<Message> expected = {s.message, msg::Pass{}};
      // cut runs from 0 up to and including the stream's size, so both an empty first piece and an
      // empty second piece are tried; the Pass that follows shows the decoder stays in step.
      for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        Decoder d = ReadyDecoder(s.reader, facts);
        d.Feed(std::string_view(stream).substr(0, cut));
        std::vector<Message> got = Drain(d, facts);
        d.Feed(std::string_view(stream).substr(cut));
        for (auto& m : Drain(d, facts)) got.push_back(std::move(m));
        ASSERT_EQ(got, expected) << "cut at byte " << cut;
        // No byte is left buffered once both messages are out.
        EXPECT_EQ(d.Pending(), 0u);
      }
    }
    // Next, every sample a side reads is sent as one stream, fed a byte at a time and drained
    // after each byte.
    for (Side side : {Side::Host, Side::Client}) {
      std::vector<Message> expected;
      std::string stream;
      for (const Sample& s : samples) {
        if (s.reader != side || std::holds_alternative<msg::Hello>(s.message)) continue;
        expected.push_back(s.message);
        stream += Encode(s.message);
      }
      Decoder d = ReadyDecoder(side, facts);
      std::vector<Message> got;
      for (char byte : stream) {
        d.Feed(std::string_view(&byte, 1));
        for (auto& m : Drain(d, facts)) got.push_back(std::move(m));
      }
      EXPECT_EQ(got, expected);
    }
  }
}

TEST(ProtocolDecoder, APlayedMoveCarriesTheClockOnlyWithTheWholeGameClock) {
  msg::Move move{SamplePlayed(false), "ann hasplayed,", 3, 20};
  std::string bytes = Encode(move);
  // Read as if the clock were on, the 105-byte move does not fit.
  Outcome out = DecodeAll(Side::Host, bytes, SampleFacts(true));
  // With the clock facts the decoder expects 109 block bytes, four more than the 105 encoded
  // without the clock, so it yields nothing and reports the mismatch.
  EXPECT_TRUE(out.messages.empty());
  EXPECT_NE(out.error.find("byte count 105 where the game expects 109"), std::string::npos) << out.error;
}

TEST(ProtocolDecoder, FactsAreReadWhenTheMessageIsTaken) {
  // The bag arrives first; the exchange after it is bounded by the new size.
  std::string stream = Encode(msg::Bag{SampleBag()}) + Encode(msg::Exchange{{{9, 1}}, std::nullopt});
  Decoder d(Side::Client);
  d.Feed(stream);
  GameFacts facts;
  // The exchange is bounded by the facts given to Next rather than those in force at Feed, so
  // setting BagSize between the two calls is enough.
  auto bag = d.Next(facts);
  ASSERT_TRUE(bag);
  facts.BagSize = static_cast<std::int32_t>(std::get<msg::Bag>(*bag).Entries.size());
  auto exchange = d.Next(facts);
  ASSERT_TRUE(exchange);
  EXPECT_EQ(*exchange, Message(msg::Exchange{{{9, 1}}, std::nullopt}));
}

TEST(ProtocolDecoder, ALineOfTheLongestLengthIsRead) {
  std::string line(kMaxLineLength, 'x');
  // A line of exactly kMaxLineLength characters is still accepted.
  Outcome out = DecodeAll(Side::Host, line + "\r\n", GameFacts{});
  EXPECT_EQ(out.error, "");
  EXPECT_EQ(out.messages.at(0), Message(msg::Chat{line}));
}

TEST(ProtocolDecoder, AfterAnErrorNothingMoreIsRead) {
  Decoder d = ReadyDecoder(Side::Client, GameFacts{});
  d.Feed("\\S9\r\n");
  // The client side rejects \S9 and the error stays set; the pass fed after it is dropped rather
  // than kept pending.
  EXPECT_FALSE(d.Next(GameFacts{}));
  ASSERT_TRUE(d.Error());
  d.Feed("\\p\r\n");
  EXPECT_FALSE(d.Next(GameFacts{}));
  EXPECT_EQ(d.Pending(), 0u);
}

}  // namespace
}  // namespace mobrix::net::test
