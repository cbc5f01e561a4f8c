// The history of a game's moves, kept in a small text file beside its
// saved game ("NAME.hst"): the ".svd" layout has no room for it. One line
// per record; a history that is missing, damaged or from another game is
// left out and the game loads without it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "mobrix/engine/history.h"
#include "mobrix/storage/saved_game.h"

namespace mobrix {

// The same path with the extension ".hst".
std::filesystem::path HistoryPath(const std::filesystem::path& saved);

std::string HistoryText(const MoveHistory& history);

// Reads a whole history into `out` when every line is sound and it fits
// the saved game (seats within its player count, each seat's last total
// equal to its saved score); otherwise returns what is wrong and leaves
// `out` empty.
std::string ParseHistory(std::string_view text, const SavedGame& game, MoveHistory& out);

enum class HistoryLoad { Kept, Missing, LeftOut };

// The history beside `saved`, read and checked against `game`. `why` says
// why a history that exists was left out.
HistoryLoad ReadHistoryFile(const std::filesystem::path& saved, const SavedGame& game, MoveHistory& out,
                            std::string& why);

}  // namespace mobrix
