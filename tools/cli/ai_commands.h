// The commands of the computer player.
#pragma once

namespace mobrix::cli {

// moves --dict FILE.mbd --config FILE.cfg --board FILE --rack LETTERS ...
int RunMoves(int argc, char** argv);

}  // namespace mobrix::cli
