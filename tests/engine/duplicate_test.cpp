#include <gtest/gtest.h>

#include <algorithm>

#include "play_fixture.h"
#include "scripted_computer.h"

namespace mobrix {
namespace {

using test::Move;

class DuplicateTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    game->options.DuplicateMode = true;
    game->state.PlayerCount = 2;
    game->state.Seats[2].Name = "CPU";
    computer.game = game.get();
    game->SetComputerPlayer(&computer);
    for (int i = 0; i < 20; ++i) game->bag.push_back({static_cast<std::uint8_t>(i % 26), i});
    SetRack("SOERTAL");
    SetBoard({"", "", "", "", "", "", "", "......MER"});
  }

  void SetRack(const std::string& letters) {
    for (int i = 1; i <= 7; ++i) {
      RackTile& t = game->tiles[i];
      t = RackTile{};
      t.Slot = i;
      t.Left = game->rackHome[i];
      t.EmptySlot = i > static_cast<int>(letters.size());
      if (t.EmptySlot) continue;
      t.Code = letters[i - 1] == '*' ? kBlankCode : static_cast<std::uint8_t>(letters[i - 1] - 'A');
      t.Value = game->rules.LetterValue[t.Code];
      t.Visible = true;
    }
  }

  std::string Rack() const {
    std::string r;
    for (int i = 1; i <= 7; ++i)
      if (!game->tiles[i].EmptySlot) r += kRackAlphabet[game->tiles[i].Code];
    std::sort(r.begin(), r.end());
    return r;
  }

  test::ScriptedComputer computer;
};

TEST_F(DuplicateTest, TheBetterComputerMoveIsLaidAndMaxCountsTheBest) {
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->LayTile(1, 10, 8);  // S: MERS, 6 points
  game->btnvaliderClick();
  EXPECT_EQ(computer.waits, 1);
  EXPECT_EQ(game->state.Seats[1].Score, 6);
  EXPECT_EQ(game->state.Seats[2].Score, 16);
  EXPECT_EQ(game->MaxTotal, 20);
  EXPECT_EQ(game->MaxScoreText, game->Text("coupsjoues") + "2 Max: 20");
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  EXPECT_EQ(game->board.At(10, 9).Fixed, 1);
  EXPECT_EQ(game->state.MovesPlayed, 2);
  EXPECT_TRUE(game->RoundTableOpen);
  for (int i : {1, 2}) EXPECT_FALSE(game->tiles[i].Visible) << i;  // new tiles hidden until the next round
  std::vector<std::string> want = {"CPU           SO             10H    16",
                                   "Ann           MERS           H7      6", kSeparatorLine};
  EXPECT_EQ(game->state.MoveList, want);
  EXPECT_TRUE(view.messages.empty());  // no score message in a local duplicate game
  game->StartNextRound();
  EXPECT_EQ(computer.searchesStarted, 1);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(game->tiles[i].Visible);
}

TEST_F(DuplicateTest, EqualScoresRetainTheComputersMove) {
  computer.rounds = {{Move("so", 10, 8, true, 6), Move("so", 10, 8, true, 6)}};
  game->LayTile(1, 10, 8);
  game->btnvaliderClick();
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  EXPECT_EQ(game->state.Seats[1].Score, 6);
  EXPECT_EQ(game->state.Seats[2].Score, 6);
}

TEST_F(DuplicateTest, ABetterPersonKeepsTheirMove) {
  computer.rounds = {{Move("s", 10, 8, false, 6), Move("s", 10, 8, false, 5)}};
  game->LayTile(1, 10, 8);
  game->LayTile(2, 10, 9);  // SO down, 8 with MERS
  game->btnvaliderClick();
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  EXPECT_EQ(game->MaxTotal, 6);
  EXPECT_GT(game->state.Seats[1].Score, game->state.Seats[2].Score);
}

TEST_F(DuplicateTest, AVoidRoundIsDrawnAgainAndNotCounted) {
  CandidateMove none;
  for (int i = 0; i < 5; ++i) none.Letters[i] = '-';
  computer.rounds = {{test::NoMove(), none}};
  std::string before = Rack();
  game->btnpasserClick();  // final at once in duplicate
  EXPECT_EQ(view.messages.back(), game->Text("retirage"));
  EXPECT_EQ(game->state.MovesPlayed, 1);
  EXPECT_EQ(game->MaxTotal, 0);
  EXPECT_FALSE(game->state.ExchangeMode);
  EXPECT_NE(Rack(), before);
  EXPECT_EQ(game->state.MoveList[1].substr(0, 17), "Ann           ---");
}

TEST_F(DuplicateTest, ATimeOutEntersNothingForThePersonAndEndsTheRound) {
  game->options.ClockOn = true;
  game->options.ClockTimeMs = game->options.ClockRemainingMs = 1000;
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->LayTile(1, 10, 8);
  game->StartTurnClock();
  game->ClockTick();
  EXPECT_EQ(view.messages.back(), game->Text("tempsecoule"));
  EXPECT_EQ(game->state.Seats[1].Score, 0);  // the S laid went back: the entry is empty
  EXPECT_EQ(game->state.Seats[2].Score, 16);
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  EXPECT_TRUE(game->RoundTableOpen);
  EXPECT_EQ(game->state.MoveList[1].substr(0, 17), "Ann           ---");
  game->StartNextRound();  // the clock starts again with the full time
  EXPECT_TRUE(game->state.TimerOn);
  EXPECT_EQ(game->options.ClockRemainingMs, 1000);
}

TEST_F(DuplicateTest, TheComputerThinksAfterThePersonOnTheBoardWithoutTheirTiles) {
  game->options.ComputerThinksAfterHuman = true;
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->LayTile(1, 10, 8);
  game->btnvaliderClick();
  EXPECT_EQ(computer.waits, 0);
  EXPECT_EQ(computer.searchesNow, 1);
  EXPECT_EQ(game->state.Seats[2].Score, 16);
}

TEST_F(DuplicateTest, DrawRulesRedrawARackShortOfVowels) {
  game->bag.clear();
  for (char c : std::string("AEIOUAEIOUBCDFGBCDFG")) game->bag.push_back({static_cast<std::uint8_t>(c - 'A'), 0});
  SetRack("ABCDFGH");
  game->state.MovesPlayed = 3;
  std::string all = Rack();
  for (const auto& e : game->bag) all += kRackAlphabet[e.Code];
  std::sort(all.begin(), all.end());
  EXPECT_TRUE(game->ApplyDrawRules());
  EXPECT_TRUE(game->RedrawHappened);
  int vowels = 0;
  for (char c : Rack()) vowels += std::string("AEIOUY").find(c) != std::string::npos;
  EXPECT_GE(vowels, 2);
  EXPECT_GE(7 - vowels, 2);
  std::string after = Rack();
  for (const auto& e : game->bag) after += kRackAlphabet[e.Code];
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, all);  // tiles are only swapped
}

TEST_F(DuplicateTest, DrawRulesEndTheGameWhenOnlyConsonantsAreLeft) {
  game->bag.clear();
  for (char c : std::string("BCDFG")) game->bag.push_back({static_cast<std::uint8_t>(c - 'A'), 0});
  SetRack("BCDFGHJ");
  EXPECT_FALSE(game->ApplyDrawRules());
  EXPECT_TRUE(game->state.GameOver);
}

TEST_F(DuplicateTest, AfterRoundFifteenOneVowelIsEnough) {
  game->bag.clear();
  for (char c : std::string("AEIOUBCD")) game->bag.push_back({static_cast<std::uint8_t>(c - 'A'), 0});
  SetRack("ABCDFGH");
  game->state.MovesPlayed = 16;
  std::string before = Rack();
  EXPECT_TRUE(game->ApplyDrawRules());
  EXPECT_FALSE(game->RedrawHappened);
  EXPECT_EQ(Rack(), before);
}

}  // namespace
}  // namespace mobrix
