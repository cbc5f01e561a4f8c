/*
 * Checks how validating a laid move scores it: every word it forms, premium squares, a blank's
 * zero value, the seven-tile bonus, a negative length bonus and scores too large for 32 bits. Each
 * test sets up rules, board and rack through the PlayFixture helpers, presses validate with
 * btnvaliderClick, then reads the game state and what the fake view recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play_fixture.h"

namespace mobrix {
namespace {

class ScoringTest : public test::PlayFixture {
 protected:
  // The worked example: MER across row H from column 7; M worth 2.
  void SetUpWorkedExample() {
    game->rules.LetterValue['m' - 'a'] = 2;
    // M lands on (7, 8), E on (8, 8) and R on (9, 8), so a tile at (10, 8) extends MER to MERS.
    SetBoard({"", "", "", "", "", "", "", "......MER"});
    game->board.At(10, 8).Kind = Plain;
    game->board.At(10, 9).Kind = LightBlue;
    game->board.At(10, 10).Kind = Red;
    // Thirty tiles of code 4 give the bag something to draw from once the move is taken.
    for (int i = 0; i < 30; ++i) game->bag.push_back({4, i});
  }
};

TEST_F(ScoringTest, WorkedExampleListsEveryWordAndTheTotal) {
  SetUpWorkedExample();
  Lay({{'S', 10, 8}, {'O', 10, 9}, {'L', 10, 10}});
  game->btnvaliderClick();
  // The summary is built from the same word lines as the move list, joined by commas. MERS is 2 +
  // 1 + 1 + 1 = 5. If S, O and L are worth 1 each, SOL is (1 + 2 + 1) x 3 = 12, with the O doubled
  // on LightBlue and the word tripled on Red.
  EXPECT_EQ(game->state.MoveSummary, "SOL  (10H) :12,MERS :5,Score total : 17,");
  std::vector<std::string> want = {"Ann played:", "SOL  (10H) :12", "MERS :5", "Total score: 17", kSeparatorLine};
  EXPECT_EQ(game->state.MoveList, want);
  EXPECT_EQ(game->state.LastMoveScore, 17);
  EXPECT_EQ(game->state.Seats[1].Score, 17);
  EXPECT_EQ(view.messages.back(), "Ann scores 17 points");
  // The last word is kept in lower case, with column 10 and Down set to 1 because SOL runs down.
  EXPECT_EQ(game->state.LastWord.Word, "sol");
  EXPECT_EQ(game->state.LastWord.Column, 10);
  EXPECT_EQ(game->state.LastWord.Down, 1);
  for (int y = 8; y <= 10; ++y) EXPECT_EQ(game->board.At(10, y).Fixed, 1);
}

TEST_F(ScoringTest, ABlankOnTheLetterPremiumCountsNothing) {
  SetUpWorkedExample();
  // With a blank as the O, the LightBlue square doubles a zero. SOL falls to (1 + 0 + 1) x 3 = 6,
  // and the move total becomes 6 + 5 = 11.
  Lay({{'S', 10, 8}, {'?', 10, 9, 'O'}, {'L', 10, 10}});
  game->btnvaliderClick();
  EXPECT_EQ(game->state.MoveLines[1], "SOL  (10H) :6");
  EXPECT_EQ(game->state.LastMoveScore, 11);
}

TEST_F(ScoringTest, SevenTilesEarnTheBonusLine) {
  UseWords({"morsels"});
  SetBoard({}, 0);
  for (int i = 0; i < 30; ++i) game->bag.push_back({4, i});
  Lay({{'M', 5, 8}, {'O', 6, 8}, {'R', 7, 8}, {'S', 8, 8}, {'E', 9, 8}, {'L', 10, 8}, {'S', 11, 8}});
  game->btnvaliderClick();
  // English values: M 3, the rest 1; (8, 8) doubles the word.
  std::vector<std::string> want = {"Ann played:", "MORSELS  (H5) :18", "Bonus 7 letters: 50", "Total score: 68",
                                   kSeparatorLine};
  // 3 + 6 x 1 = 9 is doubled to 18 on (8, 8), and the 50-point bonus brings the total to 68.
  EXPECT_EQ(game->state.MoveList, want);
  EXPECT_NE(std::find(view.sounds.begin(), view.sounds.end(), Sound::Applause), view.sounds.end());
}

TEST_F(ScoringTest, PremiumsCountInBothWordsOfOneTile) {
  // One tile forming an across and a down word on a triple-letter square.
  UseWords({"me", "mo"});
  // The first validation is refused while EO is unknown. UseWords then changes the word list, and
  // the same tiles are validated again without being laid a second time.
  SetBoard({"", "", "", "", "", "", "", ".......M", "........O"});  // M (8, 8), O (9, 9)
  game->board.At(9, 8).Kind = DarkBlue;
  Lay({{'E', 9, 8}});
  game->btnvaliderClick();
  EXPECT_EQ(game->state.MovesPlayed, 1);  // refused: "eo" is no word yet
  UseWords({"me", "eo"});
  game->btnvaliderClick();
  // Across ME: 3 + 1 x 3; down EO: 1 x 3 + 1.
  EXPECT_EQ(game->state.MoveSummary, "ME  (H8) :6,EO :4,Score total : 10,") << view.LastMessage();
}

TEST_F(ScoringTest, NegativeBonusIsAddedButNotListedAndEvaluateOnlyShowsNothing) {
  // Index 1 is the bonus for two tiles laid, as here with S and O; the five-tile bonus below uses
  // index 4.
  game->rules.LengthBonus[1] = -5;
  SetBoard({"", "", "", "", "", "", "", "......MER"});
  Lay({{'S', 10, 8}, {'O', 10, 9}});
  game->EvaluateOnly = true;
  game->QuietWords = true;
  // EvaluateOnly makes ValidateMove work out EvaluatedScore without listing the move or adding it
  // to the seat.
  ASSERT_TRUE(game->ValidateMove());
  int evaluated = game->EvaluatedScore;
  EXPECT_TRUE(game->state.MoveList.empty());
  EXPECT_EQ(game->state.Seats[1].Score, 0);
  game->EvaluateOnly = false;
  game->QuietWords = false;
  game->btnvaliderClick();
  // The real validation must score exactly what the evaluation did, negative bonus included.
  EXPECT_EQ(game->state.LastMoveScore, evaluated);
  for (const auto& line : game->state.MoveList) EXPECT_EQ(line.find("Bonus"), std::string::npos);
}

// Rules set by hand, outside the ranges a file may hold: a score that does
// not fit in 32 bits stays at the largest score instead of wrapping.
TEST_F(ScoringTest, ScoresBeyondThirtyTwoBitsStayAtTheLimit) {
  const struct {
    const char* what;
    int bonusForFive, redMultiplier;
  } cases[] = {
      {"a bonus near the limit", INT32_MAX, 3},
      {"five word squares of 255", 0, 255},
  };
  for (const auto& c : cases) {
    // SetUp is called again so the second case starts without the first case's board, score or
    // rules.
    SetUp();  // a fresh game for each case
    game->rules.LengthBonus[4] = c.bonusForFive;
    game->rules.PremiumMultiplier[3] = static_cast<std::uint8_t>(c.redMultiplier);
    SetBoard({}, 0);
    // Five Red squares under RO SES. In the second case each one multiplies the word by 255, and
    // 255 to the fifth power is far beyond 32 bits.
    for (int x = 4; x <= 8; ++x) game->board.At(x, 8).Kind = Red;
    for (int i = 0; i < 30; ++i) game->bag.push_back({4, i});
    // The seat already holds 2,000,000,000, so even a score that fits would overflow the seat
    // total.
    game->state.Seats[1].Score = 2000000000;
    Lay({{'R', 4, 8}, {'O', 5, 8}, {'S', 6, 8}, {'E', 7, 8}, {'S', 8, 8}});
    game->btnvaliderClick();
    EXPECT_EQ(game->state.MovesPlayed, 1) << c.what << ": " << view.LastMessage();
    EXPECT_EQ(game->state.LastMoveScore, INT32_MAX) << c.what;
    EXPECT_EQ(game->state.Seats[1].Score, INT32_MAX) << c.what;
  }
}

}  // namespace
}  // namespace mobrix
