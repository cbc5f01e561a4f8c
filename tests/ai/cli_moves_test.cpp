// mobrix-cli moves, run as a program: its list and its refusals.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mobrix/dictionary/dictionary.h"
#include "mobrix/dictionary/graph_builder.h"
#include "run_cli.h"
#include "word_lists.h"

namespace mobrix {
namespace {

namespace fs = std::filesystem;

using Outcome = test::CliOutcome;

// Each test gets its own temporary directory holding a seven-word dictionary and a 15 by 15 board
// with CAT across its middle line. Tests run the command-line program through Run, which always
// passes --dict and the English config, then check its exit code, standard output and standard
// error.
class MovesCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. Tests in one process
    // reuse the name, so TearDown removes the directory after every test.
    dir_ = fs::temp_directory_path() / ("mobrix-moves-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // The encoded graph is written as raw bytes, so the file holds exactly what Encode returned.
    const auto bytes = TScrabbleDictionary::Encode(BuildWordGraph({"cat", "cats", "at", "as", "act", "acts", "scat"}));
    std::ofstream(dir_ / "words.mbd", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<std::streamsize>(bytes.size()));
    std::vector<std::string> rows(15, std::string(15, '.'));
    // CAT starts in the eighth column of the eighth line, the square the listing calls H8, which
    // the expected "\tH8\t" lines depend on.
    rows[7] = ".......CAT.....";
    WriteBoard("board.txt", rows);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Rows are written as given, one per line and unchecked, so tests can make boards that are short
  // or hold bad characters.
  void WriteBoard(const std::string& name, const std::vector<std::string>& rows) {
    std::ofstream f(dir_ / name);
    for (const auto& r : rows) f << r << "\n";
  }

  Outcome Moves(const std::string& args) { return Run("moves", "words.mbd", args); }

  // The dictionary name is taken relative to the test directory. The config path is built from the
  // source tree, so a bad --config can only be tested by adding a second --config option.
  Outcome Run(const std::string& subcommand, const std::string& dictionary, const std::string& args) {
    const std::string config = (fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs" / "english.cfg").string();
    return test::RunCli(subcommand + " --dict " + (dir_ / dictionary).string() + " --config " + config + " " + args,
                        dir_);
  }

  // The path is built even when the file is absent, which lets a missing board be tested.
  std::string Board(const std::string& name = "board.txt") { return "--board " + (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(MovesCommandTest, ListsTheMovesBestFirstAndTimesTheSearch) {
  const Outcome r = Moves(Board() + " --rack S --repeat 3");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // CATS across from H8: 3 + 1 + 1 + 1, the S on a plain square.
  EXPECT_NE(r.out.find("\tH8\tCATS\t6\t1"), std::string::npos) << r.out;
  // The listing starts at once with rank 1, with no header line.
  EXPECT_EQ(r.out.rfind("1\t", 0), 0u) << r.out;
  // With --repeat 3 the search runs three times, and standard error reports its median time in
  // microseconds.
  EXPECT_EQ(r.err.rfind("moves: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(", median: "), std::string::npos);
  EXPECT_NE(r.err.find(" us\n"), std::string::npos);
}

TEST_F(MovesCommandTest, ShowsRackTilesInCapitalsAndBlanksInSmallLetters) {
  const Outcome all = Moves(Board() + " --rack 'S?'");
  ASSERT_EQ(all.exitCode, 0) << all.err;
  // With the blank as the S, CATs scores 3 + 1 + 1 + 0 = 5, one point under CATS laid with the
  // real S.
  EXPECT_NE(all.out.find("\tH8\tCATs\t5\t1\n"), std::string::npos) << all.out;
  EXPECT_NE(all.out.find("\tH8\tCATS\t6\t1\n"), std::string::npos) << all.out;
  const Outcome first = Moves(Board() + " --rack 'S?' --limit 1");
  // --limit 1 gives exactly one newline, so one move line and no header.
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 1);
}

TEST_F(MovesCommandTest, RefusesBadInputWithOneLine) {
  std::vector<std::string> shortRow(15, std::string(15, '.'));
  shortRow[2] = "....";
  WriteBoard("short.txt", shortRow);
  std::vector<std::string> badChar(15, std::string(15, '.'));
  badChar[4][6] = '3';
  WriteBoard("char.txt", badChar);
  const struct {
    std::string args, says;
  } cases[] = {
      {Board("missing.txt") + " --rack AB", "cannot open the board file"},
      {Board("short.txt") + " --rack AB", "line 3"},
      {Board("char.txt") + " --rack AB", "line 5, column 7"},
      {Board() + " --rack A1", "'1' is not a letter"},
      {Board() + " --rack ABCDEFGH", "more than 7"},
      {Board() + " --rack AB --max-letters 9", "--max-letters"},
  };
  for (const auto& c : cases) {
    const Outcome r = Moves(c.args);
    EXPECT_NE(r.exitCode, 0) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    // Each refusal must fit on a single line of standard error.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  const std::string config = " --config /nonexistent.cfg";
  EXPECT_NE(Moves(Board() + " --rack AB" + config).exitCode, 0);
}

// search-form writes words.mbs beside words.mbd. With --timings, moves says "stored form" when it
// reads that file and "converted" when --convert is given or the file was made from another word
// list. The listed move is the same in every case.
TEST_F(MovesCommandTest, ReadsTheStoredSearchFormBesideTheDictionaryWhenItIsItsOwn) {
  const std::string cli = MOBRIX_CLI;
  const std::string form = (dir_ / "words.mbs").string();
  ASSERT_EQ(std::system((cli + " search-form " + (dir_ / "words.mbd").string() + " " + form).c_str()), 0);
  auto says = [&](const std::string& extra) {
    const Outcome r = Moves(Board() + " --rack S --timings" + extra);
    EXPECT_NE(r.out.find("\tH8\tCATS\t6\t1"), std::string::npos) << r.out;
    return r.err;
  };
  EXPECT_NE(says("").find("search ready"), std::string::npos);
  EXPECT_NE(says("").find("stored form)"), std::string::npos);
  EXPECT_NE(says(" --convert").find("converted)"), std::string::npos);
  // The form of another word list is not this dictionary's.
  const auto bytes = TScrabbleDictionary::Encode(BuildWordGraph({"cat", "cats"}));
  std::ofstream(dir_ / "other.mbd", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // This overwrites words.mbs with the form of the two-word list, so it no longer matches
  // words.mbd.
  ASSERT_EQ(std::system((cli + " search-form " + (dir_ / "other.mbd").string() + " " + form).c_str()), 0);
  EXPECT_NE(says("").find("converted)"), std::string::npos);
  // A word list that is not a dictionary writes nothing.
  EXPECT_NE(std::system((cli + " search-form " + (dir_ / "board.txt").string() + " " + (dir_ / "x.mbs").string() +
                         " 2>/dev/null").c_str()),
            0);
  // A failed search-form must leave no output file behind.
  EXPECT_FALSE(fs::exists(dir_ / "x.mbs"));
  EXPECT_EQ(std::system((cli + " search-form --help >/dev/null").c_str()), 0);
}

// The run is done twice with the same seed and compared only up to "mean search time", because
// timings differ between runs.
TEST_F(MovesCommandTest, SelfPlayPlaysWholeGamesTheSameWayForTheSameSeed) {
  const auto bytes = TScrabbleDictionary::Encode(BuildWordGraph(test::SyntheticWords(3)));
  std::ofstream(dir_ / "synthetic.mbd", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const std::string args = "--games 3 --seed 5 --seats 3 --levels 10,10,1";
  const Outcome first = Run("selfplay", "synthetic.mbd", args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const Outcome again = Run("selfplay", "synthetic.mbd", args);
  auto scores = [](const std::string& out) { return out.substr(0, out.find("mean search time")); };
  EXPECT_EQ(scores(first.out), scores(again.out));
  for (const char* line : {"game 1:", "game 3:", "mean score:", "mean search time per move:"})
    EXPECT_NE(first.out.find(line), std::string::npos) << line << " in\n" << first.out;
  // These are refused: five seats, zero games, level 11, and --seed with no value.
  for (const char* bad : {"--games 1 --seats 5", "--games 0", "--games 1 --levels 10,11", "--games 1 --seed"})
    EXPECT_NE(Run("selfplay", "synthetic.mbd", bad).exitCode, 0) << bad;
}

TEST_F(MovesCommandTest, SelfPlayPlaysDuplicateRoundsToTheEnd) {
  const auto bytes = TScrabbleDictionary::Encode(BuildWordGraph(test::SyntheticWords(3)));
  std::ofstream(dir_ / "synthetic.mbd", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const std::string args = "--games 3 --seed 5 --levels 6,10 --duplicate";
  const Outcome first = Run("selfplay", "synthetic.mbd", args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const Outcome again = Run("selfplay", "synthetic.mbd", args);
  auto scores = [](const std::string& out) { return out.substr(0, out.find("mean search time")); };
  EXPECT_EQ(scores(first.out), scores(again.out));
  for (const char* line : {"game 1:", "game 3:", "  max "}) EXPECT_NE(first.out.find(line), std::string::npos) << line;
  // Duplicate mode with three seats must end with exit code 2, not just any failure.
  EXPECT_EQ(Run("selfplay", "synthetic.mbd", "--games 1 --seats 3 --duplicate").exitCode, 2);
}

// The expert's commands: a table learned from a few games is read by the
// analysis, which lists the moves by equity; a damaged table is named by
// its line.
TEST_F(MovesCommandTest, TrainLeavesWritesATableThatAnalyseReads) {
  const std::string table = (dir_ / "w.leaves").string();
  const Outcome train = Run("train-leaves", "words.mbd", "--games 3 --seed 5 --min-count 1 --out " + table);
  ASSERT_EQ(train.exitCode, 0) << train.err;
  // The table starts with its format line and then the games and seed it was trained with.
  EXPECT_EQ(test::ReadWholeFile(table).rfind("mobrix-leaves 1\ngames 3 seed 5\n", 0), 0u);

  const Outcome a = Run("analyse", "words.mbd", Board() + " --rack SCAT --limit 2 --leaves " + table);
  ASSERT_EQ(a.exitCode, 0) << a.err;
  std::istringstream lines(a.out);
  std::string header, first, second, extra;
  std::getline(lines, header);
  EXPECT_EQ(header, "#\tposition\tword\tscore\tleave\tequity");
  // The header is followed by exactly two move lines, as --limit 2 asks.
  EXPECT_TRUE(std::getline(lines, first) && std::getline(lines, second));
  EXPECT_FALSE(std::getline(lines, extra)) << "--limit 2 listed more";
  EXPECT_EQ(first.rfind("1\t", 0), 0u) << first;

  // ZA breaks the rule that tiles are listed in order, and it stands on the file's third line.
  std::ofstream(dir_ / "bad.leaves") << "mobrix-leaves 1\ngames 1 seed 1\nZA 1 1\nend 1\n";
  const Outcome bad = Run("analyse", "words.mbd", Board() + " --rack SCAT --leaves " + (dir_ / "bad.leaves").string());
  // A damaged table gives exit code 1 and names the line that failed.
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("line 3: the tiles are not in order"), std::string::npos) << bad.err;
}

// An expert seat of selfplay plays with the leave file installed for the
// dictionary's language, as in a game, unless --leaves names another; when
// there is none, selfplay says which file it looked for.
TEST_F(MovesCommandTest, SelfPlayGivesTheExpertTheInstalledLeaveFile) {
  fs::create_directories(dir_ / "English");
  // Putting the dictionary under a directory named English is what lets selfplay find the matching
  // leave file in the source tree.
  fs::copy_file(dir_ / "words.mbd", dir_ / "English" / "words.mbd");
  const std::string shipped = (fs::path(MOBRIX_SOURCE_DIR) / "data" / "leaves" / "English.leaves").string();
  const std::string args = "--games 4 --seed 5 --levels expert,10";
  const Outcome installed = Run("selfplay", "English/words.mbd", args);
  ASSERT_EQ(installed.exitCode, 0) << installed.err;
  const Outcome named = Run("selfplay", "English/words.mbd", args + " --leaves " + shipped);
  auto scores = [](const std::string& out) { return out.substr(0, out.find("mean search time")); };
  // Using the installed file and naming the same file with --leaves must play identical games.
  EXPECT_EQ(scores(installed.out), scores(named.out));

  const Outcome none = Run("selfplay", "words.mbd", args);
  EXPECT_EQ(none.exitCode, 1);
  // The dictionary here sits directly in the test directory, so selfplay looks for leaves/<that
  // directory's name>.leaves and must name that path when the file is missing.
  const std::string wanted = (fs::path("leaves") / (dir_.filename().string() + ".leaves")).string();
  EXPECT_NE(none.err.find(wanted), std::string::npos) << none.err;
}

}  // namespace
}  // namespace mobrix
