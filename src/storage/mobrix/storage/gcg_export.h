// The game record in the GCG format that analysis programs of this family
// of games read: one #player line per seat, then one line per move, pass,
// exchange and end-of-game rack settlement, from the structured history.
#pragma once

#include <array>
#include <string>

#include "mobrix/engine/game.h"

namespace mobrix {

// Notation of a play's first square: "8G" (row, column letter) across,
// "G8" down.
std::string GcgPosition(int column, int row, bool down);

// Names of seats 1..4 (empty beyond the game's seats), from `firstSeat`.
std::string GcgText(const std::array<std::string, 5>& names, int firstSeat, int playerCount,
                    const MoveHistory& history);
std::string GcgOfGame(const Game& game);

}  // namespace mobrix
