// The binary blocks that follow some protocol lines: fixed little-endian
// layouts shared by every table, so their sizes are part of the wire format.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "mobrix/engine/board.h"
#include "mobrix/engine/candidate.h"
#include "mobrix/engine/tiles.h"

namespace mobrix::net {

// Facts of the game in progress that a reader needs to size or check a
// block. The caller keeps them current between messages.
struct GameFacts {
  bool WholeGameClock = false;  // a played move carries the mover's clock
  std::int32_t BagSize = 0;     // entries in the bag: bounds bag indexes and TilesDrawn
};

constexpr std::size_t kRackBlockBytes = 14;
constexpr std::size_t kTilePlacementBytes = 12;
constexpr std::size_t kMoveBlockBytes = 7 * kTilePlacementBytes;  // 84
constexpr std::size_t kClockValueBytes = 4;
constexpr std::size_t kAllClocksBytes = 16;
constexpr std::size_t kBlankSwapBytes = 16;
constexpr std::size_t kBagSwapRecordBytes = 8;
constexpr std::size_t kBagEntryBytes = 8;
constexpr std::size_t kWordBytes = 15;
constexpr std::size_t kSeatResultBytes = 108;
constexpr std::size_t kRoundStateBytes = 4 + 2 + 1 + kRackBlockBytes + 4 * kSeatResultBytes;  // 453
constexpr std::size_t kComputerMoveBytes = 28;
constexpr std::size_t kDuplicateEntryBytes = 107;
constexpr std::size_t kPlayedMoveBytes = kMoveBlockBytes + 4 + 2 + 1 + kRackBlockBytes;  // 105, +4 with the clock
constexpr std::size_t kSetupBlockBytes = 2806;
constexpr std::size_t kDuplicateSetupBlockBytes = 2810;
constexpr std::size_t kDealBytes = 7;
// The most tiles a rule set can put in the bag: 27 letter codes of up to 255 tiles.
constexpr std::int32_t kMaxBagEntries = 27 * 255;
// A rack holds at most seven tiles worth at most 255 points each.
constexpr std::int32_t kMaxRackValue = 7 * 255;

struct RackPlace {
  std::uint8_t Code = 0;  // tile code 0..26
  bool Present = false;   // a tile stands on this place
  bool operator==(const RackPlace&) const = default;
};
// Rack places 1..7 at indexes 0..6.
using RackBlock = std::array<RackPlace, 7>;

// One rack tile by its window position: on the board when 45 < Top < 440.
struct TilePlacement {
  std::int32_t Top = kRackTop;
  std::int32_t Left = 0;
  std::uint8_t Code = 0;  // the letter; for a blank, the letter it stands for
  bool Blank = false;
  bool operator==(const TilePlacement&) const = default;

  static TilePlacement OnSquare(int column, int row, std::uint8_t code, bool blank);
  bool OnBoard() const { return Top > 45 && Top < 440; }
  // The square of a tile on the board (exact positions only; see the checks).
  int Column() const { return Left / 24; }
  int Row() const { return (Top - 65) / 24 + 1; }
};
// Rack places 1..7 at indexes 0..6.
using MoveBlock = std::array<TilePlacement, 7>;

using ClockValue = std::int32_t;             // milliseconds left
using AllClocks = std::array<std::int32_t, 4>;  // seats 1..4

// A real tile laid on a blank of the same letter, which goes back to the rack.
struct BlankSwapBlock {
  std::uint8_t Code = 0;  // letter code of the real tile, 0..25
  std::int32_t X = 0;     // pixel position inside the board picture
  std::int32_t Y = 0;
  std::uint8_t Seat = 1;
  bool operator==(const BlankSwapBlock&) const = default;

  static BlankSwapBlock AtSquare(int column, int row, std::uint8_t code, std::uint8_t seat);
  // Rounded to the nearest square; may lie off the board for a bad block.
  std::int64_t Column() const { return (std::int64_t{X} + 12) / 24; }
  std::int64_t Row() const { return (std::int64_t{Y} + 12) / 24; }
};

// The bag entry at Index now holds Code.
struct BagSwapRecord {
  std::int32_t Index = 0;
  std::uint8_t Code = 0;
  bool operator==(const BagSwapRecord&) const = default;
};

// A seat's move of a duplicate round. Word "---" with score 0 is no move.
struct SeatResult {
  MoveBlock Move{};
  std::int32_t Score = 0;
  std::string Word;  // at most 15 letters
  std::uint8_t Column = 0, Row = 0;  // 1..15, 0 for no move
  std::uint8_t Direction = 0;        // 0 across, 1 down
  bool operator==(const SeatResult&) const = default;
};
using SeatResults = std::array<SeatResult, 4>;  // seats 1..4

struct RoundState {
  std::int32_t TilesDrawn = 0;
  std::uint16_t MovesPlayed = 0;
  bool GameOver = false;
  RackBlock Rack{};  // the duplicate rack
  SeatResults Results{};
  bool operator==(const RoundState&) const = default;
};

// The 107 bytes of "\H": a client's entry for the round.
struct DuplicateEntry {
  std::uint8_t Seat = 1;
  SeatResult Result;
  bool operator==(const DuplicateEntry&) const = default;
};

// The block of "\G": a client's move of a standard turn.
struct PlayedMove {
  MoveBlock Move{};
  std::int32_t TilesDrawn = 0;
  std::uint16_t MovesPlayed = 0;
  bool GameOver = false;
  RackBlock Rack{};  // the mover's rack after the draw
  std::optional<ClockValue> Clock;  // present exactly when the whole-game clock is on
  bool operator==(const PlayedMove&) const = default;
};

// The rule set, board, counters and options a host sends at a game's start.
struct SetupBlock {
  bool BlitzMode = false;
  bool PassAllowed = true;
  std::uint8_t MaxLettersPerMove = 7;  // 2..7
  std::array<std::uint8_t, 27> LetterCount{};
  Board board;
  std::array<std::uint8_t, 28> LetterValue{};
  std::array<std::uint8_t, 4> PremiumMultiplier{};
  bool DuplicateMode = false;
  std::array<std::int32_t, 7> LengthBonus{};
  std::uint8_t StartColumn = 8, StartRow = 8;
  std::int32_t TilesDrawn = 0;
  std::uint16_t MovesPlayed = 0;  // written twice on the wire
  bool GameOver = false;
  std::uint8_t CurrentSeat = 1;
  bool JokerExchangeRule = false;
  bool WholeGameClock = false;
  bool AlwaysPlayComputerWord = false;
  std::int32_t MaxTotal = 0;  // travels only in duplicate mode; 0 otherwise
  bool operator==(const SetupBlock&) const = default;

  std::size_t WireSize() const { return DuplicateMode ? kDuplicateSetupBlockBytes : kSetupBlockBytes; }
  std::int32_t TileCount() const;  // sum of LetterCount
};

}  // namespace mobrix::net
