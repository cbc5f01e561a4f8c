// The saved game file: every field of one game at one moment, as a value,
// and its exact byte layout. Decoding checks the whole file and either
// returns a sound value or says what is wrong; it never touches a game.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "mobrix/engine/board.h"
#include "mobrix/engine/tiles.h"

namespace mobrix {

// One rack place: a tile code and whether a tile is there.
struct RackSlot {
  std::uint8_t Code = 0;
  bool Present = false;
  bool operator==(const RackSlot&) const = default;
};
using SavedRack = std::array<RackSlot, 7>;

struct SavedGame {
  // False for the older layout, which begins with the start time and has
  // no joker-exchange byte; the current layout is always written.
  bool CurrentLayout = true;
  bool JokerExchangeRule = false;
  double GameStartTime = 0;
  std::int32_t TournamentNumber = 0;
  bool ClockOn = false;
  std::array<std::int32_t, 5> SeatClocks{};  // 1..4
  std::int32_t ClockTimeMs = 0;
  std::int32_t ClockRemainingMs = 0;
  bool WholeGameClock = false;
  std::uint8_t MaxLettersPerMove = 7;
  bool PassAllowed = true;
  bool SuggestionAllowed = false;
  std::int32_t PlayerCount = 1;
  bool GameOver = false;
  bool OnlineGame = false;
  bool AlwaysPlayComputerWord = false;  // stored for online games only
  bool DuplicateMode = false;
  std::int32_t MaxTotal = 0;            // duplicate games only
  bool DuplicateDrawRules = false;      // duplicate games only
  std::array<SavedRack, 5> SeatRacks{};  // 2..PlayerCount, online standard games only
  std::array<std::uint8_t, 27> LetterCount{};
  std::array<std::uint8_t, 4> ComputerLevels{};    // computers 1..3, then the aids
  std::array<std::uint8_t, 4> AdvancedStrategy{};  // the same, 0 or 1
  std::uint8_t StartColumn = 8, StartRow = 8;
  std::array<std::int32_t, 7> LengthBonus{};
  std::int32_t TilesDrawn = 0;
  std::uint8_t CurrentSeat = 1;
  std::array<std::string, 5> Names;    // 1..PlayerCount, UTF-8, at most 20 characters
  std::array<std::int32_t, 5> Scores{};
  std::array<std::string, 5> RackText;  // 2..PlayerCount, local games only: "A".."Z", "*"
  std::uint16_t MovesPlayed = 0;
  std::array<std::uint8_t, 4> PremiumMultiplier{};
  std::array<std::uint8_t, 28> LetterValue{};
  Board board;
  SavedRack LocalRack{};
  TileBag Bag;

  bool HasSeatRacks() const { return OnlineGame && !DuplicateMode; }
  bool HasRackTexts() const { return !OnlineGame; }
  int BagLeft() const { return static_cast<int>(Bag.size()) - TilesDrawn; }
  bool operator==(const SavedGame&) const = default;
};

// Names are stored in 20 bytes of Latin-1.
constexpr std::size_t kSavedNameBytes = 20;

std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& game);

// The whole file checked into `out`. Returns an empty string when the file
// is sound, otherwise what is wrong with it (and `out` is unspecified).
std::string DecodeSavedGame(std::span<const std::uint8_t> bytes, SavedGame& out);

// The tiles of a saved game by tile code (blanks last). In play: on the
// board (a tile worth 0 is a blank, unless its letter is worth 0 too) and
// on the racks the file keeps (the local rack, and the other seats' racks
// outside duplicate games, where every seat plays the local rack). In the
// bag: the entries from TilesDrawn on. Together they make the letter counts.
using SavedTileCounts = std::array<int, 27>;
SavedTileCounts TilesInPlay(const SavedGame& game);
SavedTileCounts TilesInBag(const SavedGame& game);

// Latin-1 bytes of the file <-> UTF-8 text of the game. Characters beyond
// Latin-1 are written as '?'.
std::string Latin1ToUtf8(const std::string& latin1);
std::string Utf8ToLatin1(const std::string& utf8);

}  // namespace mobrix
