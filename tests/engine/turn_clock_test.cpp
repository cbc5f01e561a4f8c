// Scripted games where the clock and the turns meet: who owns the running
// clock, what a time-out ends, and how a whole-game clock ends a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "board_text.h"
#include "game_flow_fixture.h"

namespace mobrix {
namespace {

using test::Across;

class TurnClock : public test::GameFlow {
 protected:
  void Clock(std::int32_t ms, bool wholeGame) {
    game->options.ClockOn = true;
    game->options.ClockTimeMs = ms;
    game->options.ClockRemainingMs = ms;
    game->options.WholeGameClock = wholeGame;
  }
  // Every message box and question lasts one tick of the window's timer.
  void TickWhileBoxesAreOpen() {
    view.whileShown = [this] { game->ClockTick(); };
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) game->ClockTick();
  }
  int Count(const std::string& message) const {
    return static_cast<int>(std::count(view.messages.begin(), view.messages.end(), message));
  }
  int VisibleRackTiles() const {
    int n = 0;
    for (int i = 1; i <= 7; ++i) n += game->tiles[i].Visible && !game->tiles[i].EmptySlot;
    return n;
  }
};

// The computer wins the draw; message boxes stay open long enough for the
// person's whole time to run out, were it running.
class TurnClockFirstMove : public TurnClock, public testing::WithParamInterface<bool> {};

TEST_P(TurnClockFirstMove, WhenTheComputerPlaysFirstThePersonsClockWaits) {
  DealInOrder("MERSOLA" "SOLAMER" "TT", 0);  // the draw picks seat 1: seat 2 plays first
  Clock(2000, GetParam());
  computer.turns = {Across("sol", 7, 8)};
  std::vector<int> seatWhileShown;
  view.whileShown = [&] {
    seatWhileShown.push_back(game->state.CurrentSeat);
    game->ClockTick();
  };
  ASSERT_TRUE(game->NewGame());
  ASSERT_GE(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0], game->SeatName(2) + game->Text("gagnetirage"));
  EXPECT_EQ(seatWhileShown[0], 2);  // the turn marker is on the seat announced
  EXPECT_EQ(Count(game->Text("tempsecoule")), 0);
  EXPECT_TRUE(computer.turns.empty());
  EXPECT_EQ(game->state.MovesPlayed, 1);  // the computer played once
  EXPECT_EQ(game->state.CurrentSeat, 1);
  EXPECT_TRUE(game->state.TimerOn);
  EXPECT_EQ(game->options.ClockRemainingMs, 2000);
  EXPECT_FALSE(game->IsOutOfTime(1));
  ExpectConserved();
}

INSTANTIATE_TEST_SUITE_P(TurnAndWholeGame, TurnClockFirstMove, testing::Bool());

TEST_F(TurnClock, ATimeOutOnlyEverPassesTheSeatWhoseTurnItIs) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  Clock(2000, false);
  ASSERT_TRUE(game->NewGame());
  game->state.CurrentSeat = 2;  // a computer's turn, with the timer left on
  Ticks(3);
  EXPECT_EQ(game->state.CurrentSeat, 2);
  EXPECT_FALSE(game->state.TimerOn);
  EXPECT_EQ(Count(game->Text("tempsecoule")), 0);
}

TEST_F(TurnClock, AWholeGameClockSkipsASeatOutOfTimeAndEndsTheGame) {
  DealInOrder("MERSOLA" "SOLAMER" "TTTTTTT");
  Clock(2000, true);
  computer.thinkingMs = 1000;
  computer.turns = {Across("sol", 7, 8), std::nullopt};  // a move, then a pass: two seconds of thought
  ASSERT_TRUE(game->NewGame());
  ASSERT_EQ(game->state.CurrentSeat, 1);
  Ticks(2);  // the person's time runs out; the computer plays on alone
  EXPECT_EQ(Count(game->Text("tempsecoule")), 1);
  EXPECT_EQ(std::count(view.sounds.begin(), view.sounds.end(), Sound::Next), 1);  // the turn never came back
  EXPECT_TRUE(computer.turns.empty());
  EXPECT_EQ(game->state.ClockLabel[1], kOutOfTime);
  EXPECT_EQ(game->state.ClockLabel[2], kOutOfTime);
  const auto& list = game->state.MoveList;
  for (int seat : {1, 2})
    EXPECT_EQ(std::count(list.begin(), list.end(), game->SeatName(seat) + game->Text("toomuchtime")), 1) << seat;
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_EQ(view.gameOvers.size(), 1u);
  EXPECT_FALSE(game->state.TimerOn);
  ExpectConserved();
}

TEST_F(TurnClock, AComputerOutOfTimeIsSkippedAndThePersonPlaysOn) {
  DealInOrder("MERSOLA" "SOLAMER" "TTTTTTT");
  Clock(60000, true);
  computer.thinkingMs = 60000;
  computer.turns = {std::nullopt};
  ASSERT_TRUE(game->NewGame());
  Ticks(5);
  Pass();  // the computer passes and uses up its time
  EXPECT_EQ(game->state.ClockLabel[2], kOutOfTime);
  EXPECT_EQ(game->state.CurrentSeat, 1);
  LayFromRack('M', 7, 8);
  LayFromRack('E', 8, 8);
  LayFromRack('R', 9, 8);
  game->btnvaliderClick();  // no computer turn is expected any more
  EXPECT_EQ(game->state.CurrentSeat, 1);
  EXPECT_EQ(game->options.ClockRemainingMs, 55000);
  EXPECT_TRUE(game->state.TimerOn);
  EXPECT_FALSE(game->state.GameOver);
}

// How many tiles are marked for the exchange: 0 is a plain pass.
class TurnClockPass : public TurnClock, public testing::WithParamInterface<int> {};

TEST_P(TurnClockPass, APassOrAnExchangeShowsTheTimeLeftOfBothSeats) {
  DealInOrder("MERSOLA" "SOLAMER" "TTTTTTT");
  Clock(60000, true);
  computer.thinkingMs = 2000;
  computer.turns = {std::nullopt};
  ASSERT_TRUE(game->NewGame());
  Ticks(3);
  game->btnpasserClick();
  for (int i = 1; i <= GetParam(); ++i) game->lettre1Click(i);
  game->btnpasserClick();
  EXPECT_EQ(game->state.ClockLabel[1], "00:57");
  EXPECT_EQ(game->state.SeatClocks[1], 57000);
  EXPECT_EQ(game->state.ClockLabel[2], "00:58");
  EXPECT_EQ(game->state.CurrentSeat, 1);
  EXPECT_EQ(game->options.ClockRemainingMs, 57000);
  ExpectConserved();
}

INSTANTIATE_TEST_SUITE_P(PassAndExchange, TurnClockPass, testing::Values(0, 2));

TEST_F(TurnClock, ATimeOutEndsTheExchangeAndGivesTheMarkedTilesBack) {
  DealInOrder("MERSOLA" "SOLAMER" "TTTTTTT");
  Clock(1000, false);
  computer.turns = {std::nullopt, std::nullopt};
  ASSERT_TRUE(game->NewGame());
  game->btnpasserClick();
  game->lettre1Click(1);
  game->lettre1Click(2);
  ASSERT_EQ(VisibleRackTiles(), 5);
  Ticks(1);  // time is up; the computer passes; the turn comes back
  EXPECT_EQ(game->state.CurrentSeat, 1);
  EXPECT_FALSE(game->state.ExchangeMode);
  EXPECT_EQ(game->state.ExchangeCount, 0);
  EXPECT_EQ(VisibleRackTiles(), 7);
  // The next pass asks again and keeps every tile.
  std::size_t questions = view.questions.size();
  Pass();
  EXPECT_EQ(view.questions.size(), questions + 1);
  EXPECT_EQ(VisibleRackTiles(), 7);
  ExpectConserved();
}

TEST_F(TurnClock, ATimeOutWhileThePassQuestionIsOpenEndsOnlyThatTurn) {
  DealInOrder("MERSOLA" "SOLAMER" "TTTTTTT");
  Clock(1000, false);
  computer.turns = {std::nullopt};
  ASSERT_TRUE(game->NewGame());
  TickWhileBoxesAreOpen();
  game->btnpasserClick();  // the answer comes after the time-out and the computer's pass
  EXPECT_EQ(Count(game->Text("tempsecoule")), 1);
  EXPECT_EQ(game->state.CurrentSeat, 1);
  EXPECT_FALSE(game->state.ExchangeMode);  // the new turn starts afresh
  EXPECT_EQ(game->state.PassCount, 1);     // the computer's pass only
}

// Between the two presses of Pass, no way of laying a tile works.
struct LayCase {
  const char* how;
  bool (*lay)(Game&, int tile);
};

void PrintTo(const LayCase& c, std::ostream* os) { *os << c.how; }

class TurnClockLock : public TurnClock, public testing::WithParamInterface<LayCase> {};

TEST_P(TurnClockLock, BetweenTheTwoPressesOfPassTheRackIsLocked) {
  DealInOrder("MERSOLA" "SOLAMER" "TTTTTTT");
  computer.turns = {Across("sol", 7, 8)};
  ASSERT_TRUE(game->NewGame());
  LayFromRack('M', 8, 8);  // taken back by the first press
  game->btnpasserClick();
  ASSERT_TRUE(game->state.ExchangeMode);
  EXPECT_FALSE(GetParam().lay(*game, 2));
  EXPECT_EQ(game->state.TilesLaid, 0);
  EXPECT_EQ(game->board.At(9, 8).Occupied, 0);
  EXPECT_FALSE(game->tiles[2].OnBoard());
  game->btnpasserClick();  // the computer's move is then accepted
  EXPECT_EQ(game->state.MovesPlayed, 1);
  EXPECT_GT(game->state.Seats[2].Score, 0);
  ExpectConserved();
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfLaying, TurnClockLock,
    testing::Values(LayCase{"drop",
                            [](Game& g, int t) {
                              g.lettreMouseUp(t, SquareLeft(9), SquareTop(8));
                              return g.tiles[t].OnBoard();
                            }},
                    LayCase{"lay", [](Game& g, int t) { return g.LayTile(t, 9, 8); }},
                    LayCase{"arrow", [](Game& g, int t) { return g.PlaceByArrow(t, 1, 0); }}),
    [](const testing::TestParamInfo<LayCase>& info) { return std::string(info.param.how); });

TEST_F(TurnClock, ADuplicateGameAnnouncesItsFirstRoundAndThenStartsTheClock) {
  DealInOrder("MERSOLA" "SOLAMER" "TTTTTTT");
  game->options.DuplicateMode = true;
  Clock(2000, false);
  TickWhileBoxesAreOpen();
  ASSERT_TRUE(game->NewGame());
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], game->Text("duplicatestart"));
  EXPECT_EQ(game->state.CurrentSeat, 1);
  EXPECT_TRUE(game->state.TimerOn);
  EXPECT_EQ(game->options.ClockRemainingMs, 2000);
}

// The draw rules find only consonants left after the round: the game ends
// with tiles in the bag, says why and uncovers the rack that was drawn.
TEST_F(TurnClock, ADuplicateGameEndedByTheDrawRulesSaysWhyAndShowsTheLastRack) {
  game->options.DuplicateMode = true;
  game->options.DuplicateDrawRules = true;
  game->validationDictionary = std::make_unique<TScrabbleDictionary>(BuildWordGraph({"mer", "mers"}));
  ASSERT_TRUE(game->LoadRuleSet());
  game->state.GameRunning = true;
  game->state.Seats[1].Name = "Ann";
  game->state.Seats[2].Name = "CPU";
  for (char c : std::string("JKLMN")) game->bag.push_back({static_cast<std::uint8_t>(c - 'A'), 0});
  const std::string rack = "SBCDFGH";
  for (int i = 1; i <= 7; ++i) {
    RackTile& t = game->tiles[i];
    t.Code = static_cast<std::uint8_t>(rack[i - 1] - 'A');
    t.Value = game->rules.LetterValue[t.Code];
    t.Visible = true;
    t.EmptySlot = false;
  }
  test::PlaceTiles(game->board, game->rules, {"", "", "", "", "", "", "", "......MER"});
  game->state.MovesPlayed = 1;
  CandidateMove none;
  none.Score = 0;
  computer.rounds = {{none, none}};
  ASSERT_TRUE(game->LayTile(1, 10, 8));  // S: MERS
  game->btnvaliderClick();
  ASSERT_TRUE(game->state.GameOver);
  EXPECT_EQ(game->BagLeft(), 4);
  const auto& list = game->state.MoveList;
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[list.size() - 2], game->Text("nodrawleft"));
  EXPECT_EQ(list.back(), game->Text("lastrack") + "JBCDFGH (4" + game->Text("tilesleft") + ")");
  EXPECT_EQ(VisibleRackTiles(), 7);
  ASSERT_EQ(view.gameOvers.size(), 1u);
  EXPECT_EQ(view.gameOvers[0].Message, game->Text("nodrawleft") + "\n" + game->Text("gameovermessage"));
}

TEST_F(TurnClock, AOneSeatGameReportsItsScoreWhateverItsSign) {
  Seats(1);
  DealInOrder("MERSOLA" "TT");
  ASSERT_TRUE(game->NewGame());
  Pass();
  Pass();
  ASSERT_TRUE(game->state.GameOver);
  ASSERT_EQ(game->state.Seats[1].Score, -9);  // M E R S O L A
  ASSERT_EQ(view.gameOvers.size(), 1u);
  EXPECT_EQ(view.gameOvers[0].Message, game->Text("gameoversolo"));
  EXPECT_EQ(view.gameOvers[0].Winner, "Ann" + game->Text("soloscore") + "-9 points");
}

TEST_F(TurnClock, TwoSeatsStillNameTheWinner) {
  DealInOrder("MERSOLA" "SOLAMER");  // an empty bag: the computer keeps its rack
  computer.turns = {std::nullopt, std::nullopt};
  ASSERT_TRUE(game->NewGame());
  Pass();
  Pass();
  ASSERT_EQ(view.gameOvers.size(), 1u);
  EXPECT_EQ(view.gameOvers[0].Message, game->Text("gameovermessage"));
  EXPECT_EQ(view.gameOvers[0].Winner, "Ann && " + game->SeatName(2));
}

TEST_F(TurnClock, TheLevelMenuKeepsTheComputersNumber) {
  Seats(4);
  DealInOrder("MERSOLA" "SOLAMER" "TT", 3);  // seat 1 plays first
  ASSERT_TRUE(game->NewGame());
  game->options.AdvancedStrategy[4] = true;
  struct Case {
    int seat, level;
    const char* label;
  } cases[] = {{2, 2, " 1 (2)"}, {3, 10, " 2 (10)"}, {4, 10, " 3 (10*)"}, {4, 7, " 3 (7)"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(game->SetComputerLevel(c.seat, c.level));
    EXPECT_EQ(game->SeatName(c.seat), game->Text("ordi") + c.label);
    EXPECT_EQ(game->options.ComputerLevelIndex[c.seat], 10 - c.level);
  }
}

}  // namespace
}  // namespace mobrix
