/*
 * Plays whole games through the GameFlow fixture. DealInOrder fixes the order of the tiles dealt,
 * computer.turns scripts each computer turn as a move or nullopt, and ExpectConserved is checked
 * between steps. The tests cover a game ending after every seat passes twice or when one seat goes
 * out, exchanges and the bag's limit on them, the solo pass question, and a computer exchanging
 * when it has no move. They also check tied winner text and the structured History.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game_flow_fixture.h"

namespace mobrix {
namespace {

using test::Across;
using test::GameFlow;

TEST_F(GameFlow, EndsAfterEverySeatPassedTwice) {
  // Seat 1 gets MERSOLA, seat 2 SOLAMER, and TT is left in the bag. After MER and S, seat 1 draws
  // both Ts and the bag is empty.
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  computer.turns = {Across("s", 10, 8), std::nullopt, std::nullopt};
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(view.messages[0], "Ann" + game->Text("gagnetirage"));
  ASSERT_EQ(game->state.CurrentSeat, 1);
  ExpectConserved();

  LayFromRack('M', 7, 8);
  LayFromRack('E', 8, 8);
  LayFromRack('R', 9, 8);
  game->btnvaliderClick();  // MER, 10 points; then the computer's S makes MERS, 6
  ExpectConserved();
  EXPECT_EQ(game->state.Seats[1].Score, 10);
  EXPECT_EQ(game->state.Seats[2].Score, 6);
  EXPECT_EQ(game->BagLeft(), 0);
  EXPECT_EQ(game->state.CurrentSeat, 1);
  EXPECT_EQ(game->state.RackText[2], "OLAMER");

  Pass();  // seat 1 passes, the computer passes
  ExpectConserved();
  EXPECT_EQ(game->state.PassCount, 2);
  EXPECT_FALSE(game->state.GameOver);
  Pass();
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_EQ(game->state.PassCount, 4);
  // Ended by passes: each loses its rack, nobody gains it.
  EXPECT_EQ(game->state.Seats[1].Score, 10 - 6);  // S O L A T T
  EXPECT_EQ(game->state.Seats[2].Score, 6 - 8);   // O L A M E R
  ASSERT_EQ(view.gameOvers.size(), 1u);
  EXPECT_EQ(view.gameOvers[0].Winner, "Ann");
  EXPECT_EQ(game->state.MoveList.back(), game->Text("endgame"));
  ExpectConserved();
}

TEST_F(GameFlow, EndsWhenASeatGoesOut) {
  // Seat 1 gets MORSELS and seat 2 gets A and T, so 9 tiles are drawn. Going out scores 68 for the
  // word and bonus, plus 2 for seat 2's A and T, giving 70; seat 2 ends at -2.
  DealInOrder("MORSELS" "AT");
  ASSERT_TRUE(game->NewGame());
  const char* word = "MORSELS";
  for (int i = 0; i < 7; ++i) LayFromRack(word[i], 5 + i, 8);
  game->btnvaliderClick();
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_EQ(game->state.TilesDrawn, 9);
  // 9 x 2 + 50, then A and T from seat 2.
  EXPECT_EQ(game->state.Seats[1].Score, 70);
  EXPECT_EQ(game->state.Seats[2].Score, -2);
  EXPECT_EQ(game->state.MoveList[game->state.MoveList.size() - 2],
            "Ann" + game->Text("receive") + "2 pts " + game->Text("from") + game->SeatName(2));
  ExpectConserved();
}

// The first Pass enters exchange mode and the second completes the exchange of the three marked
// tiles. It counts as one pass and leaves TilesDrawn and the bag's size unchanged.
TEST_F(GameFlow, AnExchangeKeepsTheBagAndCountsOnePass) {
  Seats(1);
  ASSERT_TRUE(game->NewGame());
  int drawn = game->state.TilesDrawn;
  std::size_t size = game->bag.size();
  game->btnpasserClick();
  EXPECT_TRUE(game->state.ExchangeMode);
  EXPECT_EQ(view.LastMessage(), game->Text("changelettres"));
  for (int i : {1, 2, 3}) game->lettre1Click(i);
  EXPECT_EQ(game->state.ExchangeCount, 3);
  game->btnpasserClick();
  EXPECT_EQ(game->state.PassCount, 1);
  EXPECT_EQ(game->state.TilesDrawn, drawn);
  EXPECT_EQ(game->bag.size(), size);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(game->tiles[i].Visible);
  EXPECT_FALSE(game->state.ExchangeMode);
  EXPECT_EQ(game->state.MoveList.back(), kSeparatorLine);
  ExpectConserved();
  Pass();  // one seat, passing allowed: two passes in a row end the game
  EXPECT_TRUE(game->state.GameOver);
}

TEST_F(GameFlow, MarkingIsLimitedByTheBag) {
  Seats(1);
  ASSERT_TRUE(game->NewGame());
  // Sets TilesDrawn so only two tiles are left to draw, which caps the number of marked tiles at
  // two.
  game->state.TilesDrawn = static_cast<int>(game->bag.size()) - 2;
  game->btnpasserClick();
  game->lettre1Click(1);
  game->lettre1Click(2);
  game->lettre1Click(3);  // ignored: the bag holds two
  EXPECT_EQ(game->state.ExchangeCount, 2);
  game->lettre1Click(2);  // unmark
  game->lettre1Click(3);
  EXPECT_EQ(game->state.ExchangeCount, 2);
  // A marked tile is hidden: tile 3 was marked after tile 2 was unmarked.
  EXPECT_FALSE(game->tiles[3].Visible);
  game->btnannulerClick();  // Cancel ends the choice and shows the rack again
  EXPECT_FALSE(game->state.ExchangeMode);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(game->tiles[i].Visible);
}

// Without passing a lone seat is asked "solopass". The scripted first answer is no, so the game
// goes on; the second pass ends it, and the score becomes minus the rack's value.
TEST_F(GameFlow, OneSeatWithoutPassingEndsOnlyThroughTheQuestion) {
  Seats(1);
  game->options.PassAllowed = false;
  ASSERT_TRUE(game->NewGame());
  view.answers = {false};
  game->btnpasserClick();
  EXPECT_FALSE(game->state.GameOver);
  game->btnpasserClick();
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_EQ(view.questions.back(), game->Text("solopass"));
  EXPECT_EQ(game->state.Seats[1].Score, -game->RackValue(1));
}

// The computer has no move, so it passes, counting one pass, and exchanges its rack.
TEST_F(GameFlow, AComputerWithoutMoveExchangesItsRack) {
  DealInOrder("MERSOLA" "SOLAMER" "TTTTTTT");
  computer.turns = {std::nullopt};
  ASSERT_TRUE(game->NewGame());
  random.script = {0, 0, 0, 0, 0, 0, 0};  // every computer tile swaps with the next bag entry
  LayFromRack('M', 7, 8);
  LayFromRack('E', 8, 8);
  LayFromRack('R', 9, 8);
  game->btnvaliderClick();
  EXPECT_EQ(game->state.PassCount, 1);
  EXPECT_EQ(view.messages.back(), game->SeatName(2) + game->Text("passturn"));
  EXPECT_NE(game->state.RackText[2], "SOLAMER");
  EXPECT_EQ(game->state.CurrentSeat, 1);
  ExpectConserved();
}

// WinnerText joins every seat with the top score, in seat order, using " && ". For example {0, 1,
// 1} gives "Bob && Cy".
TEST(WinnerText, NamesEveryTiedSeatInOrder) {
  test::FakeView view;
  test::ScriptedRandom random;
  test::FakeTime time;
  Game game(view, random, time);
  game.state.PlayerCount = 3;
  const char* names[] = {"", "Ann", "Bob", "Cy"};
  struct Case {
    int a, b, c;
    const char* winner;
  } cases[] = {{10, 20, 5, "Bob"}, {20, 20, 5, "Ann && Bob"}, {-3, -3, -3, "Ann && Bob && Cy"}, {0, 1, 1, "Bob && Cy"}};
  for (const Case& k : cases) {
    int scores[] = {0, k.a, k.b, k.c};
    for (int s = 1; s <= 3; ++s) game.state.Seats[s] = {names[s], scores[s]};
    EXPECT_EQ(game.WinnerText(), k.winner);
  }
}

}  // namespace
}  // namespace mobrix

namespace mobrix {
namespace {

// Each play, each pass and one RackPoints settlement per seat become a record holding the rack
// before the move and the running total. Seat 1 goes from 10 to 4 after its -6 settlement.
TEST_F(GameFlow, TheHistoryHoldsEveryTurnAndTheRacksAtTheEnd) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  computer.turns = {Across("s", 10, 8), std::nullopt, std::nullopt};
  ASSERT_TRUE(game->NewGame());
  LayFromRack('M', 7, 8);
  LayFromRack('E', 8, 8);
  LayFromRack('R', 9, 8);
  game->btnvaliderClick();
  Pass();
  Pass();
  ASSERT_TRUE(game->state.GameOver);
  struct Want {
    MoveKind kind;
    int seat;
    std::string rack, word;
    int score, total;
  } want[] = {
      {MoveKind::Play, 1, "MERSOLA", "MER", 10, 10},   {MoveKind::Play, 2, "SOLAMER", "MERS", 6, 6},
      {MoveKind::Pass, 1, "TTSOLA", "", 0, 10},        {MoveKind::Pass, 2, "OLAMER", "", 0, 6},
      {MoveKind::Pass, 1, "TTSOLA", "", 0, 10},        {MoveKind::Pass, 2, "OLAMER", "", 0, 6},
      {MoveKind::RackPoints, 1, "TTSOLA", "", -6, 4},  {MoveKind::RackPoints, 2, "OLAMER", "", -8, -2},
  };
  const MoveHistory& h = game->state.History;
  ASSERT_EQ(h.size(), std::size(want));
  for (std::size_t i = 0; i < h.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(h[i].Kind, want[i].kind);
    EXPECT_EQ(h[i].Seat, want[i].seat);
    EXPECT_EQ(h[i].Rack, want[i].rack);
    EXPECT_EQ(h[i].Word, want[i].word);
    EXPECT_EQ(h[i].Score, want[i].score);
    EXPECT_EQ(h[i].Total, want[i].total);
  }
  // The first record places MER across, starting at column 7 row 8.
  EXPECT_EQ(h[0].Column, 7);
  EXPECT_EQ(h[0].Row, 8);
  EXPECT_FALSE(h[0].Down);
}

}  // namespace
}  // namespace mobrix
