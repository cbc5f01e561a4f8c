// Between the game's records and the saved game value.
#pragma once

#include "mobrix/engine/game.h"
#include "mobrix/storage/saved_game.h"

namespace mobrix {

// The game as it stands, tiles of an unplayed move included where they
// lie: take them back first (SaveGame does).
SavedGame CaptureGame(const Game& game);

// Replaces the game by a checked saved game: records, rack, bag, clocks.
// `replay` deals the first seven tiles of the bag again on an empty board,
// with seat 1's saved score as the score to beat. The move list and the
// history are left to the caller.
void ApplySavedGame(Game& game, const SavedGame& saved, bool replay);

}  // namespace mobrix
