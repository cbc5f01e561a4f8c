// The commands of the computer player.
#pragma once

namespace mobrix::cli {

inline constexpr const char kMovesUsage[] =
    "moves --dict FILE.mbd --config FILE.cfg --board FILE --rack LETTERS [--max-letters N] [--limit K] "
    "[--repeat N] [--reference] [--convert] [--timings]";
inline constexpr const char kSearchFormUsage[] = "search-form FILE.mbd OUT.mbs";
inline constexpr const char kSelfPlayUsage[] =
    "selfplay --dict FILE.mbd --config FILE.cfg --games N --seed S [--seats 2..4] [--levels 10,10,...] [--duplicate] [--save-dir DIR]";

int RunMoves(int argc, char** argv);
// search-form FILE.mbd OUT.mbs: the stored form of the search's word graph.
int RunSearchForm(int argc, char** argv);
int RunSelfPlay(int argc, char** argv);

}  // namespace mobrix::cli
