// The host's running save of a network game, "Online.svd", written after
// each move and each duplicate round so that the game can be resumed.
#pragma once

#include <filesystem>
#include <string>

#include "mobrix/engine/game.h"
#include "mobrix/storage/saved_game.h"

namespace mobrix {

// "Saved Games" of the installation when it can be written (a portable
// copy), else the one in the user's folder; made when missing.
std::filesystem::path SavedGamesFolder(const Settings& settings);
// "Online.svd" in that folder.
std::filesystem::path OnlineSavePath(const Settings& settings);

// The game as CaptureGame takes it, but with the tiles of a move being
// laid back on the rack; the game itself is left as it is.
SavedGame CaptureAsPlayed(const Game& game);

// Writes the game, its move list and its history to `path` without
// touching the game: empty, or what went wrong, naming the file.
std::string SaveOnlineGame(const Game& game, const std::filesystem::path& path);

}  // namespace mobrix
