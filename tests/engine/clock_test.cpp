/*
 * Tests the game clock through PlayFixture. TimeText formats the time, and the turn clock turns
 * red and beeps in its last thirty seconds. When time runs out the laid tiles are taken back, the
 * turn passes on and the seat is marked out of time. A whole-game clock instead keeps its
 * remaining time across turns and skips seats already out. Clock sets the options the way a new
 * game would; StartTurnClock then starts the count, and each ClockTick removes one second (32000
 * ms gives 31 s after one tick).
 */
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mobrix {
namespace {

// TimeText truncates to whole seconds (999 gives 00:00) and shows any negative time as 00:00.
TEST(ClockText, MinutesAndSeconds) {
  struct Case {
    std::int32_t ms;
    const char* text;
  } cases[] = {{0, "00:00"}, {65000, "01:05"}, {600000, "10:00"}, {5 * 60000 + 20000, "05:20"}, {999, "00:00"},
               {-5000, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(Game::TimeText(c.ms), c.text) << c.ms;
}

class ClockTest : public test::PlayFixture {
 protected:
  // ClockRemainingMs must be set too, because the ticks count down from it rather than from
  // ClockTimeMs.
  void Clock(std::int32_t ms, bool wholeGame = false) {
    game->options.ClockOn = true;
    game->options.ClockTimeMs = ms;
    game->options.WholeGameClock = wholeGame;
    game->options.ClockRemainingMs = ms;  // as the new game dialog sets it
  }
};

TEST_F(ClockTest, TurnsRedAndBeepsInTheLastThirtySeconds) {
  Clock(32000);
  game->StartTurnClock();
  game->ClockTick();  // 31 s left
  EXPECT_FALSE(game->state.ChronoRed);
  EXPECT_TRUE(view.sounds.empty());
  game->ClockTick();  // 30 s
  EXPECT_TRUE(game->state.ChronoRed);
  EXPECT_EQ(view.sounds.back(), Sound::Beep);
  EXPECT_EQ(game->state.ChronoText, "00:30");
}

// With 2000 ms the first tick leaves seat 1 one second. The second tick runs out: the S laid at
// column 10 row 8 returns, the turn goes to seat 2 and the timer stops until the next seat starts.
TEST_F(ClockTest, TimeOutTakesBackTheTilesAndHandsTheTurnOn) {
  Clock(2000);
  game->state.PlayerCount = 2;
  game->state.Seats[2].Name = "CPU";
  SetBoard({"", "", "", "", "", "", "", "......MER"});
  Lay({{'S', 10, 8}});
  game->StartTurnClock();
  game->ClockTick();
  EXPECT_EQ(game->state.CurrentSeat, 1);
  game->ClockTick();
  EXPECT_EQ(game->state.CurrentSeat, 2);
  EXPECT_EQ(game->state.TilesLaid, 0);
  EXPECT_EQ(game->board.At(10, 8).Occupied, 0);
  EXPECT_EQ(view.messages.back(), game->Text("tempsecoule"));
  EXPECT_EQ(view.sounds.back(), Sound::Buzzer);
  EXPECT_TRUE(game->IsOutOfTime(1));
  EXPECT_FALSE(game->state.TimerOn);
  // A turn clock restarts from the full time when the turn comes back.
  game->NextSeat();
  EXPECT_EQ(game->options.ClockRemainingMs, 2000);
  EXPECT_TRUE(game->state.TimerOn);
}

// A ClockLabel of "0:00" marks a seat as out of time for NextSeatAfterPass. From seat 2, seats 3
// and 1 are skipped, so the turn stays at 2. Once all three labels read 0:00 the game ends, with
// PassCount at 6 for the three seats.
TEST_F(ClockTest, WholeGameClockSkipsSeatsOutOfTimeAndEndsWhenAllAre) {
  Clock(60000, true);
  game->state.PlayerCount = 3;
  game->state.ClockLabel = {"", "0:00", "01:00", "0:00"};
  game->state.CurrentSeat = 2;
  game->NextSeatAfterPass();
  EXPECT_EQ(game->state.CurrentSeat, 2);  // seats 3 and 1 are out
  game->state.ClockLabel[2] = "0:00";
  game->NextSeatAfterPass();
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_EQ(game->state.PassCount, 6);
  EXPECT_EQ(view.gameOvers.size(), 1u);
}

// Ten ticks from 60000 leave 50000. When the turn comes back to seat 1 the whole-game clock
// resumes from there instead of restarting at the full time.
TEST_F(ClockTest, AWholeGameClockKeepsItsTimeAcrossTurns) {
  Clock(60000, true);
  game->state.PlayerCount = 2;
  game->StartTurnClock();
  for (int i = 0; i < 10; ++i) game->ClockTick();
  game->StopClock();
  game->NextSeat();  // seat 2 (no computer attached), then back to seat 1
  game->NextSeat();
  EXPECT_EQ(game->options.ClockRemainingMs, 50000);
  EXPECT_TRUE(game->state.TimerOn);
}

// In an online blitz game the time-out ends the game itself, and the turn stays with seat 1.
TEST_F(ClockTest, BlitzTimeOutEndsThatPlayersGame) {
  Clock(1000, true);
  game->options.OnlineGame = true;
  game->options.BlitzMode = true;
  game->StartTurnClock();
  game->ClockTick();
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_EQ(game->state.CurrentSeat, 1);
}

TEST_F(ClockTest, ASpectatorNeverTimesOut) {
  Clock(1000);
  game->state.SpectatorMode = true;
  game->StartTurnClock();
  game->ClockTick();
  EXPECT_TRUE(view.messages.empty());
}

}  // namespace
}  // namespace mobrix
