// mobrix-cli: command-line tools for dictionaries, analysis and self-play.
#include <cstring>
#include <iostream>

#include "ai_commands.h"
#include "commands.h"
#include "dict_commands.h"
#include "storage_commands.h"

namespace mobrix::cli {
namespace {

const Command kCommands[] = {
    {"moves", "moves --dict FILE.mbd --config FILE.cfg --board FILE --rack LETTERS [--max-letters N] [--limit K] [--repeat N]", "List every move of a rack on a board, best first, and time the search.", RunMoves},
    {"selfplay", "selfplay --dict FILE.mbd --config FILE.cfg --games N --seed S [--seats 2..4] [--levels 10,10,...] [--save-dir DIR]", "Play whole games between computer players and check that no tile is lost.", RunSelfPlay},
    {"gcg", "gcg FILE.svd", "Write the game record of a saved game in the GCG format.", RunGcg},
    {"build-dict", "build-dict WORDLIST OUT.mbd", "Build a dictionary file from a list of lowercase words.", RunBuildDict},
    {"lookup", "lookup --dict FILE.mbd WORD...", "Tell of each word whether it is a word, a prefix or neither.", RunLookup},
    {"expand-affixes", "expand-affixes FILE.dic FILE.aff OUT.txt", "Expand a hunspell dictionary into a word list.", RunExpandAffixes},
    {nullptr, nullptr, nullptr, nullptr},
};

int Help() {
  std::cout << "Usage: mobrix-cli COMMAND [OPTIONS]\n\nCommands:\n";
  for (const Command& c : kCommands)
    if (c.name) std::cout << "  " << c.usage << "\n      " << c.summary << "\n";
  std::cout << "  --help\n      Show this help.\n";
  return 0;
}

}  // namespace
}  // namespace mobrix::cli

int main(int argc, char** argv) {
  using namespace mobrix::cli;
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "help"))
    return Help();
  for (const Command& c : kCommands)
    if (c.name && !std::strcmp(argv[1], c.name)) return c.run(argc - 1, argv + 1);
  std::cerr << "mobrix-cli: unknown command '" << argv[1] << "' (see mobrix-cli --help)\n";
  return 2;
}
