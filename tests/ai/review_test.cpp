// The review of a game: each turn's best moves by equity, with the move
// played marked where it stands among them.
#include <gtest/gtest.h>

#include "mobrix/ai/review.h"
#include "mobrix/dictionary/graph_builder.h"
#include "rules_fixture.h"

namespace mobrix::test {
namespace {

LeaveTable SmallTable() {
  LeaveRecords r;
  r.observations = {{"-", 30, 1000}, {"E", 34, 1000}, {"S", 38, 1000}, {"U", 26, 1000}, {"V", 24, 1000}};
  return LeaveTable(r);
}

MoveRecord Play(int seat, const char* rack, int column, int row, bool down, const char* tiles) {
  MoveRecord r;
  r.Seat = seat;
  r.Rack = rack;
  r.Column = static_cast<std::uint8_t>(column);
  r.Row = static_cast<std::uint8_t>(row);
  r.Down = down;
  r.Tiles = tiles;
  return r;
}

TEST(ReviewTest, MarksTheMovePlayedAmongTheBestMoves) {
  const RuleSetFile rules = EnglishRules();
  MoveGenerator generator;
  generator.UseDictionary(TScrabbleDictionary(BuildWordGraph({"seat", "ut", "tea", "eat"})));
  MoveHistory history{Play(1, "AESTUVV", 8, 8, false, "SEAT"), Play(2, "EIOUXYZ", 0, 0, false, "")};
  history[1].Kind = MoveKind::Pass;
  history.push_back(Play(1, "UVVTEAB", 9, 7, true, "T.A"));  // T over the E of SEAT: "TEA" down from I7
  const std::vector<ReviewedTurn> turns = ReviewGame(history, rules, 2, generator, SmallTable(), 3);
  ASSERT_EQ(turns.size(), 3u);

  const ReviewedTurn& first = turns[0];
  ASSERT_GE(first.played, 0);
  EXPECT_EQ(first.moves[static_cast<std::size_t>(first.played)].LetterText(), "seat");
  EXPECT_EQ(first.moves[static_cast<std::size_t>(first.ranked.front().index)].LetterText(), "ut");
  EXPECT_GT(first.playedRank, 1);  // the leave of U, V, V costs more than the points it won
  EXPECT_EQ(first.ranked.size(), first.moves.size());

  EXPECT_EQ(turns[1].played, -1);  // a pass
  EXPECT_EQ(turns[1].record, 1);
  const ReviewedTurn& third = turns[2];
  ASSERT_GE(third.played, 0);
  EXPECT_EQ(third.moves[static_cast<std::size_t>(third.played)].LetterText(), "ta");
  EXPECT_TRUE(third.board.At(8, 8).Occupied);  // the position before the move holds SEAT
}

}  // namespace
}  // namespace mobrix::test
