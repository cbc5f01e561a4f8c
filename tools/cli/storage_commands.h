// The saved game commands of mobrix-cli.
#pragma once

#include <string>

#include "mobrix/engine/game.h"

namespace mobrix::cli {

// mobrix-cli gcg FILE.svd: the game record of a saved game on standard output.
inline constexpr const char kGcgUsage[] = "gcg FILE.svd";
int RunGcg(int argc, char** argv);

// Saves a finished self-play game as DIR/game<number>.svd with its move
// list and its game record (.gcg) beside it; false, with a line on
// standard error, when it cannot.
bool SaveFinishedGame(Game& game, const std::string& dir, int number);

}  // namespace mobrix::cli
