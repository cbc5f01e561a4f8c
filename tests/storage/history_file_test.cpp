// The history of moves saved beside a game: kept through a save and a
// load, and left out (the game still loads) when it is missing, from
// another game or damaged.
#include <gtest/gtest.h>

#include <fstream>

#include "mobrix/storage/game_files.h"
#include "mobrix/storage/game_snapshot.h"
#include "mobrix/storage/history_file.h"
#include "play_fixture.h"

namespace mobrix {
namespace {

class HistoryFileTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // The whole set of tiles, as a saved game must hold it.
    int key = 0;
    for (std::size_t code = 0; code < game->rules.LetterCount.size(); ++code)
      for (int n = 0; n < game->rules.LetterCount[code]; ++n) game->bag.push_back({static_cast<std::uint8_t>(code), key++});
  }

  // A game of one seat: a play with a blank, an exchange, two passes and
  // the rack left over, saved as "g.svd".
  void PlayAndSave() {
    SetBoard({"", "", "", "", "", "", "", "......ME"});
    Lay({{'?', 9, 8, 'R'}, {'S', 10, 8}});
    game->btnvaliderClick();
    for (int i = 1; i <= 3; ++i) game->tiles[i] = {static_cast<std::uint8_t>(i), ' ', 1, true, false};
    game->btnpasserClick();
    game->lettre1Click(2);
    game->btnpasserClick();
    game->btnpasserClick();
    game->btnpasserClick();
    ASSERT_TRUE(game->state.GameOver);
    ASSERT_EQ(game->state.History.size(), 4u);
    played = game->state.History;
    BagAroundThePlay();
    ASSERT_TRUE(SaveGame(*game, Saved())) << view.LastMessage();
  }

  // The board and the rack were set by hand: the bag's tiles still to draw
  // become what they leave of the letter counts, as in a game played out.
  void BagAroundThePlay() {
    const SavedTileCounts inPlay = TilesInPlay(CaptureGame(*game));
    TileBag bag;
    int key = 0;
    for (int code = 0; code <= kBlankCode; ++code)
      for (int n = 0; n < inPlay[code]; ++n) bag.push_back({static_cast<std::uint8_t>(code), key++});
    game->state.TilesDrawn = static_cast<std::int32_t>(bag.size());
    for (int code = 0; code <= kBlankCode; ++code)
      for (int n = inPlay[code]; n < game->rules.LetterCount[code]; ++n)
        bag.push_back({static_cast<std::uint8_t>(code), key++});
    game->bag = bag;
  }

  std::filesystem::path Saved() const { return root / "g.svd"; }

  // Loads "g.svd" back (not as a challenge replay) and returns whether the
  // game said the history was left out.
  bool LoadBack() {
    game->state.History = {{MoveKind::Pass, 1, "Z", 0, 0, false, "", "", "", 0, 0}};
    view.messages.clear();
    view.answers = {false};
    EXPECT_TRUE(LoadGame(*game, Saved(), {})) << view.LastMessage();
    EXPECT_EQ(game->state.Seats[1].Score, played.back().Total) << "the game itself loads";
    return view.LastMessage().find("The history of moves was left out") != std::string::npos;
  }

  void WriteHistory(const std::string& text) { std::ofstream(HistoryPath(Saved()), std::ios::binary) << text; }

  MoveHistory played;
};

TEST_F(HistoryFileTest, ASavedGameComesBackWithItsHistory) {
  PlayAndSave();
  ASSERT_TRUE(std::filesystem::exists(root / "g.hst"));
  EXPECT_FALSE(LoadBack()) << view.LastMessage();
  EXPECT_EQ(game->state.History, played);
  EXPECT_EQ(played[0].Word, "MErS");
  EXPECT_EQ(played[1].Kind, MoveKind::Exchange);
  EXPECT_EQ(played[2].Kind, MoveKind::Pass);
}

TEST_F(HistoryFileTest, AMissingHistoryLoadsTheGameWithoutOneSilently) {
  PlayAndSave();
  std::filesystem::remove(HistoryPath(Saved()));
  EXPECT_FALSE(LoadBack()) << view.LastMessage();
  EXPECT_TRUE(game->state.History.empty());
}

TEST_F(HistoryFileTest, AStaleOrDamagedHistoryIsLeftOutAndTheGameLoads) {
  PlayAndSave();
  const std::string total = std::to_string(played.back().Total);
  const std::string head = "mobrix history 1\n";
  const std::string pass = "pass\t1\tAB\t0\t0\t0\t\t\t\t0\t";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"from another game: the totals differ", head + pass + std::to_string(played.back().Total + 7) + "\n"},
      {"empty file", ""},
      {"another header", "mobrix history 9\n" + pass + total + "\n"},
      {"a field missing", head + "pass\t1\tAB\t0\t0\t0\t\t\t0\t" + total + "\n"},
      {"a field too many", head + pass + total + "\t\n"},
      {"an unknown entry", head + "jump\t1\tAB\t0\t0\t0\t\t\t\t0\t" + total + "\n"},
      {"a seat beyond the players", head + "pass\t2\tAB\t0\t0\t0\t\t\t\t0\t" + total + "\n"},
      {"seat zero", head + "pass\t0\tAB\t0\t0\t0\t\t\t\t0\t" + total + "\n"},
      {"a rack of eight", head + "pass\t1\tABCDEFGH\t0\t0\t0\t\t\t\t0\t" + total + "\n"},
      {"a rack with a digit", head + "pass\t1\tA1\t0\t0\t0\t\t\t\t0\t" + total + "\n"},
      {"a square off the board", head + "play\t1\tA\t16\t8\t0\tA\tA\t\t0\t" + total + "\n"},
      {"a play without a square", head + "play\t1\tA\t0\t0\t0\tA\tA\t\t0\t" + total + "\n"},
      {"word and tiles of other lengths", head + "play\t1\tA\t8\t8\t0\tAB\tA\t\t0\t" + total + "\n"},
      {"a score with letters", head + pass + total + "x\n"},
      {"a huge score", head + pass + "99999999999999999999\n"},
      {"binary bytes", std::string("\0\xFF\x01\n\t\t", 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteHistory(c.text);
    EXPECT_TRUE(LoadBack()) << view.LastMessage();
    EXPECT_TRUE(game->state.History.empty());
  }
  WriteHistory(head + pass + total + "\r\n");
  EXPECT_FALSE(LoadBack()) << "a sound file written by hand, with CR LF: " << view.LastMessage();
  EXPECT_EQ(game->state.History.size(), 1u);
}

TEST_F(HistoryFileTest, AFailedHistoryWriteKeepsTheEarlierFiles) {
  PlayAndSave();
  std::filesystem::remove(HistoryPath(Saved()));
  std::filesystem::create_directory(HistoryPath(Saved()));  // a folder where the history goes
  game->state.Seats[1].Score += 1;
  EXPECT_FALSE(SaveGame(*game, Saved()));
  EXPECT_NE(view.LastMessage().find("(" + HistoryPath(Saved()).string() + ": "), std::string::npos)
      << view.LastMessage();
  SavedGame saved;
  ASSERT_EQ(ReadSavedGame(Saved(), saved), "");
  EXPECT_EQ(saved.Scores[1], played.back().Total) << "the earlier game is unchanged";
}

}  // namespace
}  // namespace mobrix
