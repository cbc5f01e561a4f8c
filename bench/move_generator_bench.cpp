// The move search on positions of a self-played game: the opening, the
// middle game (before move 11), the end game (the first move with the bag
// empty), each with racks of no, one and two blanks; the same racks on the
// middle game (move 11) of 40 other games; and a suite of 23 positions with
// the racks the game dealt. On both shipped dictionaries.
//
// The dictionaries are read from $MOBRIX_DICTIONARIES (default: the build
// tree's share/mobrix/Dictionaries): English/SOWPODS.mbd,
// Francais/Francais.mbd.
//
// On the same 23 positions, the expert's move without simulation against
// level 10's: the same search, then the expert's order by equity with the
// shipped leave values (data/leaves) instead of level 10's pick of the best
// score; and the time to read a leave file and fill the whole table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mobrix/ai/choice.h"
#include "mobrix/ai/expert.h"
#include "mobrix/ai/leave_form.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/reference_generator.h"
#include "self_play.h"

namespace mobrix {
namespace {

namespace fs = std::filesystem;

struct Language {
  std::string name, dictionary, config;
};

constexpr std::size_t kMiddles = 40;

struct Setup {
  RuleSetFile rules;
  std::unique_ptr<TScrabbleDictionary> dictionary;
  std::unique_ptr<MoveGenerator> generator;
  Board opening, middle, end;
  std::vector<test::Position> suite;
  std::vector<Board> middles;  // the middle game of other self-played games
};

fs::path DictionaryDir() {
  const char* dir = std::getenv("MOBRIX_DICTIONARIES");
  return dir && *dir ? fs::path(dir) : fs::path(MOBRIX_SHARE_DIR) / "Dictionaries";
}

std::unique_ptr<Setup> Prepare(const Language& language) {
  auto s = std::make_unique<Setup>();
  s->rules = ReadRuleSetFile(fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs" / language.config, RuleSet::Initial());
  s->dictionary = std::make_unique<TScrabbleDictionary>(DictionaryDir() / language.dictionary);
  s->generator = std::make_unique<MoveGenerator>(*s->dictionary);
  Board layout;
  layout.ApplyLayout(s->rules);
  s->opening = layout;
  const auto game = test::SelfPlay(layout, s->rules.Rules, *s->dictionary, 1).PlayGame();
  s->middle = game[std::min<std::size_t>(10, game.size() - 1)].board;
  s->end = game.back().board;
  for (const auto& p : game)
    if (p.bagLeft == 0) {
      s->end = p.board;
      break;
    }
  for (std::uint32_t seed = 2; s->suite.size() < 23 || s->middles.size() < kMiddles; ++seed) {
    const auto more = test::SelfPlay(layout, s->rules.Rules, *s->dictionary, seed).PlayGame();
    for (std::size_t i = 1; i < more.size() && s->suite.size() < 23; i += 4) s->suite.push_back(more[i]);
    if (s->middles.size() < kMiddles) s->middles.push_back(more[std::min<std::size_t>(10, more.size() - 1)].board);
  }
  return s;
}

// The leave file as the build copied it, with its stored form beside it.
fs::path LeaveFile(const Language& language) {
  return LeaveFilePath(fs::path(MOBRIX_SHARE_DIR), language.name);
}

// Level 10 and the expert from the same search: only the choice differs.
void RegisterExpert(const Language& language, const std::shared_ptr<Setup>& setup) {
  auto leaves = std::make_shared<LeaveTable>(LoadLeaveTable(LeaveFile(language)));
  benchmark::RegisterBenchmark(("Level10Move/" + language.name + "/suite23").c_str(), [setup](benchmark::State& state) {
    StdRandom random(1);
    for (auto _ : state)
      for (const auto& p : setup->suite) {
        const auto& moves = setup->generator->FindMoves(p.board, setup->rules.Rules, p.rack, 7);
        benchmark::DoNotOptimize(ChooseMove(moves, 0, false, p.bagLeft, setup->rules.Rules.HighValueLetters, random));
      }
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("ExpertMove/" + language.name + "/suite23").c_str(), [setup, leaves](benchmark::State& state) {
    for (auto _ : state)
      for (const auto& p : setup->suite) {
        const auto& moves = setup->generator->FindMoves(p.board, setup->rules.Rules, p.rack, 7);
        benchmark::DoNotOptimize(ExpertRanking(moves, p.board, setup->rules.Rules, p.rack, p.bagLeft, *leaves));
      }
  })->Unit(benchmark::kMillisecond);
  // Filling the table from the text, and reading the stored form the build made.
  benchmark::RegisterBenchmark(("LeaveTableLoad/" + language.name).c_str(), [language](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LeaveTable(ReadLeaveRecords(LeaveFile(language).string())));
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("LeaveFormLoad/" + language.name).c_str(), [language](benchmark::State& state) {
    bool stored = false;
    for (auto _ : state) benchmark::DoNotOptimize(LoadLeaveTable(LeaveFile(language), &stored));
    if (!stored) state.SkipWithError("no sound stored leave table beside the leave file (build mobrix_leave_forms)");
  })->Unit(benchmark::kMillisecond);
}

void Register(const Language& language) {
  std::shared_ptr<Setup> setup;
  try {
    setup = Prepare(language);
  } catch (const std::exception& e) {
    const std::string why = e.what();
    benchmark::RegisterBenchmark(("FindMoves/" + language.name).c_str(),
                                 [why](benchmark::State& state) { state.SkipWithError(why.c_str()); });
    return;
  }
  const struct {
    const char* name;
    const Board* board;
  } phases[] = {{"opening", &setup->opening}, {"middle", &setup->middle}, {"end", &setup->end}};
  const struct {
    const char* name;
    const char* rack;
  } racks[] = {{"no_blank", "AEGINRT"}, {"one_blank", "AEGINR*"}, {"two_blanks", "AEGIN**"}};
  for (const auto& phase : phases) {
    for (const auto& rack : racks) {
      const std::string name = "FindMoves/" + language.name + "/" + phase.name + "/" + rack.name;
      benchmark::RegisterBenchmark(name.c_str(), [setup, board = phase.board,
                                                  rack = rack.rack](benchmark::State& state) {
        std::size_t moves = 0;
        for (auto _ : state) moves = setup->generator->FindMoves(*board, setup->rules.Rules, rack, 7).size();
        state.counters["moves"] = static_cast<double>(moves);
      })->Unit(benchmark::kMicrosecond);
    }
  }
  // The one middle-game board above is among the lightest: the same racks on
  // the middle game of 40 other games, timed per board.
  for (const auto& rack : racks) {
    const std::string name = "FindMoves/" + language.name + "/middle40/" + rack.name;
    benchmark::RegisterBenchmark(name.c_str(), [setup, rack = rack.rack](benchmark::State& state) {
      for (auto _ : state)
        for (const Board& b : setup->middles)
          benchmark::DoNotOptimize(setup->generator->FindMoves(b, setup->rules.Rules, rack, 7));
      state.counters["per_board"] =
          benchmark::Counter(static_cast<double>(setup->middles.size()),
                             benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark(("FindMoves/" + language.name + "/suite23").c_str(), [setup](benchmark::State& state) {
    for (auto _ : state)
      for (const auto& p : setup->suite)
        benchmark::DoNotOptimize(setup->generator->FindMoves(p.board, setup->rules.Rules, p.rack, 7));
  })->Unit(benchmark::kMillisecond);
  // The plain search the fast one reproduces, for scale.
  benchmark::RegisterBenchmark(("ReferenceFindMoves/" + language.name + "/middle/no_blank").c_str(),
                               [setup](benchmark::State& state) {
                                 ReferenceMoveGenerator reference;
                                 for (auto _ : state)
                                   benchmark::DoNotOptimize(reference.FindMoves(setup->middle, setup->rules.Rules,
                                                                                *setup->dictionary, "AEGINRT", 7));
                               })
      ->Unit(benchmark::kMillisecond);
  try {
    RegisterExpert(language, setup);
  } catch (const LeaveTableError& e) {
    const std::string why = e.what();
    benchmark::RegisterBenchmark(("ExpertMove/" + language.name).c_str(),
                                 [why](benchmark::State& state) { state.SkipWithError(why.c_str()); });
  }
  // Once per dictionary: the graph in the search's own form.
  benchmark::RegisterBenchmark(("SearchGraph/" + language.name).c_str(), [setup](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SearchGraph(*setup->dictionary));
  })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace mobrix

int main(int argc, char** argv) {
  mobrix::Register({"English", "English/SOWPODS.mbd", "english.cfg"});
  mobrix::Register({"Francais", "Francais/Francais.mbd", "francais.cfg"});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
