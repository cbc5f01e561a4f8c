// The board files of mobrix-cli: 15 lines of 15 squares, '.' for an empty
// square, '#' for a wall, an uppercase letter for a tile and a lowercase
// one for a blank standing for that letter.
#pragma once

#include <string>
#include <vector>

#include "mobrix/engine/board.h"
#include "mobrix/engine/rules.h"

namespace mobrix::cli {

// The 15 lines of the text of a board file named `name`; a CommandError
// says what is wrong with one that is not such a board.
std::vector<std::string> ParseBoardLines(const std::string& text, const std::string& name);
std::vector<std::string> ReadBoardLines(const std::string& path);

// The board of those lines on the configuration's layout; a tile on one of
// its walls is refused.
Board MakeBoard(const std::vector<std::string>& lines, const RuleSetFile& config, const std::string& name);

}  // namespace mobrix::cli
