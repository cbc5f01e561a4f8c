// Challenge files: written when a tournament game starts, taken up once
// per computer through the register.
#include <gtest/gtest.h>

#include "mobrix/storage/challenge.h"
#include "storage_fixture.h"

namespace mobrix {
namespace {

class ChallengeTest : public test::StorageFixture {
 protected:
  // Every game in these tests writes its challenge files through writer, which the fixture keeps
  // alive as long as game.
  void SetUp() override {
    StorageFixture::SetUp();
    game->SetChallengeWriter(&writer);
  }
  ChallengeFiles writer;
};

// The file is written at the start, before any move: the first 7 tiles are drawn, and the bag is
// stored as it stands then.
TEST_F(ChallengeTest, ATournamentGameWritesItsFileAtTheStart) {
  game->options.TournamentChosen = true;
  game->options.TournamentNumber = 7;
  StartGame(1);
  SavedGame saved;
  ASSERT_EQ(ReadSavedGame(root / "tourney7.mbt", saved), "");
  EXPECT_EQ(saved.TournamentNumber, 7);
  EXPECT_EQ(saved.MovesPlayed, 0);
  EXPECT_EQ(saved.TilesDrawn, 7);
  EXPECT_EQ(saved.Bag, game->bag);
}

// The tournament number alone writes nothing; TournamentChosen must also be set.
TEST_F(ChallengeTest, WithoutTheTournamentChoiceNoFileIsWritten) {
  game->options.TournamentNumber = 7;
  StartGame(1);
  EXPECT_FALSE(std::filesystem::exists(root / "tourney7.mbt"));
}

TEST_F(ChallengeTest, IsTakenUpOnceThenRefused) {
  game->options.TournamentChosen = true;
  game->options.TournamentNumber = 3;
  StartGame(2);
  // This register sits in a data subdirectory that does not exist yet.
  GameRegister challenges(root / "data" / "pj.pjl");
  other->settings.PlayerName = "Kim";
  otherView.answers = {true};  // take it up
  // Taking the challenge up asks the tourneyfile question once. It puts the loader's name, Kim, on
  // seat 1 while seat 2 keeps Top, and records the start time. A register of 8 bytes holds one
  // stamp.
  ASSERT_TRUE(LoadGame(*other, root / "tourney3.mbt", {.challenges = &challenges})) << otherView.LastMessage();
  EXPECT_EQ(otherView.questions, std::vector<std::string>{other->Text("tourneyfile")});
  EXPECT_EQ(other->state.Seats[1].Name, "Kim");
  EXPECT_EQ(other->state.Seats[2].Name, "Top");
  EXPECT_TRUE(challenges.Contains(game->state.GameStartTime));
  EXPECT_EQ(std::filesystem::file_size(challenges.File()), 8u);

  other->state.Seats[1].Score = 55;
  SavedGame playing = CaptureGame(*other);
  // A second load of the same file finds the stamp and is refused with loadtourney. The running
  // game, score 55 included, stays as it was, and the register does not grow.
  EXPECT_FALSE(LoadGame(*other, root / "tourney3.mbt", {.challenges = &challenges}));
  EXPECT_EQ(otherView.LastMessage(), other->Text("loadtourney"));
  EXPECT_TRUE(CaptureGame(*other) == playing) << "the game on screen stays";
  EXPECT_EQ(std::filesystem::file_size(challenges.File()), 8u);
}

TEST_F(ChallengeTest, AnAnswerOfNoLeavesItUntaken) {
  game->options.TournamentChosen = true;
  game->options.TournamentNumber = 4;
  StartGame(2);
  GameRegister challenges(root / "pj.pjl");
  otherView.answers = {false};
  SavedGame before = CaptureGame(*other);
  // Answering no refuses the load without stamping the register or changing the game on screen.
  EXPECT_FALSE(LoadGame(*other, root / "tourney4.mbt", {.challenges = &challenges}));
  EXPECT_FALSE(challenges.Contains(game->state.GameStartTime));
  EXPECT_TRUE(CaptureGame(*other) == before);
}

// Only the lower-case .mbt extension is read as a challenge. The upper-case copy loads with no
// question and no stamp.
TEST_F(ChallengeTest, ACapitalExtensionIsAnOrdinarySavedGame) {
  game->options.TournamentChosen = true;
  game->options.TournamentNumber = 5;
  StartGame(2);
  std::filesystem::copy_file(root / "tourney5.mbt", root / "tourney5.MBT");
  GameRegister challenges(root / "pj.pjl");
  ASSERT_TRUE(LoadGame(*other, root / "tourney5.MBT", {.challenges = &challenges}));
  EXPECT_TRUE(otherView.questions.empty());
  EXPECT_FALSE(challenges.Contains(game->state.GameStartTime));
}

TEST_F(ChallengeTest, AOneSeatChallengeIsReplayedWithTheSameFirstTiles) {
  game->options.TournamentChosen = true;
  game->options.TournamentNumber = 9;
  StartGame(1);
  GameRegister challenges(root / "pj.pjl");
  // A one-seat challenge asks a second question. It then deals the same seven tile codes in the
  // same order, all shown, with 0 as the score to beat.
  otherView.answers = {true, true};  // take it up, then replay it
  ASSERT_TRUE(LoadGame(*other, root / "tourney9.mbt", {.challenges = &challenges}));
  EXPECT_EQ(otherView.questions, (std::vector<std::string>{other->Text("tourneyfile"), other->Text("challenge")}));
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(other->tiles[i].Code, game->tiles[i].Code) << "tile " << i;
    EXPECT_TRUE(other->tiles[i].Visible);
  }
  EXPECT_EQ(other->ScoreToBeatText, "Score à battre : 0");
}

TEST(GameRegister, HoldsTheStampsAddedToIt) {
  auto file = std::filesystem::temp_directory_path() / ("mobrix-register-" + std::to_string(::getpid())) / "r.pjl";
  std::filesystem::remove_all(file.parent_path());
  GameRegister reg(file);
  // Add succeeds even though the directory was just removed. Each stamp takes 8 bytes, so two make
  // 16, and Contains matches a stamp exactly, never one merely close to it.
  EXPECT_FALSE(reg.Contains(1.5)) << "a missing register holds nothing";
  ASSERT_EQ(reg.Add(1.5), "");
  ASSERT_EQ(reg.Add(46000.25), "");
  EXPECT_TRUE(reg.Contains(1.5));
  EXPECT_TRUE(reg.Contains(46000.25));
  EXPECT_FALSE(reg.Contains(46000.2500001));
  EXPECT_EQ(std::filesystem::file_size(file), 16u);
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace mobrix

namespace mobrix {
namespace {

TEST_F(ChallengeTest, AFinishedChallengeShowsItsEndAgain) {
  game->options.TournamentChosen = true;
  game->options.TournamentNumber = 6;
  StartGame(2);
  GameRegister challenges(root / "pj.pjl");
  // The start time is already in the register, yet a copy played to its end loads without
  // questions. It shows the end-of-game box with its score of 90.
  ASSERT_EQ(challenges.Add(game->state.GameStartTime), "");
  game->state.GameOver = true;
  game->state.Seats[1].Score = 90;
  ASSERT_TRUE(SaveGame(*game, root / "tourney6.mbt"));  // the player's copy, played to its end
  ASSERT_TRUE(LoadGame(*other, root / "tourney6.mbt", {.challenges = &challenges}));
  EXPECT_TRUE(otherView.questions.empty());
  ASSERT_EQ(otherView.gameOvers.size(), 1u);
  EXPECT_EQ(otherView.gameOvers[0].Caption, other->Text("endgame"));
  EXPECT_EQ(other->state.Seats[1].Score, 90);
  EXPECT_TRUE(other->state.GameOver);
}

}  // namespace
}  // namespace mobrix
