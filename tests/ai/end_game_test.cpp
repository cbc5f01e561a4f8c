// The expert's end game: with the bag empty, the candidates are played
// against the other player's known rack, so that a move that leaves the
// other player a way out loses to one that shuts it.
#include <gtest/gtest.h>

#include "board_text.h"
#include "mobrix/ai/end_game.h"
#include "mobrix/ai/equity.h"
#include "mobrix/dictionary/graph_builder.h"
#include "rules_fixture.h"

namespace mobrix::test {
namespace {

TEST(EndGameTest, ShuttingTheOtherPlayersWayOutBeatsMorePointsNow) {
  const RuleSetFile rules = EnglishRules();
  const std::vector<std::string> words{"cat", "cats", "cath", "za", "ah"};
  MoveGenerator generator, answers;
  generator.UseDictionary(TScrabbleDictionary(BuildWordGraph(words)));
  answers.UseDictionary(TScrabbleDictionary(BuildWordGraph(words)));
  EndGameSetup setup;
  setup.board = LayoutBoard(rules);
  PlaceTiles(setup.board, rules.Rules,
             {"...............", "...............", "...............", "...............", "...............",
              "...............", "...............", "......CAT......", "...............", "...............",
              "...............", "...............", "...............", "...............", "..............."});
  setup.rules = rules.Rules;
  setup.rack = "HZ";
  setup.other = "S";  // it goes out with CATS while that square is free
  const auto& moves = generator.FindMoves(setup.board, setup.rules, setup.rack, 7);
  const auto text = [&](const RankedMove& r) { return moves[static_cast<std::size_t>(r.index)].LetterText(); };

  auto ranked = RankByEquity(moves, setup.rack, LeaveTable(), setup.rules, TilesOut{0, 1});
  ASSERT_GE(ranked.size(), 2u);
  EXPECT_EQ(text(ranked.front()), "z");  // ZA scores most and keeps the lighter tile

  RankEndGame(answers, setup, moves, ranked);
  EXPECT_EQ(text(ranked[0]), "h");  // CATH shuts CATS; ZA and out next turn
  EXPECT_EQ(text(ranked[1]), "z");
  const CandidateMove& cath = moves[static_cast<std::size_t>(ranked[0].index)];
  const CandidateMove& za = moves[static_cast<std::size_t>(ranked[1].index)];
  const int outWithZa = za.Score + 2 * 1;  // the other rack's S counted twice
  EXPECT_DOUBLE_EQ(ranked[0].simulated, cath.Score + outWithZa);
  EXPECT_LT(ranked[1].simulated, za.Score);  // the other goes out with CATS, the H still held
  EXPECT_EQ(ranked[0].rounds, 1);
}

}  // namespace
}  // namespace mobrix::test
