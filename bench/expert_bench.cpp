// The expert's move without simulation against level 10's: the same search
// of the fast generator, then the expert's equity order with the shipped
// leave values instead of level 10's pick of the best score; on 23
// positions of self-played games. And the time to read a leave file and
// fill the whole table.
//
// Dictionaries as in move_generator_bench ($MOBRIX_DICTIONARIES); the leave
// files are the shipped ones in data/leaves.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mobrix/ai/choice.h"
#include "mobrix/ai/expert.h"
#include "mobrix/ai/move_generator.h"
#include "self_play.h"

namespace mobrix {
namespace {

namespace fs = std::filesystem;

struct Language {
  std::string name, dictionary, config;
};

struct Setup {
  RuleSetFile rules;
  std::unique_ptr<TScrabbleDictionary> dictionary;
  std::unique_ptr<MoveGenerator> generator;
  LeaveTable leaves;
  std::vector<test::Position> suite;
};

fs::path DictionaryDir() {
  const char* dir = std::getenv("MOBRIX_DICTIONARIES");
  return dir && *dir ? fs::path(dir) : fs::path(MOBRIX_SHARE_DIR) / "Dictionaries";
}

fs::path LeaveFile(const Language& language) {
  return LeaveFilePath(fs::path(MOBRIX_SOURCE_DIR) / "data", language.name);
}

std::unique_ptr<Setup> Prepare(const Language& language) {
  auto s = std::make_unique<Setup>();
  s->rules = ReadRuleSetFile(fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs" / language.config, RuleSet::Initial());
  s->dictionary = std::make_unique<TScrabbleDictionary>(DictionaryDir() / language.dictionary);
  s->generator = std::make_unique<MoveGenerator>(*s->dictionary);
  s->leaves = LeaveTable(ReadLeaveRecords(LeaveFile(language).string()));
  Board layout;
  layout.ApplyLayout(s->rules);
  for (std::uint32_t seed = 2; s->suite.size() < 23; ++seed) {
    const auto more = test::SelfPlay(layout, s->rules.Rules, *s->dictionary, seed).PlayGame();
    for (std::size_t i = 1; i < more.size() && s->suite.size() < 23; i += 4) s->suite.push_back(more[i]);
  }
  return s;
}

// Level 10 and the expert from the same search: only the choice differs.
void Register(const Language& language) {
  std::shared_ptr<Setup> setup;
  try {
    setup = Prepare(language);
  } catch (const std::exception& e) {
    const std::string why = e.what();
    benchmark::RegisterBenchmark(("ExpertMove/" + language.name).c_str(),
                                 [why](benchmark::State& state) { state.SkipWithError(why.c_str()); });
    return;
  }
  benchmark::RegisterBenchmark(("Level10Move/" + language.name + "/suite23").c_str(), [setup](benchmark::State& state) {
    StdRandom random(1);
    for (auto _ : state)
      for (const auto& p : setup->suite) {
        const auto& moves = setup->generator->FindMoves(p.board, setup->rules.Rules, p.rack, 7);
        benchmark::DoNotOptimize(ChooseMove(moves, 0, false, p.bagLeft, setup->rules.Rules.HighValueLetters, random));
      }
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("ExpertMove/" + language.name + "/suite23").c_str(), [setup](benchmark::State& state) {
    for (auto _ : state)
      for (const auto& p : setup->suite) {
        const auto& moves = setup->generator->FindMoves(p.board, setup->rules.Rules, p.rack, 7);
        benchmark::DoNotOptimize(ExpertRanking(moves, p.board, setup->rules.Rules, p.rack, p.bagLeft, setup->leaves));
      }
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("LeaveTableLoad/" + language.name).c_str(), [language](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LeaveTable(ReadLeaveRecords(LeaveFile(language).string())));
  })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace mobrix

int main(int argc, char** argv) {
  mobrix::Register({"English", "English/SOWPODS.mbd", "english.cfg"});
  mobrix::Register({"Francais", "Francais/Francais.mbd", "francais.cfg"});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
