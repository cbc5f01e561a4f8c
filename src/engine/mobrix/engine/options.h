// The choices that shape the next game; kept until the program closes.
#pragma once

#include <array>
#include <cstdint>

namespace mobrix {

// The expert computer player's place in the level choices, above level 10.
constexpr int kExpertLevelNumber = 11;

struct GameOptions {
  bool OnlineGame = false;
  // Seats 2, 3, 4 at indexes 2..4 (0 and 1 unused); level = 10 - index.
  std::array<std::uint8_t, 6> ComputerLevelIndex{};
  std::array<bool, 6> AdvancedStrategy{};
  // Seats played by the expert, above level 10 (their level index stays 0,
  // so a saved game reads back as level 10 where the expert is unknown),
  // and how long it may think over a move (0: equity alone).
  std::array<bool, 6> Expert{};
  std::int32_t ExpertThinkMs = 0;
  bool ClockOn = false;
  std::int32_t ClockTimeMs = 0;
  std::int32_t ClockRemainingMs = 0;
  bool WholeGameClock = false;
  bool DuplicateMode = false;
  bool BlitzMode = false;
  bool DemoMode = false;
  bool SoloGame = false;
  bool PassAllowed = true;
  bool SuggestionAllowed = false;
  std::uint8_t MaxLettersPerMove = 7;
  bool DuplicateDrawRules = false;
  bool ComputerThinksAfterHuman = false;
  bool AlwaysPlayComputerWord = false;
  bool AcceptSpectators = true;
  bool JokerExchangeRule = false;
  bool RandomWalls = false;
  bool TournamentChosen = false;
  std::int32_t TournamentNumber = 0;
  bool LiveTimersActive = false;
};

}  // namespace mobrix
