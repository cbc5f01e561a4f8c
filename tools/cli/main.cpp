// mobrix-cli: command-line tools for dictionaries, analysis and self-play.
#include <cstring>
#include <iostream>

#include "ai_commands.h"
#include "commands.h"
#include "dict_commands.h"
#include "leave_commands.h"
#include "net_commands.h"
#include "options.h"
#include "storage_commands.h"

namespace mobrix::cli {
namespace {

// The order here is the order of the help listing. main matches a command by its exact name and
// takes the first match.
const Command kCommands[] = {
    {"moves", kMovesUsage, "List every move of a rack on a board, best first, and time the search.", RunMoves},
    {"search-form", kSearchFormUsage, "Store the computer's search form of a dictionary beside it.", RunSearchForm},
    {"selfplay", kSelfPlayUsage, "Play whole games between computer players and check that no tile is lost.", RunSelfPlay},
    {"train-leaves", kTrainLeavesUsage, "Learn the values of the tiles kept after a move from self-play.", RunTrainLeaves},
    {"leave-form", kLeaveFormUsage, "Store the filled leave table of a leave file beside it.", RunLeaveForm},
    {"analyse", kAnalyseUsage, "List the best moves of a rack by equity, with a simulation of the next turns.", RunAnalyse},
    {"host", kHostUsage, "Host a network game; seat 1 is played by the computer, the game starts when the seats are filled. With --resume, a saved network game goes on once its players have joined; each join takes the seat of its name. The running game is saved as \"Saved Games/Online.svd\" beside the configuration folder.", RunHost},
    {"join", kJoinUsage, "Join a network game as a computer player.", RunJoin},
    {"gcg", kGcgUsage, "Write the game record of a saved game in the GCG format.", RunGcg},
    {"build-dict", kBuildDictUsage, "Build a dictionary file from a list of lowercase words.", RunBuildDict},
    {"lookup", kLookupUsage, "Tell of each word whether it is a word, a prefix or neither.", RunLookup},
    {"expand-affixes", kExpandAffixesUsage, "Expand a hunspell dictionary into a word list.", RunExpandAffixes},
};

// Both the long form and the short form ask for help.
bool IsHelp(const char* arg) { return !std::strcmp(arg, "--help") || !std::strcmp(arg, "-h"); }

int Help() {
  std::cout << "Usage: mobrix-cli COMMAND [OPTIONS]\n\nCommands:\n";
  for (const Command& c : kCommands) std::cout << "  " << c.usage << "\n      " << c.summary << "\n";
  std::cout << "  --help\n      Show this help; after a command, that command's usage.\n";
  return 0;
}

// Asked for help, a command prints its usage whatever else it was given.
int Run(const Command& c, int argc, char** argv) {
  // The scan starts at 1 because argv[0] is the command name. A help flag anywhere wins over
  // running the command: "moves --board b --help" prints the usage and returns 0.
  for (int i = 1; i < argc; ++i)
    if (IsHelp(argv[i])) {
      std::cout << "Usage: mobrix-cli " << c.usage << "\n  " << c.summary << "\n";
      return 0;
    }
  // Only CommandError is caught here. Its message and exit code come from the code that threw it.
  try {
    return c.run(argc, argv);
  } catch (const CommandError& e) {
    std::cerr << "mobrix-cli " << c.name << ": " << e.message << "\n";
    return e.exitCode;
  }
}

}  // namespace
}  // namespace mobrix::cli

int main(int argc, char** argv) {
  using namespace mobrix::cli;
  // No command, --help, -h or "help" prints the whole list and exits with 0.
  if (argc < 2 || IsHelp(argv[1]) || !std::strcmp(argv[1], "help")) return Help();
  for (const Command& c : kCommands)
    if (!std::strcmp(argv[1], c.name)) return Run(c, argc - 1, argv + 1);
  std::cerr << "mobrix-cli: unknown command '" << argv[1] << "' (see mobrix-cli --help)\n";
  // Exit code 2 is used for an unknown command, as it is for usage errors.
  return 2;
}
