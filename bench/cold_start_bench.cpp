// The computer's search in a fresh process: each iteration starts
// `mobrix-cli moves --timings` on an empty board and reads back how long
// after the dictionary's load the search was ready, from the stored search
// form beside the dictionary or (the Convert runs) by converting the word
// graph. The time reported is that wall-clock delay; the counters give the
// processor time of the same step and the whole process's page faults.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Shipped {
  const char* folder;
  const char* name;
  const char* config;
};
constexpr Shipped kShipped[] = {{"English", "SOWPODS", "english.cfg"},
                                {"Francais", "Francais", "francais.cfg"},
                                {"EnglishFrench", "EnglishFrench", "english.cfg"}};

fs::path EmptyBoard() {
  const fs::path p = fs::temp_directory_path() / ("mobrix-cold-start-" + std::to_string(::getpid()) + ".txt");
  std::ofstream f(p);
  for (int y = 0; y < 15; ++y) f << "...............\n";
  return p;
}

struct Run {
  double readyMs = 0, readyCpuMs = 0;
  long faults = 0;
  bool stored = false;
  bool ok = false;
};

// Starts the command with its standard error on a pipe, and reads its
// "search ready ... later (... of processor time, source)" line.
Run Spawn(const std::vector<std::string>& args) {
  Run run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string err;
  char buffer[512];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) err.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.faults = usage.ru_minflt + usage.ru_majflt;
  const std::size_t at = err.find("search ready ");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return run;
  char source[32] = {};
  run.ok = std::sscanf(err.c_str() + at, "search ready %lf ms later (%lf ms of processor time, %31[a-z ])",
                       &run.readyMs, &run.readyCpuMs, source) == 3;
  run.stored = std::string(source) == "stored form";
  return run;
}

void ColdStart(benchmark::State& state, Shipped s, bool convert) {
  const fs::path dictionary = fs::path(MOBRIX_SHARE_DIR) / "Dictionaries" / s.folder / (std::string(s.name) + ".mbd");
  if (!fs::exists(dictionary)) {
    state.SkipWithError("the shipped dictionaries are not built");
    return;
  }
  const fs::path board = EmptyBoard();
  std::vector<std::string> args = {MOBRIX_CLI, "moves", "--dict", dictionary.string(), "--config",
                                   (fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs" / s.config).string(),
                                   "--board", board.string(), "--rack", "AEGINRT", "--limit", "0", "--timings"};
  if (convert) args.push_back("--convert");
  double cpu = 0, faults = 0;
  for (auto _ : state) {
    const Run run = Spawn(args);
    if (!run.ok) {
      state.SkipWithError("mobrix-cli moves failed or said nothing of its timings");
      break;
    }
    if (!convert && !run.stored) {
      state.SkipWithError("no sound stored search form beside the dictionary (build mobrix_search_forms)");
      break;
    }
    state.SetIterationTime(run.readyMs / 1000.0);
    cpu += run.readyCpuMs;
    faults += static_cast<double>(run.faults);
  }
  fs::remove(board);
  const double n = static_cast<double>(state.iterations());
  if (n > 0) {
    state.counters["cpu_ms"] = cpu / n;
    state.counters["page_faults"] = faults / n;
  }
}

int Register() {
  for (const Shipped& s : kShipped) {
    for (bool convert : {false, true}) {
      const std::string name = std::string(convert ? "Convert/" : "StoredForm/") + s.name;
      benchmark::RegisterBenchmark(name.c_str(), ColdStart, s, convert)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(10);
    }
  }
  return 0;
}
const int kRegistered = Register();

}  // namespace

BENCHMARK_MAIN();
