// The byte layout of saved games: little-endian fixed fields, optional
// blocks by mode, then 8-byte bag entries to the end of the file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "mobrix/storage/saved_game.h"

namespace mobrix {

namespace {

// Appends fields to `bytes`, multi-byte values low byte first. A flag takes one byte, 0 or 1.
class Writer {
 public:
  std::vector<std::uint8_t> bytes;
  void U8(std::uint8_t v) { bytes.push_back(v); }
  void Flag(bool v) { U8(v ? 1 : 0); }
  // The cast keeps the two's complement bits, so -1 becomes FF FF FF FF. That is the layout marker
  // written first.
  void I32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void U16(std::uint16_t v) { U8(static_cast<std::uint8_t>(v)), U8(static_cast<std::uint8_t>(v >> 8)); }
  // Copies the double's bit pattern unchanged into an integer, then writes it low byte first.
  void F64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  template <std::size_t N>
  void Bytes(const std::array<std::uint8_t, N>& a) { bytes.insert(bytes.end(), a.begin(), a.end()); }
  // Two bytes per slot (code, then presence), so 14 bytes for a rack of 7.
  void Rack(const SavedRack& rack) {
    for (const RackSlot& s : rack) U8(s.Code), Flag(s.Present);
  }
};

// Reads fields in order; the first failure is kept and every later read
// returns zeros, so that the decoder reads straight through and reports
// the first fault.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
  std::string error;
  std::size_t Offset() const { return at_; }
  std::size_t Left() const { return in_.size() - at_; }
  // Only the first message is kept. It returns false so that a caller can return it directly.
  bool Fail(const std::string& what) {
    if (error.empty()) error = what;
    return false;
  }
  // Once an error is set, nothing more is consumed and the offset stays at the fault. `p` points
  // into the input span, not a copy.
  bool Take(std::size_t n, const char* field, const std::uint8_t*& p) {
    if (!error.empty()) return false;
    if (Left() < n)
      return Fail("the file ends early, at byte " + std::to_string(in_.size()) + ", in " + field);
    p = in_.data() + at_;
    at_ += n;
    return true;
  }
  std::uint8_t U8(const char* field) {
    const std::uint8_t* p;
    return Take(1, field, p) ? p[0] : 0;
  }
  // A byte above 1 records an error, and the value reads as false.
  bool Flag(const char* field) {
    std::uint8_t v = U8(field);
    if (v > 1) Fail(std::string(field) + " is " + std::to_string(v) + ", not 0 or 1");
    return v == 1;
  }
  std::int32_t I32(const char* field) {
    const std::uint8_t* p;
    if (!Take(4, field, p)) return 0;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
  }
  std::uint16_t U16(const char* field) {
    const std::uint8_t* p;
    return Take(2, field, p) ? static_cast<std::uint16_t>(p[0] | (p[1] << 8)) : 0;
  }
  double F64(const char* field) {
    const std::uint8_t* p;
    if (!Take(8, field, p)) return 0;
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
  }
  template <std::size_t N>
  void Bytes(std::array<std::uint8_t, N>& a, const char* field) {
    const std::uint8_t* p;
    if (Take(N, field, p)) std::memcpy(a.data(), p, N);
  }
  // The code is checked even in an empty slot. Any code above kBlankCode fails the file.
  void Rack(SavedRack& rack, const char* field) {
    for (RackSlot& s : rack) {
      s.Code = U8(field);
      s.Present = Flag(field);
      if (s.Code > kBlankCode) Fail(std::string(field) + " holds tile code " + std::to_string(s.Code));
    }
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
};

// The characters allowed in a computer's rack text: capital letters, and '*' for a blank.
bool IsRackLetter(char c) { return (c >= 'A' && c <= 'Z') || c == '*'; }

// The name is converted to Latin-1 first, so the cut falls on whole characters. It is then padded
// with zeros to 20 bytes. A name of exactly 20 bytes has no terminating zero.
void WriteName(Writer& w, const std::string& utf8) {
  std::string name = Utf8ToLatin1(utf8).substr(0, kSavedNameBytes);
  for (std::size_t i = 0; i < kSavedNameBytes; ++i) w.U8(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
}

// Reads up to the first zero or all 20 bytes, which covers the unterminated full-length name.
std::string ReadName(Reader& r) {
  const std::uint8_t* p;
  if (!r.Take(kSavedNameBytes, "a seat's name", p)) return {};
  std::size_t n = 0;
  while (n < kSavedNameBytes && p[n] != 0) ++n;
  return Latin1ToUtf8(std::string(reinterpret_cast<const char*>(p), n));
}

// What the fixed part says must hold, once it has been read.
void CheckHead(Reader& r, const SavedGame& g) {
  // A NaN or infinite start time is refused.
  if (!std::isfinite(g.GameStartTime)) r.Fail("the start time is not a number");
  if (g.MaxLettersPerMove < 2 || g.MaxLettersPerMove > 7)
    r.Fail("the most tiles per move is " + std::to_string(g.MaxLettersPerMove) + ", not 2 to 7");
  // PlayerCount bounds later loops over the 5-entry seat arrays. This check must come before they
  // run.
  if (g.PlayerCount < 1 || g.PlayerCount > 4)
    r.Fail("the number of players is " + std::to_string(g.PlayerCount) + ", not 1 to 4");
}

void CheckSettings(Reader& r, const SavedGame& g) {
  for (int i = 0; i < 4; ++i) {
    if (g.ComputerLevels[i] > 9) r.Fail("a computer level index is " + std::to_string(g.ComputerLevels[i]));
    if (g.AdvancedStrategy[i] > 1) r.Fail("a strategy flag is " + std::to_string(g.AdvancedStrategy[i]));
  }
  if (!Board::Inside(g.StartColumn, g.StartRow)) r.Fail("the start square is off the board");
  // This relies on PlayerCount already having been checked against 1..4.
  if (g.CurrentSeat < 1 || g.CurrentSeat > g.PlayerCount)
    r.Fail("the seat to play is " + std::to_string(g.CurrentSeat) + " of " + std::to_string(g.PlayerCount));
}

// Every occupied square must be fixed: tiles of an unplayed move belong on the rack in the file.
void ReadBoard(Reader& r, SavedGame& g) {
  const std::uint8_t* p;
  if (!r.Take(kBoardBytes, "the board", p)) return;
  g.board = Board::Deserialize(std::span<const std::uint8_t, kBoardBytes>(p, kBoardBytes));
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      const BoardCell& c = g.board.At(x, y);
      if (!Board::IsSaneCell(c) || (c.Occupied && !c.Fixed))
        r.Fail("the board square at column " + std::to_string(x) + ", row " + std::to_string(y) +
               " is not a valid square");
    }
}

// After the rack, the rest of the file is the bag, in 8-byte entries: a code, three padding bytes,
// then a 4-byte key. For example, 100 tiles take exactly 800 bytes.
void ReadBag(Reader& r, SavedGame& g) {
  if (!r.error.empty()) return;
  if (r.Left() % 8 != 0) {
    r.Fail("the file ends early, inside the last tile of the bag");
    return;
  }
  g.Bag.clear();
  g.Bag.reserve(r.Left() / 8);
  while (r.Left() > 0 && r.error.empty()) {
    BagEntry e;
    e.Code = r.U8("the bag");
    r.U8("the bag"), r.U8("the bag"), r.U8("the bag");
    e.Key = r.I32("the bag");
    if (e.Code > kBlankCode) r.Fail("the bag holds tile code " + std::to_string(e.Code));
    g.Bag.push_back(e);
  }
  // The letter counts must add up to the bag's size. If they sum to 102, the bag needs 102
  // entries.
  int total = std::accumulate(g.LetterCount.begin(), g.LetterCount.end(), 0);
  if (total != static_cast<int>(g.Bag.size()))
    r.Fail("the bag holds " + std::to_string(g.Bag.size()) + " tiles where the letter counts make " +
           std::to_string(total));
  // BagLeft is size minus TilesDrawn, so this keeps it between 0 and the bag's size.
  if (g.TilesDrawn < 0 || g.TilesDrawn > static_cast<int>(g.Bag.size()))
    r.Fail("the tiles drawn are " + std::to_string(g.TilesDrawn) + " of a bag of " + std::to_string(g.Bag.size()));
}

// Code 0 gives "tiles of A"; codes run alphabetically up to the blank.
std::string TileName(int code) {
  return code == kBlankCode ? std::string("blanks") : std::string("tiles of ") + static_cast<char>('A' + code);
}

// Each tile of the rules is somewhere, once: a file with a rack letter
// changed by hand would otherwise load a bag that no longer fits the rules.
void CheckTileCounts(Reader& r, const SavedGame& g) {
  // Counts are only trusted once the board, racks and bag have decoded without error. The loop
  // reports only the first tile code whose total differs.
  if (!r.error.empty()) return;
  SavedTileCounts inPlay = TilesInPlay(g), inBag = TilesInBag(g);
  for (int code = 0; code <= kBlankCode; ++code) {
    int found = inPlay[code] + inBag[code];
    if (found == g.LetterCount[code]) continue;
    r.Fail("the game holds " + std::to_string(found) + " " + TileName(code) + " (" + std::to_string(inPlay[code]) +
           " on the board and the racks, " + std::to_string(inBag[code]) + " in the bag) where its letter counts have " +
           std::to_string(g.LetterCount[code]));
    return;
  }
}

void CountRack(const SavedRack& rack, SavedTileCounts& counts) {
  for (const RackSlot& s : rack)
    if (s.Present && s.Code <= kBlankCode) ++counts[s.Code];
}

}  // namespace

// Only lowercase shown letters on the board count. A tile worth 0 counts as a blank unless its
// letter is itself worth 0. For example, 'e' valued 0 where e scores 1 is a blank.
SavedTileCounts TilesInPlay(const SavedGame& g) {
  SavedTileCounts counts{};
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      const BoardCell& c = g.board.At(x, y);
      if (!c.Occupied || c.IsWall() || c.Shown < 'a' || c.Shown > 'z') continue;
      const int letter = c.Shown - 'a';
      ++counts[c.Value == 0 && g.LetterValue[letter] != 0 ? kBlankCode : letter];
    }
  CountRack(g.LocalRack, counts);
  // In duplicate games, every seat plays the local rack, so it is counted once.
  if (g.DuplicateMode) return counts;
  for (int s = 2; s <= g.PlayerCount && s <= 4; ++s) {
    if (g.HasSeatRacks()) CountRack(g.SeatRacks[s], counts);
    if (g.HasRackTexts())
      for (char c : g.RackText[s]) ++counts[c == '*' ? kBlankCode : c - 'A'];
  }
  return counts;
}

SavedTileCounts TilesInBag(const SavedGame& g) {
  SavedTileCounts counts{};
  // A negative TilesDrawn counts the whole bag rather than indexing before it.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, g.TilesDrawn)); i < g.Bag.size(); ++i)
    if (g.Bag[i].Code <= kBlankCode) ++counts[g.Bag[i].Code];
  return counts;
}

std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& g) {
  Writer w;
  // The four 0xFF bytes mark the current layout. Without them, the decoder reads the older one.
  w.I32(-1);
  w.Flag(g.JokerExchangeRule);
  w.F64(g.GameStartTime);
  w.I32(g.TournamentNumber);
  w.Flag(g.ClockOn);
  for (int s = 1; s <= 4; ++s) w.I32(g.SeatClocks[s]);
  w.I32(g.ClockTimeMs);
  w.I32(g.ClockRemainingMs);
  w.Flag(g.WholeGameClock);
  w.U8(g.MaxLettersPerMove);
  w.Flag(g.PassAllowed);
  w.Flag(g.SuggestionAllowed);
  w.I32(g.PlayerCount);
  w.Flag(g.GameOver);
  w.Flag(g.OnlineGame);
  // Optional fields follow their flags. The decoder must read the flags in this same order to know
  // which fields are present.
  if (g.OnlineGame) w.Flag(g.AlwaysPlayComputerWord);
  w.Flag(g.DuplicateMode);
  if (g.DuplicateMode) w.I32(g.MaxTotal), w.Flag(g.DuplicateDrawRules);
  // Seats 2..PlayerCount each get a 14-byte rack. Seat 1's is LocalRack, written later.
  if (g.HasSeatRacks())
    for (int s = 2; s <= g.PlayerCount; ++s) w.Rack(g.SeatRacks[s]);
  w.Bytes(g.LetterCount);
  w.Bytes(g.ComputerLevels);
  w.Bytes(g.AdvancedStrategy);
  w.U8(g.StartColumn), w.U8(g.StartRow);
  for (std::int32_t b : g.LengthBonus) w.I32(b);
  w.I32(g.TilesDrawn);
  w.U8(g.CurrentSeat);
  for (int s = 1; s <= g.PlayerCount; ++s) WriteName(w, g.Names[s]), w.I32(g.Scores[s]);
  if (g.HasRackTexts())
    for (int s = 2; s <= g.PlayerCount; ++s) {
      // At most 7 letters, written as a length byte followed by the letters.
      std::string rack = g.RackText[s].substr(0, 7);
      w.U8(static_cast<std::uint8_t>(rack.size()));
      for (char c : rack) w.U8(static_cast<std::uint8_t>(c));
    }
  w.U16(g.MovesPlayed);
  w.Bytes(g.PremiumMultiplier);
  w.Bytes(g.LetterValue);
  std::array<std::uint8_t, kBoardBytes> board;
  g.board.Serialize(board);
  w.Bytes(board);
  w.Rack(g.LocalRack);
  for (const BagEntry& e : g.Bag) {
    w.U8(e.Code), w.U8(0), w.U8(0), w.U8(0);
    w.I32(e.Key);
  }
  return std::move(w.bytes);
}

std::string DecodeSavedGame(std::span<const std::uint8_t> bytes, SavedGame& g) {
  // Resetting first lets fields absent from the file keep their defaults. For example,
  // JokerExchangeRule stays false in the older layout.
  g = SavedGame{};
  Reader r(bytes);
  // The older layout has no marker and begins with the start time.
  g.CurrentLayout = bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xFF && bytes[2] == 0xFF && bytes[3] == 0xFF;
  if (g.CurrentLayout) {
    // The marker's value is not kept. Reading it only moves past it.
    r.I32("the format marker");
    g.JokerExchangeRule = r.Flag("the joker exchange rule");
  }
  g.GameStartTime = r.F64("the start time");
  g.TournamentNumber = r.I32("the tournament number");
  g.ClockOn = r.Flag("the clock switch");
  for (int s = 1; s <= 4; ++s) g.SeatClocks[s] = r.I32("the seats' clocks");
  g.ClockTimeMs = r.I32("the clock time");
  g.ClockRemainingMs = r.I32("the time left");
  g.WholeGameClock = r.Flag("the whole-game clock switch");
  g.MaxLettersPerMove = r.U8("the most tiles per move");
  g.PassAllowed = r.Flag("the pass switch");
  g.SuggestionAllowed = r.Flag("the suggestion switch");
  g.PlayerCount = r.I32("the number of players");
  // Must run before any loop that uses PlayerCount as a bound.
  CheckHead(r, g);
  g.GameOver = r.Flag("the game-over flag");
  g.OnlineGame = r.Flag("the online flag");
  if (g.OnlineGame) g.AlwaysPlayComputerWord = r.Flag("the computer word switch");
  g.DuplicateMode = r.Flag("the duplicate flag");
  if (g.DuplicateMode) {
    g.MaxTotal = r.I32("the duplicate maximum");
    g.DuplicateDrawRules = r.Flag("the draw rules switch");
  }
  // The error test skips this loop when PlayerCount was out of range, which would otherwise index
  // past SeatRacks.
  if (g.HasSeatRacks() && r.error.empty())
    for (int s = 2; s <= g.PlayerCount; ++s) r.Rack(g.SeatRacks[s], "the seats' racks");
  r.Bytes(g.LetterCount, "the letter counts");
  r.Bytes(g.ComputerLevels, "the computer levels");
  r.Bytes(g.AdvancedStrategy, "the strategy flags");
  g.StartColumn = r.U8("the start square");
  g.StartRow = r.U8("the start square");
  for (std::int32_t& b : g.LengthBonus) b = r.I32("the length bonuses");
  g.TilesDrawn = r.I32("the tiles drawn");
  g.CurrentSeat = r.U8("the seat to play");
  CheckSettings(r, g);
  // Stops at the first failure, so a bad PlayerCount never indexes Names or Scores.
  for (int s = 1; s <= g.PlayerCount && r.error.empty(); ++s) {
    g.Names[s] = ReadName(r);
    g.Scores[s] = r.I32("a seat's score");
  }
  if (g.HasRackTexts())
    for (int s = 2; s <= g.PlayerCount && r.error.empty(); ++s) {
      std::uint8_t length = r.U8("a computer's rack");
      // A length above 7 fails. The loop then stops because the error is set.
      if (length > 7) r.Fail("a computer's rack holds " + std::to_string(length) + " tiles");
      for (int i = 0; i < length && r.error.empty(); ++i) {
        char c = static_cast<char>(r.U8("a computer's rack"));
        if (r.error.empty() && !IsRackLetter(c)) r.Fail("a computer's rack holds a character other than A to Z and *");
        g.RackText[s] += c;
      }
    }
  g.MovesPlayed = r.U16("the moves played");
  r.Bytes(g.PremiumMultiplier, "the premium multipliers");
  r.Bytes(g.LetterValue, "the letter values");
  // The board, the rack and then the bag come last, in this order. The bag takes every remaining
  // byte.
  ReadBoard(r, g);
  r.Rack(g.LocalRack, "the rack");
  ReadBag(r, g);
  // Run last, because it needs the board, every rack and the bag.
  CheckTileCounts(r, g);
  return r.error;
}

// Bytes below 0x80 are copied as they are. Others become two bytes: 0xE9 gives C3 A9.
std::string Latin1ToUtf8(const std::string& latin1) {
  std::string out;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToLatin1(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the number of continuation bytes, from 0 to 3. Any other lead byte is
    // -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A bad lead byte, or a sequence running past the end, gives one '?' and moves on by a single
    // byte. For extra 0, the right side is size + 1, so plain ASCII never takes this branch.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size() + (extra == 0)) {
      out += '?';
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for 1 extra byte, 0x0F for 2, 0x07 for 3.
    // For C3 A9, this is (0x03 << 6) | 0x29 = 0xE9.
    std::uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    // Characters above 0xFF have no Latin-1 byte and become '?'.
    out += code <= 0xFF ? static_cast<char>(code) : '?';
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace mobrix
