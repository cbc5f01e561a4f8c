// Laying a found move with the local rack's tiles, as a person drags them:
// for the player aids, and for tools and tests that play the person's seat.
#pragma once

#include <string>

#include "mobrix/engine/candidate.h"
#include "mobrix/engine/game.h"

namespace mobrix {

// The local rack as a search reads it ("A".."Z", "*" for a blank): the
// tiles in slots 1..7 that are on the rack, shown or not, and with
// `withLaidTiles` those laid on the board this turn too (a duplicate
// round's common rack).
std::string LocalRackText(const Game& game, bool withLaidTiles = false);

// Lays the move's tiles from the local rack on the board (blanks get their
// letter). False when a tile is missing or a square refuses it; the tiles
// laid so far then stay on the board, for Cancel to take back.
bool LayCandidate(Game& game, const CandidateMove& move);

}  // namespace mobrix
