// Challenge files: a game started with a tournament number is written as
// "tourney" + number + ".mbt" in the installation folder, so that others
// play the same bag; each computer takes a given challenge up once.
#pragma once

#include <filesystem>

#include "mobrix/engine/game.h"
#include "mobrix/storage/game_register.h"
#include "mobrix/storage/saved_game.h"

namespace mobrix {

std::filesystem::path ChallengeFilePath(const Settings& settings, std::int32_t tournamentNumber);

// Writes the challenge file of a new tournament game for the engine.
class ChallengeFiles : public ChallengeWriter {
 public:
  void WriteChallengeFile(Game& game) override;
};

enum class ChallengeStep {
  Refused,      // already taken up and still running, or the player said no
  AlreadyOver,  // taken up and finished here: shown again as over
  TakenUp,      // registered now; the load goes on
};

// Names the seats as a challenge has them and asks the register and the
// player. May change `saved` (names, clock), never the game.
ChallengeStep TakeUpChallenge(Game& game, SavedGame& saved, const GameRegister* challenges);

}  // namespace mobrix
