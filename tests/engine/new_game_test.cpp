#include <gtest/gtest.h>

#include <fstream>

#include "game_fixture.h"

namespace mobrix {
namespace {

using test::GameFixture;

class NewGameTest : public GameFixture {};

TEST_F(NewGameTest, ProgramStartOptions) {
  GameOptions o;
  EXPECT_EQ(game->state.PlayerCount, 1);
  EXPECT_TRUE(o.PassAllowed);
  EXPECT_EQ(o.MaxLettersPerMove, 7);
  EXPECT_FALSE(o.ClockOn);
  EXPECT_FALSE(o.DuplicateMode || o.BlitzMode || o.DemoMode);
}

struct SeatCase {
  int seats;
  int blanksInFile;
  int expectBagLeft;
  int expectBlanks;
};

class NewGameSeats : public GameFixture, public testing::WithParamInterface<SeatCase> {};

TEST_P(NewGameSeats, DealsRacksAndConservesTiles) {
  const SeatCase& c = GetParam();
  if (c.blanksInFile != 2) {
    // A rule set with more blanks: a local game with several seats plays with two.
    auto cfg = root / "configs" / "english.cfg";
    std::ifstream in(cfg, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    text.replace(text.find("BLANC=2"), 7, "BLANC=" + std::to_string(c.blanksInFile));
    std::ofstream(cfg, std::ios::binary) << text;
  }
  Seats(c.seats);
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->rules.LetterCount[kBlankCode], c.expectBlanks);
  EXPECT_EQ(game->BagLeft(), c.expectBagLeft);
  EXPECT_EQ(game->state.TilesDrawn, 7 * c.seats);
  for (int s = 2; s <= c.seats; ++s) EXPECT_EQ(game->state.RackText[s].size(), 7u);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(game->tiles[i].Visible && !game->tiles[i].EmptySlot);
  EXPECT_EQ(game->CheckTileConservation(), "");
  EXPECT_TRUE(game->state.GameRunning);
  EXPECT_EQ(game->state.FirstSeat, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewGameSeats,
                         testing::Values(SeatCase{1, 2, 93, 2}, SeatCase{2, 2, 86, 2}, SeatCase{4, 2, 72, 2},
                                         SeatCase{3, 4, 79, 2}, SeatCase{1, 4, 95, 4}));

TEST_F(NewGameTest, TwoSeatsOfTheFrenchBagLeave88Tiles) {
  game->settings.Language = 0;
  game->settings.Config = (root / "configs" / "francais.cfg").string();
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->BagLeft(), 88);
  EXPECT_EQ(game->state.TilesDrawn, 14);
  EXPECT_EQ(game->rules.HighValueLetters, "kwxyz");
}

TEST_F(NewGameTest, DuplicateDealsTheSameTilesToEverySeat) {
  Seats(2);
  game->options.DuplicateMode = true;
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->state.TilesDrawn, 7);
  std::string local;
  for (int i = 1; i <= 7; ++i) local += kRackAlphabet[game->tiles[i].Code];
  EXPECT_EQ(game->state.RackText[2], local);
}

TEST_F(NewGameTest, DemoHidesTheLocalRackAndAComputerStarts) {
  Seats(3);
  game->options.DemoMode = true;
  ASSERT_TRUE(game->NewGame());
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(game->tiles[i].Visible);
  EXPECT_EQ(game->state.FirstSeat, 2);
  EXPECT_EQ(game->state.CurrentSeat, 3);  // no computer player is attached: the turn stays there
  EXPECT_FALSE(game->state.Seats[1].Shown);
  EXPECT_TRUE(view.messages.empty());     // no draw announcement
  EXPECT_EQ(game->state.TilesDrawn, 14);
  EXPECT_EQ(game->CheckTileConservation(), "");
}

TEST_F(NewGameTest, AnnouncesTheDrawAndHandsTheTurnOn) {
  Seats(2);
  random.script = {0, 0};  // not used by the bag keys... see below
  random.script.clear();
  ASSERT_TRUE(game->NewGame());
  ASSERT_EQ(view.messages.size(), 1u);
  int seat = game->state.CurrentSeat;
  EXPECT_EQ(view.messages[0], game->SeatName(seat) + game->Text("gagnetirage"));
}

TEST_F(NewGameTest, TooFewTilesLeaveEmptySlots) {
  auto cfg = root / "configs" / "english.cfg";
  std::ifstream in(cfg, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::size_t p = text.find(std::string(1, letter) + "=");
    std::size_t comma = text.find(',', p);
    text.replace(p + 2, comma - p - 2, letter < 'D' ? "1" : "0");
  }
  text.replace(text.find("BLANC=2"), 7, "BLANC=1");
  std::ofstream(cfg, std::ios::binary) << text;
  Seats(1);
  ASSERT_TRUE(game->NewGame());
  int empty = 0;
  for (int i = 1; i <= 7; ++i) empty += game->tiles[i].EmptySlot;
  EXPECT_EQ(empty, 3);
  EXPECT_EQ(game->BagLeft(), 0);
  EXPECT_EQ(game->CheckTileConservation(), "");
}

TEST_F(NewGameTest, RandomWallsAvoidTheStartSquareAndAreClearedByTheNextGame) {
  game->options.RandomWalls = true;
  // Every wall aimed at the start square (8, 8): none may land.
  for (int i = 0; i < 26; ++i) random.script.push_back(7);
  ASSERT_TRUE(game->NewGame());
  EXPECT_NE(game->board.At(8, 8).Kind, Wall);
  game->options.RandomWalls = false;
  random.script = {0, 0};
  game->options.RandomWalls = true;
  ASSERT_TRUE(game->NewGame());  // walls at (1, 1)
  EXPECT_EQ(game->board.At(1, 1).Kind, Wall);
  EXPECT_EQ(game->board.At(1, 1).Fixed, 1);
  game->options.RandomWalls = false;
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->board.At(1, 1).Kind, Red);
  EXPECT_EQ(game->board.At(1, 1).Fixed, 0);
}

TEST_F(NewGameTest, MissingConfigFallsBackToTheLanguageDefault) {
  game->settings.Config = (root / "configs" / "nothere.cfg").string();
  ASSERT_TRUE(game->LoadRuleSet());
  EXPECT_EQ(std::filesystem::path(game->settings.Config).filename(), "english.cfg");
}

TEST_F(NewGameTest, AMalformedConfigIsShownAndChangesNothing) {
  ASSERT_TRUE(game->LoadRuleSet());
  RuleSet before = game->rules;
  Board boardBefore = game->board;
  auto bad = root / "configs" / "bad.cfg";
  std::ifstream in(root / "configs" / "english.cfg", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  text[0] = '2';                                  // a valid change on line 1 ...
  text.replace(text.find("K=1,5"), 5, "K=1,x");   // ... then a bad value
  std::ofstream(bad, std::ios::binary) << text;
  game->settings.Config = bad.string();
  EXPECT_FALSE(game->LoadRuleSet());
  EXPECT_NE(view.LastMessage().find("line 26"), std::string::npos) << view.LastMessage();
  EXPECT_EQ(game->rules, before);
  EXPECT_EQ(game->board, boardBefore);
}

TEST_F(NewGameTest, MatchesDefaultRuleSet) {
  ASSERT_TRUE(game->LoadRuleSet());
  EXPECT_TRUE(game->MatchesDefaultRuleSet(false));
  game->rules.LengthBonus[6] = 49;
  EXPECT_FALSE(game->MatchesDefaultRuleSet(false));
  game->rules.LengthBonus[6] = 50;
  game->board.At(3, 3).Kind = Plain;
  EXPECT_FALSE(game->MatchesDefaultRuleSet(false));
  EXPECT_TRUE(game->MatchesDefaultRuleSet(true));
}

}  // namespace
}  // namespace mobrix
