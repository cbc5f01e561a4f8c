// mobrix-cli, run as a program: what every command does with --help, with
// bad numbers and with paths that are not files.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "mobrix/dictionary/dictionary.h"
#include "mobrix/dictionary/graph_builder.h"
#include "run_cli.h"

namespace mobrix {
namespace {

namespace fs = std::filesystem;

using Outcome = test::CliOutcome;

// Each test gets its own folder in the system temporary directory. It holds a small real
// dictionary, a board file, and a subfolder named "folder" that stands in every case where a path
// that is not a file is wanted.
class CliArgumentsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps two runs of the test program at the same time from sharing
    // or deleting each other's files.
    dir_ = fs::temp_directory_path() / ("mobrix-cli-args-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "folder");
    // The six words are built into a graph and encoded as real dictionary bytes, so the commands
    // that read `--dict` have a readable file when another argument is the one under test.
    const auto bytes = TScrabbleDictionary::Encode(BuildWordGraph({"at", "cat", "cats", "tea", "eat", "set"}));
    std::ofstream(dir_ / "words.mbd", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The board file is 240 '.' characters with no line breaks and no letter on it.
    std::ofstream(dir_ / "board.txt") << std::string(15 * 16, '.');
  }
  // This also removes the "out" and "err" files that RunCli leaves in the same folder.
  void TearDown() override { fs::remove_all(dir_); }

  // Each call writes "out" and "err" in dir_ again, so an outcome holds only the streams of its
  // own run.
  Outcome Run(const std::string& args) { return test::RunCli(args, dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The rule set comes from the source tree, not from the temporary folder, so it stays the same
  // for every test.
  static std::string Config() { return (fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs" / "english.cfg").string(); }

  fs::path dir_;
};

// Help is an answer, not an error: exit code 0, usage on standard output and nothing on standard
// error. The "--games 3 --help" case shows that help still wins after other options.
TEST_F(CliArgumentsTest, EveryCommandPrintsItsUsageForHelp) {
  const struct {
    std::string args, usage;
  } cases[] = {
      {"moves --help", "Usage: mobrix-cli moves --dict"},
      {"selfplay --help", "Usage: mobrix-cli selfplay --dict"},
      {"selfplay --games 3 --help", "Usage: mobrix-cli selfplay --dict"},
      {"build-dict --help", "Usage: mobrix-cli build-dict WORDLIST"},
      {"lookup -h", "Usage: mobrix-cli lookup --dict"},
      {"expand-affixes --help", "Usage: mobrix-cli expand-affixes FILE.dic"},
      {"--help", "Usage: mobrix-cli COMMAND"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.err;
    // rfind with a start of 0 can only match at the very beginning, so this is a prefix test; any
    // other position gives npos.
    EXPECT_EQ(r.out.rfind(c.usage, 0), 0u) << c.args << ": " << r.out;
    EXPECT_EQ(r.err, "") << c.args;
  }
}

// Bad option values end with exit code 2, and paths that cannot be read end with 1. In every case
// the reason is found in the standard error text.
TEST_F(CliArgumentsTest, RefusesBadNumbersAndPathsThatAreNotFiles) {
  const std::string selfplay = "selfplay --dict " + Path("words.mbd") + " --config " + Config();
  const std::string moves = "moves --dict " + Path("words.mbd") + " --config " + Config() + " --rack AB";
  const struct {
    std::string args, says;
    int exitCode;
  } cases[] = {
      {selfplay + " --seed -1", "--seed wants a whole number from 0 to 4294967295, not '-1'", 2},
      {selfplay + " --seed 4294967296", "--seed wants a whole number", 2},
      {selfplay + " --games 2x", "--games wants a whole number", 2},
      {selfplay + " --seats 5", "--seats wants a whole number from 2 to 4", 2},
      {selfplay + " --levels 10,", "--levels wants a whole number from 1 to 10, not ''", 2},
      {selfplay + " --games", "--games needs a value", 2},
      {selfplay + " --games 1 --games 2", "--games is given twice", 2},
      {selfplay + " --colour red", "unknown option --colour", 2},
      {"selfplay --dict " + Path("folder") + " --config " + Config(), Path("folder") + ": it is a folder", 1},
      {"selfplay --dict " + Path("words.mbd") + " --config " + Path("folder"), Path("folder") + ": it is a folder",
       1},
      {moves + " --board " + Path("folder"), "the board file " + Path("folder") + ": it is a folder", 1},
      {moves + " --board " + Path("none.txt"), "the board file " + Path("none.txt") + ": no such file", 1},
      {"moves --dict " + Path("words.mbd") + " --config " + Path("folder") + " --board " + Path("board.txt"),
       "it is a folder", 1},
      {"lookup --dict " + Path("folder") + " cat", "the dictionary " + Path("folder") + ": it is a folder", 1},
      {"build-dict " + Path("folder") + " " + Path("out.mbd"), Path("folder") + ": it is a folder", 1},
      {"expand-affixes " + Path("folder") + " " + Path("folder") + " " + Path("out.txt"), "it is a folder", 1},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.err.find(" 0 lines"), std::string::npos) << r.err;
    // Exactly one newline means each refusal is a single line of text and nothing more.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
  }
  // A refused build-dict must leave no output file behind.
  EXPECT_FALSE(fs::exists(dir_ / "out.mbd"));
}

// A rule set the game refuses: self-play tells why.
TEST_F(CliArgumentsTest, SelfPlayGivesTheReasonARuleSetIsRefused) {
  std::ifstream in(Config(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string cfg = text.str();
  // The file's lines end in "\r\n", and the last line holding just 50 becomes 5000. If the
  // sequence were absent, rfind would give npos and replace would throw std::out_of_range.
  cfg.replace(cfg.rfind("\r\n50\r\n"), 6, "\r\n5000\r\n");
  fs::create_directories(dir_ / "configs");
  std::ofstream(dir_ / "configs" / "bad.cfg", std::ios::binary) << cfg;
  const Outcome r = Run("selfplay --dict " + Path("words.mbd") + " --config " + Path("configs/bad.cfg"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("the rule set could not be read: "), std::string::npos) << r.err;
  // The message names the file, the line, the bad value and the allowed range.
  EXPECT_NE(r.err.find("bad.cfg, line 53: bonus 5000 is outside -1000..1000"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace mobrix
