// mobrix-cli train-leaves: the leave values learned from self-play.
#include "leave_commands.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <algorithm>
#include <optional>

#include "ai_commands.h"
#include "options.h"
#include "mobrix/ai/expert.h"
#include "mobrix/ai/leave_form.h"
#include "mobrix/ai/leave_training.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/play_out.h"
#include "mobrix/ai/simulation.h"
#include "mobrix/ai/search_form.h"
#include "mobrix/dictionary/dictionary.h"

namespace mobrix::cli {

// Reads the options and files, runs TrainLeaves and writes its records. Loading errors are
// rethrown as CommandError, so they leave through the command's error path.
int RunTrainLeaves(int argc, char** argv) {
  const Options args(argc, argv,
                     {{"--dict"}, {"--config"}, {"--games"}, {"--out"}, {"--seed"}, {"--policy"}, {"--min-count"}},
                     kTrainLeavesUsage);
  LeaveTraining training;
  const std::string dict = args.InputFile("--dict", "dictionary");
  const std::string config = args.InputFile("--config", "configuration file");
  const std::string out = args.Required("--out");
  training.games = static_cast<int>(args.Number("--games", 1, 10000000, 1));
  training.seed = static_cast<std::uint32_t>(args.Number("--seed", 0, UINT32_MAX, 1));
  training.minCount = static_cast<std::uint32_t>(args.Number("--min-count", 1, 1000000, 3));
  // The policy table lives here, outside the try block, because training.policy keeps only a
  // pointer to it for the run.
  std::optional<LeaveTable> policy;
  try {
    training.config = ReadRuleSetFile(config, RuleSet::Initial());
    const TScrabbleDictionary dictionary{std::filesystem::path(dict)};
    training.graph = LoadSearchGraph(dictionary, SearchFormPath(dict));
    if (args.Has("--policy")) policy.emplace(LoadLeaveTable(args.Text("--policy")));
  } catch (const std::exception& e) {
    throw CommandError{e.what()};
  }
  if (policy) training.policy = &*policy;
  const auto start = std::chrono::steady_clock::now();
  training.progress = [&](int done) {
    // Progress is reported every 500 games and once at the end. For example, with 1200 games,
    // lines appear at 500, 1000 and 1200.
    if (done % 500 != 0 && done != training.games) return;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // When no time has passed yet, the rate is divided by 1 rather than by zero.
    std::cerr << "train-leaves: " << done << " games, " << static_cast<int>(done / (s > 0 ? s : 1)) << " games/s\n";
  };
  const LeaveRecords records = TrainLeaves(training);
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  WriteLeaveRecords(file, records);
  // The file is closed before the check, so a late failure when the buffer is flushed, such as a
  // full disk, shows in the stream state.
  file.close();
  if (!file) throw CommandError{"cannot write " + out};
  std::cerr << "train-leaves: " << records.observations.size() << " leaves written to " << out << "\n";
  return 0;
}

int RunLeaveForm(int argc, char** argv) {
  // Exit code 2 is for a wrong argument count and 1 is for a failed write, as in the other
  // commands.
  if (argc != 3) {
    std::cerr << "mobrix-cli leave-form: usage: mobrix-cli " << kLeaveFormUsage << '\n';
    return 2;
  }
  try {
    WriteLeaveForm(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "mobrix-cli leave-form: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace mobrix::cli

namespace mobrix::cli {

namespace {

struct AnalyseOptions {
  std::string dict, config, board, rack, leaves;
  long limit = 20;
  // Zero leaves the ranking unsimulated.
  double simSeconds = 0;
  int bag = -1;  // tiles in the bag; the unseen tiles less a rack when not given
  std::uint32_t seed = 1;
};

AnalyseOptions ParseAnalyseOptions(int argc, char** argv) {
  const Options args(argc, argv,
                     {{"--dict"}, {"--config"}, {"--board"}, {"--rack"}, {"--leaves"}, {"--limit"},
                      {"--sim-seconds"}, {"--bag"}, {"--seed"}},
                     kAnalyseUsage);
  AnalyseOptions o;
  o.dict = args.InputFile("--dict", "dictionary");
  o.config = args.InputFile("--config", "configuration file");
  o.board = args.InputFile("--board", "board file");
  o.rack = args.Required("--rack");
  // Without --leaves the installed leave file is used. It is not checked as an input here, so a
  // missing one fails only when it is loaded.
  o.leaves = args.Has("--leaves") ? args.InputFile("--leaves", "leave file") : InstalledLeaveFile(o.dict, o.config);
  o.limit = static_cast<long>(args.Number("--limit", 1, 1 << 30, 20));
  o.simSeconds = static_cast<double>(args.Number("--sim-seconds", 0, 3600, 0));
  o.bag = static_cast<int>(args.Number("--bag", 0, 1000, -1));
  o.seed = static_cast<std::uint32_t>(args.Number("--seed", 0, UINT32_MAX, 1));
  return o;
}

// Shows a blank '*' as '?', the way racks are typed. An empty leave is shown as '-', so its
// tab-separated column is never empty.
std::string LeaveShown(const std::string& leave) {
  std::string shown = leave;
  for (char& c : shown)
    if (c == '*') c = '?';
  return shown.empty() ? "-" : shown;
}

}  // namespace

std::string InstalledLeaveFile(const std::string& dict, const std::string& config) {
  const std::filesystem::path install = std::filesystem::absolute(config).parent_path().parent_path();
  // Only the name of the dictionary's folder is used; the dictionary's own file name plays no
  // part.
  return LeaveFilePath(install, std::filesystem::absolute(dict).parent_path().filename().string()).string();
}

int RunAnalyse(int argc, char** argv) {
  const AnalyseOptions o = ParseAnalyseOptions(argc, argv);
  // The rack is checked before any file is loaded, so a bad rack fails at once.
  const std::string rack = RackText(o.rack);
  RuleSetFile config;
  std::optional<LeaveTable> table;
  std::optional<TScrabbleDictionary> dictionary;
  try {
    config = ReadRuleSetFile(o.config, RuleSet::Initial());
    table.emplace(LoadLeaveTable(o.leaves));
    dictionary.emplace(std::filesystem::path(o.dict));
  } catch (const std::exception& e) {
    throw CommandError{e.what()};
  }
  const std::vector<std::string> lines = ReadBoardLines(o.board);
  const Board board = MakeBoard(lines, config, o.board);
  const int unseen = static_cast<int>(UnseenTiles(board, config.Rules, rack).size());
  // Without --bag, seven unseen tiles are taken to be on the opponent's rack: 20 unseen gives a
  // bag of 13, and 5 unseen gives 0. A given --bag is capped at the unseen count.
  const int bag = o.bag >= 0 ? std::min(o.bag, unseen) : std::max(0, unseen - 7);
  MoveGenerator generator;
  generator.UseGraph(LoadSearchGraph(*dictionary, SearchFormPath(o.dict)));
  const std::vector<CandidateMove> moves = generator.FindMoves(board, config.Rules, rack, 7);
  std::vector<RankedMove> ranked = ExpertRanking(moves, board, config.Rules, rack, bag, *table);
  int rounds = 0;
  // The simulation runs only when time is asked for and tiles remain in the bag. With an empty bag
  // the static ranking stands.
  if (o.simSeconds > 0 && bag > 0) {
    SimulationSetup setup{board, config.Rules, rack, bag, 7, 8, 100000, 24, o.seed};
    // The simulation uses a second generator, which has its own graph loaded.
    MoveGenerator simGenerator;
    simGenerator.UseGraph(LoadSearchGraph(*dictionary, SearchFormPath(o.dict)));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(o.simSeconds);
    // The returned round count decides whether the simulated columns are printed at all.
    rounds = Simulate(simGenerator, *table, setup, moves, ranked,
                      [&] { return std::chrono::steady_clock::now() >= deadline; });
  }
  std::cout << "#\tposition\tword\tscore\tleave\tequity" << (rounds ? "\tsimulated\trounds" : "") << '\n';
  // ranked lists the best moves first, and --limit caps the number of lines printed.
  for (std::size_t i = 0; i < ranked.size() && static_cast<long>(i) < o.limit; ++i) {
    const RankedMove& r = ranked[i];
    // r.index points back into moves, so ranked and moves must come from the same FindMoves call.
    const CandidateMove& m = moves[static_cast<std::size_t>(r.index)];
    const auto [position, word] = MainWord(m, board, lines);
    std::cout << i + 1 << '\t' << position << '\t' << word << '\t' << m.Score << '\t'
              << LeaveShown(RackLeave(rack, m)) << '\t' << std::fixed << std::setprecision(1) << r.equity;
    // A move that got no rounds shows 0.0 in the simulated column.
    if (rounds) std::cout << '\t' << (r.rounds ? r.simulated : 0.0) << '\t' << r.rounds;
    std::cout << '\n';
  }
  // The summary goes to stderr, so stdout holds only the table.
  std::cerr << "analyse: " << moves.size() << " moves, bag " << bag << (rounds ? ", " : "")
            << (rounds ? std::to_string(rounds) + " simulated rounds" : "") << '\n';
  return 0;
}

}  // namespace mobrix::cli
