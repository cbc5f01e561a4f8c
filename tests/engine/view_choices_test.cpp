// What the player chooses about the view of a game: the frame of the last
// word, the score box after each move, and the pace of a demonstration.
#include <gtest/gtest.h>

#include <optional>

#include "play_fixture.h"
#include "scripted_computer.h"

namespace mobrix {
namespace {

using Squares = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// The bag gets thirty E tiles so each accepted move has tiles to draw.
class ViewChoices : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    for (int i = 0; i < 30; ++i) game->bag.push_back({4, i});  // E
  }
  // The score box is recognised by the scoremsg text appearing inside any shown message.
  bool ScoreBoxShown() const {
    for (const std::string& m : view.messages)
      if (m.find(game->Text("scoremsg")) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ViewChoices, TheLastWordKeepsItsSquaresUntilTheNextWord) {
  Lay({{'M', 7, 8}, {'E', 8, 8}, {'R', 9, 8}});
  game->btnvaliderClick();
  ASSERT_EQ(game->state.MovesPlayed, 1);
  // Each pair is (column, row) of a tile laid in the move.
  EXPECT_EQ(game->state.LastMoveSquares, (Squares{{7, 8}, {8, 8}, {9, 8}}));
  EXPECT_TRUE(ScoreBoxShown());

  Lay({{'S', 10, 8}});
  game->btnvaliderClick();
  ASSERT_EQ(game->state.MovesPlayed, 2);
  // Only the newly laid S is framed, not the whole word MERS.
  EXPECT_EQ(game->state.LastMoveSquares, (Squares{{10, 8}}));
  // A board reset also forgets the framed squares.
  game->ResetBoard();
  EXPECT_TRUE(game->state.LastMoveSquares.empty());
}

TEST_F(ViewChoices, ScoresInTheWordListOnlyShowNoBoxAfterAMove) {
  game->settings.ScoresInListOnly = true;
  Lay({{'M', 7, 8}, {'E', 8, 8}, {'R', 9, 8}});
  game->btnvaliderClick();
  ASSERT_EQ(game->state.MovesPlayed, 1);
  EXPECT_FALSE(ScoreBoxShown());
  bool listed = false;
  // rfind with start 0 tests whether the line begins with MER.
  for (const std::string& line : game->state.MoveList) listed |= line.rfind("MER", 0) == 0;
  EXPECT_TRUE(listed);
}

// Demonstration mode runs with three seats and a scripted computer. The view holds each demo turn
// until RunDemoTurn is called, so the test paces the game one turn at a time.
class Demonstration : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    computer.game = game.get();
    game->SetComputerPlayer(&computer);
    game->options.DemoMode = true;
    Seats(3);
    computer.turns.assign(6, std::nullopt);  // both computers pass three times: the end
    view.holdDemoTurns = true;
  }
  test::ScriptedComputer computer;
};

TEST_F(Demonstration, EachTurnWaitsForTheWindow) {
  ASSERT_TRUE(game->NewGame());
  // NewGame only schedules the first turn; no scripted move has been used yet.
  EXPECT_EQ(computer.turns.size(), 6u) << "a turn was played before the window let it";
  ASSERT_EQ(view.demoTurns.size(), 1u);
  int turns = 0;
  while (view.RunDemoTurn()) {
    ++turns;
    // Each turn schedules at most one next turn.
    EXPECT_LE(view.demoTurns.size(), 1u);
  }
  EXPECT_EQ(turns, 6);
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_TRUE(computer.turns.empty());
}

TEST_F(Demonstration, StoppedItPlaysNoMore) {
  ASSERT_TRUE(game->NewGame());
  ASSERT_TRUE(view.RunDemoTurn());
  ASSERT_EQ(view.demoTurns.size(), 1u);
  // Stopping ends the running game and lists the demostopped text.
  game->StopDemonstration();
  EXPECT_FALSE(game->state.GameRunning);
  EXPECT_EQ(game->state.MoveList.back(), game->Text("demostopped"));
  view.RunDemoTurn();  // a turn the window had already scheduled
  // Only the turn run before the stop used a scripted move; the stale one plays nothing.
  EXPECT_EQ(computer.turns.size(), 5u);
  EXPECT_TRUE(view.demoTurns.empty());
  // A stopped demonstration shows no game-over box.
  EXPECT_TRUE(view.gameOvers.empty());
}

}  // namespace
}  // namespace mobrix
