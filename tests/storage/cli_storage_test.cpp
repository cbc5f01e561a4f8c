// mobrix-cli selfplay --save-dir and mobrix-cli gcg, run as programs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mobrix/dictionary/dictionary.h"
#include "mobrix/dictionary/graph_builder.h"
#include "mobrix/storage/game_files.h"
#include "run_cli.h"
#include "word_lists.h"

namespace mobrix {
namespace {

namespace fs = std::filesystem;

using Outcome = test::CliOutcome;

class StorageCommands : public testing::Test {
 protected:
  // Each test gets its own directory, named by process id and emptied first. It holds a dictionary
  // built from synthetic words for the commands to read.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mobrix-cli-storage-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto bytes = TScrabbleDictionary::Encode(BuildWordGraph(test::SyntheticWords(3)));
    std::ofstream(dir / "words.mbd", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the command-line tool on args with dir and returns its exit code and output.
  Outcome Run(const std::string& args) { return test::RunCli(args, dir); }

  fs::path dir;
};

TEST_F(StorageCommands, SelfPlaySavesEachGameAndGcgWritesItsRecord) {
  std::string config = (fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs" / "english.cfg").string();
  // Plays two seeded games with two seats. Each is saved under games as game<n>.svd, with a text
  // and a GCG record beside it.
  Outcome play = Run("selfplay --dict " + (dir / "words.mbd").string() + " --config " + config +
                     " --games 2 --seed 5 --seats 2 --save-dir " + (dir / "games").string());
  ASSERT_EQ(play.exitCode, 0) << play.err;
  for (const char* name : {"game1.svd", "game1.txt", "game1.gcg", "game2.svd"})
    EXPECT_TRUE(fs::exists(dir / "games" / name)) << name;
  SavedGame saved;
  ASSERT_EQ(ReadSavedGame(dir / "games" / "game2.svd", saved), "");
  EXPECT_TRUE(saved.GameOver);
  EXPECT_EQ(saved.PlayerCount, 2);

  // gcg on the saved game must print exactly the record selfplay wrote. rfind at position 0 checks
  // that the text begins with the #player lines.
  Outcome record = Run("gcg " + (dir / "games" / "game2.svd").string());
  ASSERT_EQ(record.exitCode, 0) << record.err;
  EXPECT_EQ(record.out, test::ReadWholeFile(dir / "games" / "game2.gcg"));
  EXPECT_EQ(record.out.rfind("#player1 Seat1 Seat1\n#player2 ", 0), 0u) << record.out;
  EXPECT_NE(record.out.find("\n>Seat1: "), std::string::npos) << record.out;
}

TEST_F(StorageCommands, GcgPrintsTheMovesOfASavedGameFromItsHistory) {
  std::string config = (fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs" / "english.cfg").string();
  Outcome play = Run("selfplay --dict " + (dir / "words.mbd").string() + " --config " + config +
                     " --games 1 --seed 3 --seats 2 --save-dir " + (dir / "games").string());
  ASSERT_EQ(play.exitCode, 0) << play.err;
  const fs::path saved = dir / "games" / "game1.svd";
  const std::string written = test::ReadWholeFile(dir / "games" / "game1.gcg");
  ASSERT_NE(written.find("\n>Seat1: "), std::string::npos) << written;
  fs::remove(dir / "games" / "game1.gcg");  // only the saved game and what Save wrote remain

  // With the record gone, gcg rebuilds the same text from the saved game and the history beside
  // it.
  Outcome record = Run("gcg " + saved.string());
  ASSERT_EQ(record.exitCode, 0) << record.err;
  EXPECT_EQ(record.out, written);

  // A history whose second line cannot be read still gives exit 0, but the output has no move
  // lines and a #note line in their place.
  std::ofstream(dir / "games" / "game1.hst") << "mobrix history 1\nnonsense\n";
  Outcome bare = Run("gcg " + saved.string());
  EXPECT_EQ(bare.exitCode, 0) << bare.err;
  EXPECT_EQ(bare.out.find("\n>Seat"), std::string::npos) << "a damaged history gives no moves: " << bare.out;
  EXPECT_NE(bare.out.find("#note "), std::string::npos) << bare.out;
}

TEST_F(StorageCommands, GcgRefusesABrokenFileInOneLine) {
  // Six bytes are too few for a saved game. gcg exits with 1, prints nothing on standard output
  // and exactly one error line naming the file and the reason.
  std::ofstream(dir / "cut.svd", std::ios::binary) << std::string("\xFF\xFF\xFF\xFF\x00\x01", 6);
  Outcome r = Run("gcg " + (dir / "cut.svd").string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("cut.svd is not a valid saved game: the file ends early"), std::string::npos) << r.err;
  // Without a file argument the command fails.
  EXPECT_NE(Run("gcg").exitCode, 0);
}

}  // namespace
}  // namespace mobrix
