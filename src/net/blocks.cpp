/*
 * Turns each fixed-layout block of the protocol into bytes and back. Every Write emits its fields
 * in one order through ByteWriter, and the matching Read consumes the same fields, padding
 * included, in the same order, so each pair must change together. Reads check each value against
 * the ranges the game allows and throw BadMessage through Refuse on the first value out of range.
 * Some checks need GameFacts, such as bag size or the whole-game clock, or values read earlier in
 * the same block. Seat results are shared by round states and duplicate entries, and setup reading
 * is split into board and counter helpers.
 */
#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <utility>

#include "block_codec.h"
#include "mobrix/engine/state.h"

namespace mobrix::net {
namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }

[[noreturn]] void Refuse(const std::string& what) { throw BadMessage(what); }

// Both bounds are inclusive: seat 5 checked against 1..4 gives the text "seat is 5, not 1..4".
void CheckRange(std::int64_t v, std::int64_t low, std::int64_t high, const std::string& what) {
  if (v < low || v > high) Refuse(what + " is " + Num(v) + ", not " + Num(low) + ".." + Num(high));
}

// Drawing every tile is allowed, so drawn may equal bagSize. Callers pass GameFacts::BagSize, or
// for a setup block the sum of its letter counts.
void CheckTilesDrawn(std::int32_t drawn, std::int32_t bagSize) {
  CheckRange(drawn, 0, bagSize, "TilesDrawn");
}

// Words are letters, or "---" for no move.
void CheckWord(const std::string& word) {
  // An empty word passes because the loop never runs. Only ASCII letters and '-' are accepted.
  for (char c : word) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    if (!ok) Refuse("word " + Quoted(word) + " holds a character other than a letter or -");
  }
}

// The field order must match ReadSeatResultBody. Callers add padding or a seat byte around this
// body, never inside it.
void WriteSeatResultBody(ByteWriter& w, const SeatResult& s) {
  Write(w, s.Move);
  w.I32(s.Score);
  w.Field(s.Word, kWordBytes);
  w.U8(s.Column);
  w.U8(s.Row);
  w.U8(s.Direction);
}

// The word is checked before the position bytes are read, so a bad word is the fault reported.
// Column and row may be 0 here, while blank swaps and computer moves require at least 1.
SeatResult ReadSeatResultBody(ByteReader& r) {
  SeatResult s;
  s.Move = ReadMove(r);
  s.Score = r.I32();
  s.Word = r.Field(kWordBytes);
  CheckWord(s.Word);
  s.Column = r.U8();
  s.Row = r.U8();
  s.Direction = r.U8();
  CheckRange(s.Column, 0, kBoardSize, "word column");
  CheckRange(s.Row, 0, kBoardSize, "word row");
  CheckRange(s.Direction, 0, 1, "word direction");
  return s;
}

}  // namespace

// The narrowing cast runs only after the range check, so the returned byte equals the checked
// seat.
std::uint8_t CheckSeat(std::int64_t seat, const char* what) {
  CheckRange(seat, 1, kMaxSeats, what);
  return static_cast<std::uint8_t>(seat);
}

void CheckLetterCode(std::uint8_t code, int highest, const char* what) {
  CheckRange(code, 0, highest, what);
}

// Column and row go through SquareLeft and SquareTop into the Top and Left coordinates that
// ReadMove later tests for lying on a square.
TilePlacement TilePlacement::OnSquare(int column, int row, std::uint8_t code, bool blank) {
  return TilePlacement{SquareTop(row), SquareLeft(column), code, blank};
}

// Example: column 1, row 1 gives X 16 and Y 17. Column 8, row 8 gives X 184 and Y 185.
BlankSwapBlock BlankSwapBlock::AtSquare(int column, int row, std::uint8_t code, std::uint8_t seat) {
  return BlankSwapBlock{code, 24 * column - 8, 24 * (row - 1) + 17, seat};
}

// Summing from a std::int32_t zero makes std::accumulate add in 32 bits rather than in the element
// type.
std::int32_t SetupBlock::TileCount() const {
  return std::accumulate(LetterCount.begin(), LetterCount.end(), std::int32_t{0});
}

void Write(ByteWriter& w, const RackBlock& rack) {
  for (const auto& place : rack) {
    w.U8(place.Code);
    w.Flag(place.Present);
  }
}

// The rack has a fixed number of places, each read as a code byte and then a presence flag. Place
// numbers in messages are 1-based.
RackBlock ReadRack(ByteReader& r) {
  RackBlock rack;
  for (std::size_t i = 0; i < rack.size(); ++i) {
    rack[i].Code = r.U8();
    CheckRange(rack[i].Code, 0, kBlankCode, "rack place " + Num(i + 1) + ": letter code");
    rack[i].Present = r.Flag("rack presence flag");
  }
  return rack;
}

void Write(ByteWriter& w, const MoveBlock& move) {
  for (const auto& t : move) {
    w.I32(t.Top);
    w.I32(t.Left);
    w.U8(t.Code);
    w.Flag(t.Blank);
    w.Zeros(2);
  }
}

// A tile on the board stands exactly on one square, and no two on the same.
MoveBlock ReadMove(ByteReader& r) {
  // Holds the (column, row) of on-board tiles only. Tiles off the board are never entered, so
  // several of them may share a position.
  MoveBlock move;
  std::set<std::pair<int, int>> squares;
  for (std::size_t i = 0; i < move.size(); ++i) {
    TilePlacement& t = move[i];
    t.Top = r.I32();
    t.Left = r.I32();
    t.Code = r.U8();
    t.Blank = r.Flag("tile blank flag");
    r.Skip(2);
    std::string place = "tile " + Num(i + 1);
    // A tile off the board may carry any code up to kBlankCode, the blank included, and skips the
    // square checks.
    if (!t.OnBoard()) {
      CheckRange(t.Code, 0, kBlankCode, place + ": letter code");
      continue;
    }
    // A code on the board must be below kBlankCode; whether the tile is a blank is carried by the
    // Blank flag.
    CheckRange(t.Code, 0, kBlankCode - 1, place + ": letter code on the board");
    // A square needs Left to be a multiple of 24, Top to be 65 more than a multiple of 24, and the
    // result inside the board. Left 48, Top 89 passes both modulo tests; Left 50 does not.
    bool onSquare = t.Left % 24 == 0 && (t.Top - 65) % 24 == 0 && Board::Inside(t.Column(), t.Row());
    if (!onSquare) Refuse(place + " at left " + Num(t.Left) + ", top " + Num(t.Top) + " is not on a square");
    // emplace reports false when the position is already in the set, which refuses a second tile
    // on that square.
    if (!squares.emplace(t.Column(), t.Row()).second) Refuse(place + " lies on a square already taken by the move");
  }
  return move;
}

void Write(ByteWriter& w, const BlankSwapBlock& s) {
  w.U8(s.Code);
  w.Zeros(3);
  w.I32(s.X);
  w.I32(s.Y);
  w.U8(s.Seat);
  w.Zeros(3);
}

// All fields, padding included, are read before any check. The laid letter must be below
// kBlankCode and the seat within 1..kMaxSeats.
BlankSwapBlock ReadBlankSwap(ByteReader& r) {
  BlankSwapBlock s;
  s.Code = r.U8();
  r.Skip(3);
  s.X = r.I32();
  s.Y = r.I32();
  s.Seat = r.U8();
  r.Skip(3);
  CheckRange(s.Code, 0, kBlankCode - 1, "letter code of the tile laid on the blank");
  CheckRange(s.Column(), 1, kBoardSize, "column of the blank");
  CheckRange(s.Row(), 1, kBoardSize, "row of the blank");
  CheckSeat(s.Seat, "seat");
  return s;
}

void Write(ByteWriter& w, const BagSwapRecord& record) {
  w.I32(record.Index);
  w.U8(record.Code);
  w.Zeros(3);
}

// Index must address an existing bag slot: a bag of 100 accepts 0..99.
BagSwapRecord ReadBagSwap(ByteReader& r, const GameFacts& facts) {
  BagSwapRecord record;
  record.Index = r.I32();
  record.Code = r.U8();
  r.Skip(3);
  CheckRange(record.Index, 0, facts.BagSize - 1, "bag index");
  CheckRange(record.Code, 0, kBlankCode, "letter code put into the bag");
  return record;
}

void Write(ByteWriter& w, const RoundState& s) {
  w.I32(s.TilesDrawn);
  w.U16(s.MovesPlayed);
  w.Flag(s.GameOver);
  Write(w, s.Rack);
  for (const auto& result : s.Results) {
    WriteSeatResultBody(w, result);
    w.Zeros(2);
  }
}

// TilesDrawn is checked against the game's bag size as soon as it is read. Each seat result is
// followed by 2 padding bytes, which the writer emits as zeros.
RoundState ReadRoundState(ByteReader& r, const GameFacts& facts) {
  RoundState s;
  s.TilesDrawn = r.I32();
  CheckTilesDrawn(s.TilesDrawn, facts.BagSize);
  s.MovesPlayed = r.U16();
  s.GameOver = r.Flag("GameOver");
  s.Rack = ReadRack(r);
  for (auto& result : s.Results) {
    result = ReadSeatResultBody(r);
    r.Skip(2);
  }
  return s;
}

void Write(ByteWriter& w, const DuplicateEntry& entry) {
  w.U8(entry.Seat);
  WriteSeatResultBody(w, entry.Result);
}

// The seat byte comes before the result body, and unlike RoundState no padding follows it.
DuplicateEntry ReadDuplicateEntry(ByteReader& r) {
  DuplicateEntry entry;
  entry.Seat = CheckSeat(r.U8(), "seat");
  entry.Result = ReadSeatResultBody(r);
  return entry;
}

// The clock value is written only when present, while ReadPlayedMove reads it only when the game
// has WholeGameClock. Clock must therefore be set in exactly those games for sender and reader to
// agree on the length.
void Write(ByteWriter& w, const PlayedMove& m) {
  Write(w, m.Move);
  w.I32(m.TilesDrawn);
  w.U16(m.MovesPlayed);
  w.Flag(m.GameOver);
  Write(w, m.Rack);
  if (m.Clock) w.I32(*m.Clock);
}

PlayedMove ReadPlayedMove(ByteReader& r, const GameFacts& facts) {
  PlayedMove m;
  m.Move = ReadMove(r);
  m.TilesDrawn = r.I32();
  CheckTilesDrawn(m.TilesDrawn, facts.BagSize);
  m.MovesPlayed = r.U16();
  m.GameOver = r.Flag("GameOver");
  m.Rack = ReadRack(r);
  if (facts.WholeGameClock) m.Clock = r.I32();
  return m;
}

// Bytes 0..3, 15 and 27 are not read, and sent as zero.
void WriteComputerMove(ByteWriter& w, const CandidateMove& m) {
  w.Zeros(4);
  for (char c : m.Letters) w.U8(static_cast<std::uint8_t>(c));
  w.U8(m.Direction);
  w.U8(m.Column);
  w.U8(m.Row);
  w.U8(m.TileCount);
  w.Zeros(1);
  w.I32(m.Score);
  for (auto flag : m.BlankFlags) w.U8(flag);
  w.Zeros(1);
}

// No move has no tiles; a move's tiles are letters that fit on the board
// from its first square on.
CandidateMove ReadComputerMove(ByteReader& r) {
  CandidateMove m;
  r.Skip(4);
  for (char& c : m.Letters) c = static_cast<char>(r.U8());
  m.Direction = r.U8();
  m.Column = r.U8();
  m.Row = r.U8();
  m.TileCount = r.U8();
  r.Skip(1);
  m.Score = r.I32();
  for (auto& flag : m.BlankFlags) flag = r.U8();
  r.Skip(1);
  // Range checks run after the whole block is read. A tile count of 0 returns before letters,
  // column and row are checked, so a no-move may carry any bytes there.
  CheckRange(m.Direction, 0, 1, "computer move direction");
  CheckRange(m.TileCount, 0, 7, "computer move tile count");
  for (std::size_t i = 0; i < m.BlankFlags.size(); ++i) CheckRange(m.BlankFlags[i], 0, 1, "computer move blank flag");
  if (m.TileCount == 0) return m;
  for (int i = 0; i < m.TileCount; ++i) {
    if (m.Letters[i] < 'a' || m.Letters[i] > 'z') Refuse("computer move letter " + Num(i + 1) + " is not a..z");
  }
  CheckRange(m.Column, 1, kBoardSize, "computer move column");
  CheckRange(m.Row, 1, kBoardSize, "computer move row");
  // Direction 0 runs along columns and 1 along rows. Starting at column 10 with 7 tiles, the last
  // square is 16, which is refused when kBoardSize is below 16.
  int last = (m.Direction == 0 ? m.Column : m.Row) + m.TileCount - 1;
  CheckRange(last, 1, kBoardSize, "computer move's last square");
  return m;
}

// The field order must match ReadSetup and ReadCounters. MovesPlayed is written twice, and the
// reader refuses the block unless both copies agree. MaxTotal is appended only in duplicate mode,
// which ParseSetup detects by peeking at the DuplicateMode byte.
void Write(ByteWriter& w, const SetupBlock& s) {
  w.Flag(s.BlitzMode);
  w.Flag(s.PassAllowed);
  w.U8(s.MaxLettersPerMove);
  for (auto n : s.LetterCount) w.U8(n);
  std::array<std::uint8_t, kBoardBytes> board{};
  s.board.Serialize(board);
  for (auto b : board) w.U8(b);
  for (auto v : s.LetterValue) w.U8(v);
  for (auto m : s.PremiumMultiplier) w.U8(m);
  w.Flag(s.DuplicateMode);
  for (auto b : s.LengthBonus) w.I32(b);
  w.U8(s.StartColumn);
  w.U8(s.StartRow);
  w.I32(s.TilesDrawn);
  w.U16(s.MovesPlayed);
  w.Flag(s.GameOver);
  w.U8(s.CurrentSeat);
  w.U16(s.MovesPlayed);
  w.Flag(s.JokerExchangeRule);
  w.Flag(s.WholeGameClock);
  w.Flag(s.AlwaysPlayComputerWord);
  if (s.DuplicateMode) w.I32(s.MaxTotal);
}

namespace {

// The raw bytes are deserialized first. Then every x,y pair from 1 to kBoardSize is tested with
// IsSaneCell, and the first failing pair in x-major order is named.
Board ReadBoard(ByteReader& r) {
  std::array<std::uint8_t, kBoardBytes> bytes{};
  auto raw = r.Take(kBoardBytes);
  std::copy(raw.begin(), raw.end(), bytes.begin());
  Board board = Board::Deserialize(bytes);
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      if (!Board::IsSaneCell(board.At(x, y))) Refuse("board square " + Num(x) + "," + Num(y) + " is not a square of a board");
    }
  }
  return board;
}

// Needs LetterCount already filled, since TilesDrawn is bounded by the sum of the counts rather
// than by GameFacts.
void ReadCounters(ByteReader& r, SetupBlock& s) {
  s.TilesDrawn = r.I32();
  CheckTilesDrawn(s.TilesDrawn, s.TileCount());
  s.MovesPlayed = r.U16();
  s.GameOver = r.Flag("GameOver");
  s.CurrentSeat = CheckSeat(r.U8(), "CurrentSeat");
  if (r.U16() != s.MovesPlayed) Refuse("the two copies of MovesPlayed differ");
}

}  // namespace

// Reads in exactly the Write order. LetterCount must come before ReadCounters, which bounds
// TilesDrawn by its sum. MaxLettersPerMove must be 2..7.
SetupBlock ReadSetup(ByteReader& r) {
  SetupBlock s;
  s.BlitzMode = r.Flag("BlitzMode");
  s.PassAllowed = r.Flag("PassAllowed");
  s.MaxLettersPerMove = r.U8();
  CheckRange(s.MaxLettersPerMove, 2, 7, "MaxLettersPerMove");
  for (auto& n : s.LetterCount) n = r.U8();
  s.board = ReadBoard(r);
  for (auto& v : s.LetterValue) v = r.U8();
  for (auto& m : s.PremiumMultiplier) m = r.U8();
  s.DuplicateMode = r.Flag("DuplicateMode");
  for (auto& b : s.LengthBonus) b = r.I32();
  s.StartColumn = r.U8();
  s.StartRow = r.U8();
  CheckRange(s.StartColumn, 1, kBoardSize, "StartColumn");
  CheckRange(s.StartRow, 1, kBoardSize, "StartRow");
  ReadCounters(r, s);
  s.JokerExchangeRule = r.Flag("JokerExchangeRule");
  s.WholeGameClock = r.Flag("WholeGameClock");
  s.AlwaysPlayComputerWord = r.Flag("AlwaysPlayComputerWord");
  if (s.DuplicateMode) s.MaxTotal = r.I32();
  return s;
}

void Write(ByteWriter& w, const TileBag& bag) {
  for (const auto& entry : bag) {
    w.U8(entry.Code);
    w.Zeros(3);
    w.I32(entry.Key);
  }
}

// The entry count comes from the caller; ParseBag derives it from the line's byte count. Entry
// numbers in messages are 0-based, unlike rack places.
TileBag ReadBag(ByteReader& r, std::size_t entries) {
  TileBag bag(entries);
  for (std::size_t i = 0; i < entries; ++i) {
    bag[i].Code = r.U8();
    r.Skip(3);
    bag[i].Key = r.I32();
    CheckRange(bag[i].Code, 0, kBlankCode, "bag entry " + Num(i) + ": letter code");
  }
  return bag;
}

}  // namespace mobrix::net
