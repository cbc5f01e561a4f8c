// mobrix-cli commands that build and query dictionary files.
#pragma once

namespace mobrix::cli {

// build-dict WORDLIST OUT.mbd
int RunBuildDict(int argc, char** argv);
// lookup --dict FILE.mbd WORD...
int RunLookup(int argc, char** argv);
// expand-affixes FILE.dic FILE.aff OUT.txt
int RunExpandAffixes(int argc, char** argv);

}  // namespace mobrix::cli
