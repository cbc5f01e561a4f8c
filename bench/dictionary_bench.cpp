// Load time and lookup rate of the shipped dictionaries, and the time to
// build a word graph from a word list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "mobrix/dictionary/catalogue.h"
#include "mobrix/dictionary/graph_builder.h"
#include "mobrix/dictionary/word_list.h"

namespace mobrix {
namespace {

// Where a shipped dictionary lies: its folder and file name, which DictionaryPath joins under the
// share tree.
struct Shipped {
  const char* folder;
  const char* name;
};
constexpr Shipped kShipped[] = {{"English", "SOWPODS"}, {"Francais", "Francais"}, {"English", "EnglishFrench"}};

std::filesystem::path PathOf(const Shipped& s) { return DictionaryPath(MOBRIX_SHARE_DIR, s.folder, s.name); }

// Each benchmark calls this first, so a dictionary that is not built is reported as skipped
// instead of failing inside the timed code.
bool Available(benchmark::State& state, const Shipped& s) {
  if (std::filesystem::exists(PathOf(s))) return true;
  state.SkipWithError("the shipped dictionaries are not built");
  return false;
}

void Load(benchmark::State& state, Shipped s) {
  if (!Available(state, s)) return;
  std::int32_t nodes = 0;
  for (auto _ : state) {
    // The dictionary is opened anew in each iteration, so the time is a whole load; the node count
    // kept is that of the last one.
    TScrabbleDictionary d(PathOf(s));
    nodes = d.NodeCount();
    benchmark::DoNotOptimize(nodes);
  }
  state.counters["nodes"] = nodes;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(PathOf(s)));
}

// Half words of the dictionary, half the same words with one letter changed
// (mostly not words, and left at various depths).
std::vector<std::string> Probes(const TScrabbleDictionary& d) {
  std::vector<std::string> words = ListWords(d);
  // A fixed seed gives every run the same 20000 probes.
  std::mt19937 random(12345);
  std::vector<std::string> probes;
  for (int i = 0; i < 20000; ++i) {
    std::string w = words[random() % words.size()];
    // Odd probes get one letter replaced by a random a..z; that letter may be the one already
    // there, so some stay words.
    if (i % 2) w[random() % w.size()] = static_cast<char>('a' + random() % 26);
    probes.push_back(std::move(w));
  }
  return probes;
}

void Lookup(benchmark::State& state, Shipped s) {
  if (!Available(state, s)) return;
  TScrabbleDictionary d(PathOf(s));
  const std::vector<std::string> probes = Probes(d);
  std::size_t found = 0;
  for (auto _ : state)
    for (const std::string& w : probes) found += d.Lookup(w);
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * probes.size()));
}

void Build(benchmark::State& state, Shipped s) {
  if (!Available(state, s)) return;
  // The word list is read once, outside the loop, so only BuildWordGraph is timed.
  const std::vector<std::string> words = ListWords(TScrabbleDictionary(PathOf(s)));
  for (auto _ : state) benchmark::DoNotOptimize(BuildWordGraph(words).size());
  state.counters["words"] = static_cast<double>(words.size());
}

int Register() {
  for (const Shipped& s : kShipped) {
    const std::string name = s.name;
    benchmark::RegisterBenchmark(("Load/" + name).c_str(), Load, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Lookup/" + name).c_str(), Lookup, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BuildGraph/" + name).c_str(), Build, s)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  return 0;
}
// Registration runs during static initialisation, before the main of BENCHMARK_MAIN reads the
// registered benchmarks.
const int kRegistered = Register();

}  // namespace
}  // namespace mobrix

BENCHMARK_MAIN();
