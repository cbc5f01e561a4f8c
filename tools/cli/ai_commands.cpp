// mobrix-cli moves: the sorted candidate list of a rack on a board, and the
// time the search takes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ai_commands.h"
#include "board_file.h"
#include "options.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/reference_generator.h"
#include "mobrix/ai/search_form.h"
#include "mobrix/dictionary/dictionary.h"
#include "mobrix/engine/game.h"

namespace mobrix::cli {

namespace {

// A negative limit means every candidate is listed.
struct MovesOptions {
  std::string dict, config, board, rack;
  int maxLetters = 7;
  long limit = -1;
  int repeat = 1;
  bool reference = false;
  bool convert = false;  // convert the word graph even when its stored form is sound
  bool timings = false;
};

MovesOptions ParseMovesOptions(int argc, char** argv) {
  const Options args(argc, argv,
                     {{"--dict"}, {"--config"}, {"--board"}, {"--rack"}, {"--max-letters"}, {"--limit"},
                      {"--repeat"}, {"--reference", false}, {"--convert", false}, {"--timings", false}},
                     kMovesUsage);
  MovesOptions o;
  o.dict = args.InputFile("--dict", "dictionary");
  o.config = args.InputFile("--config", "configuration file");
  o.board = args.InputFile("--board", "board file");
  o.rack = args.Text("--rack");
  o.maxLetters = static_cast<int>(args.Number("--max-letters", 2, 7, 7));
  // The listing loop applies a limit only when it is 0 or more.
  o.limit = static_cast<long>(args.Number("--limit", 0, 1 << 30, -1));
  o.repeat = static_cast<int>(args.Number("--repeat", 1, 100000, 1));
  o.reference = args.Has("--reference");
  o.convert = args.Has("--convert");
  o.timings = args.Has("--timings");
  return o;
}

}  // namespace

std::string RackText(const std::string& rack) {
  // Over seven characters is refused before any conversion. Lowercase becomes uppercase and '?' or
  // '*' both become '*': "ab?" gives "AB*".
  if (rack.size() > 7) throw CommandError{"rack '" + rack + "' has more than 7 tiles"};
  std::string text;
  for (char c : rack) {
    if (c >= 'A' && c <= 'Z') text += c;
    else if (c >= 'a' && c <= 'z') text += static_cast<char>(c - 'a' + 'A');
    else if (c == '?' || c == '*') text += '*';
    else throw CommandError{"rack '" + rack + "': '" + std::string(1, c) + "' is not a letter A-Z, '?' or '*'"};
  }
  return text;
}

// The whole main word: rack tiles in uppercase, blanks in lowercase, board
// tiles as the board file shows them; and the square where it begins.
std::pair<std::string, std::string> MainWord(const CandidateMove& m, const Board& board,
                                             const std::vector<std::string>& lines) {
  // Direction 1 is down; any other value is read as across.
  const bool down = m.Direction == 1;
  const int dx = down ? 0 : 1, dy = down ? 1 : 0;
  int x = m.Column, y = m.Row;
  while (Board::Inside(x - dx, y - dy) && board.At(x - dx, y - dy).Occupied) x -= dx, y -= dy;
  const std::string position = Game::PositionText(x, y, down);
  std::string word;
  int laid = 0;
  for (; Board::Inside(x, y); x += dx, y += dy) {
    if (board.At(x, y).Occupied) {
      // Board coordinates start at 1, the lines and their characters at 0.
      word += lines[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
    } else if (laid < m.TileCount) {
      char letter = m.Letters[static_cast<std::size_t>(laid)];
      // Letters are turned to uppercase by subtracting 'a', so they are expected in lowercase;
      // blanks keep theirs.
      word += m.BlankFlags[static_cast<std::size_t>(laid)] ? letter : static_cast<char>(letter - 'a' + 'A');
      ++laid;
    } else {
      // The word ends at the first empty square after all laid tiles are placed.
      break;
    }
  }
  return {position, word};
}

int RunMoves(int argc, char** argv) {
  try {
    const MovesOptions o = ParseMovesOptions(argc, argv);
    const std::string rack = RackText(o.rack);
    RuleSetFile config;
    try {
      config = ReadRuleSetFile(o.config, RuleSet::Initial());
    } catch (const RuleSetError& e) {
      throw CommandError{e.what()};
    }
    const std::vector<std::string> lines = ReadBoardLines(o.board);
    // The board is built before the clock starts, so only dictionary loading and search
    // preparation are timed.
    const Board board = MakeBoard(lines, config, o.board);
    using Clock = std::chrono::steady_clock;
    const auto loadStart = Clock::now();
    std::optional<TScrabbleDictionary> dictionary;
    try {
      dictionary.emplace(o.dict);
    } catch (const std::exception& e) {
      throw CommandError{e.what()};
    }
    const auto loaded = Clock::now();
    // The processor clock starts after loading, so the processor time covers only search
    // preparation.
    const std::clock_t loadedCpu = std::clock();
    bool read = false;
    MoveGenerator generator;
    // --convert builds the graph from the dictionary; otherwise LoadSearchGraph reads it from the
    // path derived from the dictionary's and sets read.
    generator.UseGraph(o.convert ? std::make_shared<const SearchGraph>(*dictionary)
                                 : LoadSearchGraph(*dictionary, SearchFormPath(o.dict), &read));
    const auto ready = Clock::now();
    const std::clock_t readyCpu = std::clock();
    ReferenceMoveGenerator reference;
    std::vector<double> times;
    const std::vector<CandidateMove>* moves = nullptr;
    // Each repeat reruns the whole search; moves is left pointing at the list from the last run.
    for (int r = 0; r < o.repeat; ++r) {
      const auto start = std::chrono::steady_clock::now();
      moves = o.reference ? &reference.FindMoves(board, config.Rules, *dictionary, rack, o.maxLetters)
                          : &generator.FindMoves(board, config.Rules, rack, o.maxLetters);
      // Each run's time is kept in microseconds.
      times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::size_t shown = 0;
    for (const CandidateMove& m : *moves) {
      if (o.limit >= 0 && static_cast<long>(shown) >= o.limit) break;
      auto [position, word] = MainWord(m, board, lines);
      std::cout << ++shown << '\t' << position << '\t' << word << '\t' << m.Score << '\t'
                << static_cast<int>(m.TileCount) << '\n';
    }
    // Median: the middle time for an odd count, else the mean of the two middle ones, so {3, 5, 8,
    // 10} gives 6.5.
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 ? times[times.size() / 2]
                                           : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    char line[160];
    std::snprintf(line, sizeof line, "moves: %zu, median: %.1f us", moves->size(), median);
    // Standard output is flushed first so the listing comes before the summary when both share a
    // terminal.
    std::cout.flush();
    std::cerr << line << '\n';
    if (o.timings) {
      using Ms = std::chrono::duration<double, std::milli>;
      // Processor time between the loaded and ready marks, in milliseconds.
      const double cpuMs = 1000.0 * static_cast<double>(readyCpu - loadedCpu) / CLOCKS_PER_SEC;
      std::snprintf(line, sizeof line, "dictionary loaded in %.2f ms, search ready %.2f ms later (%.2f ms of processor time, %s)",
                    Ms(loaded - loadStart).count(), Ms(ready - loaded).count(), cpuMs, read ? "stored form" : "converted");
      std::cerr << line << '\n';
    }
    return 0;
  } catch (const CommandError& e) {
    std::cerr << "mobrix-cli moves: " << e.message << '\n';
    // The process exit code is the one carried by the error.
    return e.exitCode;
  }
}

int RunSearchForm(int argc, char** argv) {
  // Help is given only when it is the sole argument; anything other than two paths exits with 2,
  // and a failure while building exits with 1.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << "usage: mobrix-cli " << kSearchFormUsage << '\n';
    return 0;
  }
  if (argc != 3) {
    std::cerr << "mobrix-cli search-form: usage: mobrix-cli " << kSearchFormUsage << '\n';
    return 2;
  }
  try {
    const TScrabbleDictionary dictionary{std::filesystem::path(argv[1])};
    // Builds the search graph from the dictionary and writes its stored form to the second path.
    WriteSearchForm(SearchGraph(dictionary), dictionary, argv[2]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "mobrix-cli search-form: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace mobrix::cli
