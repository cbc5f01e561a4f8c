// The commands of the computer player.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board_file.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/candidate.h"

namespace mobrix::cli {

inline constexpr const char kMovesUsage[] =
    "moves --dict FILE.mbd --config FILE.cfg --board FILE --rack LETTERS [--max-letters N] [--limit K] "
    "[--repeat N] [--reference] [--convert] [--timings]";
inline constexpr const char kSearchFormUsage[] = "search-form FILE.mbd OUT.mbs";
inline constexpr const char kSelfPlayUsage[] =
    "selfplay --dict FILE.mbd --config FILE.cfg --games N --seed S [--seats 2..4] [--levels 10,expert,...] [--duplicate] [--save-dir DIR] "
    "[--leaves FILE] [--think-ms N]";

int RunMoves(int argc, char** argv);

// "A".."Z" (or lowercase) and "?" or "*" for a blank, at most seven, as a
// rack text; a CommandError otherwise.
std::string RackText(const std::string& rack);
// The whole main word: rack tiles in uppercase, blanks in lowercase, board
// tiles as the board file shows them; and the square where it begins.
std::pair<std::string, std::string> MainWord(const CandidateMove& m, const Board& board,
                                             const std::vector<std::string>& lines);
// search-form FILE.mbd OUT.mbs: the stored form of the search's word graph.
int RunSearchForm(int argc, char** argv);
int RunSelfPlay(int argc, char** argv);

}  // namespace mobrix::cli
