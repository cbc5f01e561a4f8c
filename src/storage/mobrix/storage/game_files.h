// Saving a game to its ".svd" file with the move list beside it, and
// loading one back. A save replaces the old files only once the new ones
// are complete; a load checks the whole file before it changes the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "mobrix/engine/game.h"
#include "mobrix/storage/game_register.h"
#include "mobrix/storage/saved_game.h"

namespace mobrix {

// The same path with the extension ".txt".
std::filesystem::path MoveListPath(const std::filesystem::path& saved);

// Each returns an empty string, or what went wrong, naming the file.
std::string ReadSavedGame(const std::filesystem::path& path, SavedGame& out);
std::string ReadMoveList(const std::filesystem::path& path, std::vector<std::string>& lines, bool& exists);
// Writes the ".svd", its move list and its history of moves: all three
// replace the old files only once every one is complete.
std::string WriteSavedGame(const std::filesystem::path& path, const SavedGame& game,
                           const std::vector<std::string>& moveList, const MoveHistory& history = {});

// Takes back the tiles of an unplayed move and writes the game. A failure
// is shown through the game's view; the files on disk stay as they were.
bool SaveGame(Game& game, const std::filesystem::path& path);

struct LoadOptions {
  // Seats of the game this program hosts; 0 when it hosts none (an online
  // game's file is then refused).
  int hostedSeats = 0;
  // Where challenge files are registered once taken up; none refuses them.
  const GameRegister* challenges = nullptr;
};

// Replaces the game by the one in `path` when the whole file is sound and
// the player agrees; otherwise shows why and leaves the game as it was.
// A path ending in ".mbt" is a challenge file.
bool LoadGame(Game& game, const std::filesystem::path& path, const LoadOptions& options);

// Puts back a game this program saved a moment ago (the temporary save
// around a change of the board pictures): no question asked.
bool ReloadGame(Game& game, const std::filesystem::path& path);

}  // namespace mobrix
