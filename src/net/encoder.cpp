/*
 * Encode turns one Message into the exact text lines and binary blocks that the decoders' parse
 * functions expect. MessageWriter is a visitor with one overload per message kind. Each overload
 * writes its code line through Line and then any block through ByteWriter. Both append to the same
 * output string, so the order of calls is the order of bytes.
 */
#include <algorithm>

#include "block_codec.h"
#include "mobrix/net/codec.h"

namespace mobrix::net {
namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }
// Values are clamped to one digit, so a seat of 12 is written as '9' and -1 as '0'.
std::string Digit(int v) { return std::string(1, static_cast<char>('0' + std::clamp(v, 0, 9))); }

class MessageWriter {
 public:
  explicit MessageWriter(std::string& out) : out_(out), w_(out) {}

  void operator()(const msg::Chat& m) { Line(m.Line); }
  void operator()(const msg::Sound& m) { Line("/s " + m.Name); }
  void operator()(const msg::Beep&) { Line("\\Z"); }
  void operator()(const msg::Name& m) { Line("\\n" + Digit(m.Seat) + " " + m.Text); }
  void operator()(const msg::Score& m) { Line("\\S" + Digit(m.Seat) + Num(m.Points)); }
  void operator()(const msg::Pass&) { Line("\\p"); }
  void operator()(const msg::TimeOut&) { Line("\\x"); }
  void operator()(const msg::Clock& m) {
    Line("\\1");
    w_.I32(m.Ms);
  }
  void operator()(const msg::Exchange& m) {
    // At most 7 records are sent so that the count fits the single digit after "\C"; any further
    // records are dropped.
    std::size_t count = std::min<std::size_t>(m.Records.size(), 7);
    Line("\\C" + Digit(static_cast<int>(count)));
    for (std::size_t i = 0; i < count; ++i) Write(w_, m.Records[i]);
    // The sender's rack follows the records only when present.
    if (m.SenderRack) Write(w_, *m.SenderRack);
  }
  void operator()(const msg::BlankSwap& m) {
    Line("\\<");
    Write(w_, m.Swap);
  }
  void operator()(const msg::Out& m) { Line("\\O" + Digit(m.Seat)); }

  // The reader splits at the first backslash, so Name must not contain one, or the rest of it
  // would count as password.
  void operator()(const msg::Hello& m) { Line(m.Name + "\\" + m.Password); }
  void operator()(const msg::Move& m) {
    // The declared size counts the clock bytes only when Played.Clock is set. The host's ParseMove
    // expects them exactly when the game has WholeGameClock, and refuses any other count.
    Line("\\G" + Num(kPlayedMoveBytes + (m.Played.Clock ? kClockValueBytes : 0)));
    Write(w_, m.Played);
    Line(m.Description);
    // The score line is the seat digit followed by the score: for example, "215" for seat 2 and 15
    // points.
    Line(Digit(m.ScoreSeat) + Num(m.Score));
  }
  void operator()(const msg::SeatRackRequest& m) { Line("\\&" + Digit(m.Seat)); }
  void operator()(const msg::EndReport& m) { Line("\\W" + Digit(m.Seat) + Num(m.Points)); }
  void operator()(const msg::Entry& m) {
    Line("\\H" + Num(kDuplicateEntryBytes));
    Write(w_, m.Played);
  }

  void operator()(const msg::GameFull&) { Line("\\;"); }
  void operator()(const msg::BadPassword&) { Line("\\,"); }
  void operator()(const msg::SeatAssigned& m) { Line("\\B" + Num(m.Seat)); }
  void operator()(const msg::Spectator& m) { Line("\\sp" + Num(m.MaxTotal)); }
  void operator()(const msg::Deal& m) {
    // Gives "\L43" for 4 players and seat 3; the dealt codes follow as raw bytes.
    Line("\\L" + Digit(m.PlayerCount) + Num(m.Seat));
    for (auto code : m.Codes) w_.U8(code);
  }
  void operator()(const msg::Dictionary& m) { Line("\\%" + m.Path); }
  void operator()(const msg::Setup& m) {
    Line("\\v");
    Write(w_, m.Block);
  }
  void operator()(const msg::Bag& m) {
    Line("\\I" + Num(static_cast<std::int64_t>(m.Entries.size() * kBagEntryBytes)));
    Write(w_, m.Entries);
  }
  void operator()(const msg::ClockSetting& m) { Line("\\T" + Num(m.ClockTimeMs)); }
  void operator()(const msg::SeatRack& m) { RackAndCount("\\*Y", m.Rack, m.PlayerCount); }
  void operator()(const msg::ResumedRack& m) { RackAndCount("\\*Y*", m.Rack, m.PlayerCount); }
  void operator()(const msg::ResumedSeats& m) {
    Line("\\**");
    w_.I32(m.PlayerCount);
  }
  void operator()(const msg::ResumedClocks& m) {
    Line("\\2");
    for (auto ms : m.Ms) w_.I32(ms);
  }
  void operator()(const msg::Round& m) {
    Line("\\y");
    Write(w_, m.State);
  }
  void operator()(const msg::LaidMove& m) {
    Line("\\J" + Num(kMoveBlockBytes));
    Write(w_, m.Move);
  }
  void operator()(const msg::MoveText& m) { Line("\\M" + m.Text); }
  void operator()(const msg::EntryArrived& m) { Line("\\R" + Digit(m.Seat)); }
  void operator()(const msg::ComputerMove& m) {
    Line("\\[");
    WriteComputerMove(w_, m.Move);
  }
  void operator()(const msg::NextRack& m) {
    Line("\\}");
    Write(w_, m.Rack);
  }
  void operator()(const msg::Redrawn&) { Line("\\@"); }
  void operator()(const msg::RoundLaunched&) { Line("\\="); }
  void operator()(const msg::GameOver&) { Line("\\#"); }

 private:
  // One line: a line feed inside would end it early, and a reader refuses
  // a line longer than kMaxLineLength.
  void Line(std::string text) {
    // Replacing before truncating makes the limit apply to the final text. The CRLF ending is
    // added after it, beyond kMaxLineLength.
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > kMaxLineLength) text.resize(kMaxLineLength);
    out_ += text;
    out_ += "\r\n";
  }
  void RackAndCount(const char* code, const RackBlock& rack, std::int32_t count) {
    Line(code);
    Write(w_, rack);
    w_.I32(count);
  }

  std::string& out_;
  ByteWriter w_;
};

}  // namespace

std::string Encode(const Message& message) {
  std::string out;
  MessageWriter writer(out);
  std::visit(writer, message);
  return out;
}

}  // namespace mobrix::net
