// The commands of the computer player.
#pragma once

namespace mobrix::cli {

// moves --dict FILE.mbd --config FILE.cfg --board FILE --rack LETTERS ...
int RunMoves(int argc, char** argv);
// search-form FILE.mbd OUT.mbs: the stored form of the search's word graph.
int RunSearchForm(int argc, char** argv);
// selfplay --dict FILE.mbd --config FILE.cfg --games N --seed S [--seats 2..4] [--levels L,...]
int RunSelfPlay(int argc, char** argv);

}  // namespace mobrix::cli
