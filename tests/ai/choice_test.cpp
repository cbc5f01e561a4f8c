// The computer levels with a scripted random source, and the examples of
// the advanced strategy.
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>

#include "mobrix/ai/choice.h"

namespace mobrix {
namespace {

// Gives the scripted draws and records the bounds asked for.
class ScriptedDraws : public RandomSource {
 public:
  std::deque<std::int32_t> draws;
  std::vector<std::int32_t> bounds;
  int reseeds = 0;
  std::int32_t Uniform(std::int32_t n) override {
    bounds.push_back(n);
    std::int32_t v = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.pop_front();
    return v;
  }
  void Reseed() override { ++reseeds; }
};

CandidateMove Move(std::int32_t score, const std::string& letters = "ab", const std::string& blanks = "") {
  CandidateMove m;
  m.Score = score;
  m.TileCount = static_cast<std::uint8_t>(letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) m.Letters[i] = letters[i];
  for (std::size_t i = 0; i < blanks.size(); ++i) m.BlankFlags[i] = blanks[i] == '*';
  return m;
}

std::vector<CandidateMove> Ranked(int count) {
  std::vector<CandidateMove> list;
  for (int i = 0; i < count; ++i) list.push_back(Move(1000 - i));
  return list;
}

constexpr const char* kHigh = "qzjxk";

struct LevelCase {
  int levelIndex;
  int rank;     // taken unless the draw is 0
  int chance;   // the draw's bound
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << 10 - c.levelIndex; }

class LevelTableTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelTableTest, TakesTheRankedMoveExceptOnADrawOfZero) {
  const LevelCase c = GetParam();
  const auto list = Ranked(50);
  ScriptedDraws random;
  random.draws = {c.chance - 1, 0};
  EXPECT_EQ(ChooseMove(list, c.levelIndex, false, 50, kHigh, random), c.rank - 1);
  EXPECT_EQ(ChooseMove(list, c.levelIndex, false, 50, kHigh, random), 0);
  EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{c.chance, c.chance}));
  EXPECT_EQ(random.reseeds, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTableTest,
                         testing::Values(LevelCase{1, 3, 4}, LevelCase{2, 5, 7}, LevelCase{3, 7, 8}, LevelCase{4, 9, 9},
                                         LevelCase{5, 12, 15}, LevelCase{6, 15, 18}, LevelCase{7, 20, 20},
                                         LevelCase{8, 28, 33}, LevelCase{9, 40, 244}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                           return "Level" + std::to_string(10 - info.param.levelIndex);
                         });

TEST(ChooseMoveTest, ARankBeyondTheListTakesItsLastMove) {
  ScriptedDraws random;
  random.draws = {1, 2, 3, 0};
  const auto two = Ranked(2);
  // Level 9 with two moves: the second three times in four.
  for (int expected : {1, 1, 1, 0}) EXPECT_EQ(ChooseMove(two, 1, false, 50, kHigh, random), expected);
  random.draws = {243};
  EXPECT_EQ(ChooseMove(Ranked(10), 9, false, 50, kHigh, random), 9);  // level 1: the 10th
}

TEST(ChooseMoveTest, TheStrongestLevelDrawsNothing) {
  ScriptedDraws random;
  EXPECT_EQ(ChooseMove(Ranked(5), 0, false, 50, kHigh, random), 0);
  EXPECT_EQ(ChooseMove(Ranked(5), 12, false, 50, kHigh, random), 0);  // not a level: the best
  EXPECT_TRUE(random.bounds.empty());
}

TEST(ChooseMoveTest, AnEmptyListTakesNothing) {
  ScriptedDraws random;
  EXPECT_EQ(ChooseMove({}, 3, false, 50, kHigh, random), -1);
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_TRUE(random.bounds.empty());
}

TEST(StrategicChoiceTest, NearTheEndOfTheBagTakesTheBest) {
  const std::vector<CandidateMove> list{Move(40, "zo"), Move(39, "ab")};
  EXPECT_EQ(StrategicChoice(list, 9, kHigh), 0);
  EXPECT_EQ(StrategicChoice(list, 10, kHigh), 1);
}

TEST(StrategicChoiceTest, KeepsHighValueLettersForEighteenPointsAtMost) {
  // Best 40 with a z: the best ranked move without a high-value letter
  // scoring 23 or more; 22 is not enough.
  EXPECT_EQ(StrategicChoice({Move(40, "za"), Move(30, "xa"), Move(23, "ab"), Move(23, "cd")}, 50, kHigh), 2);
  EXPECT_EQ(StrategicChoice({Move(40, "za"), Move(30, "xa"), Move(22, "ab")}, 50, kHigh), 0);
  // Without a high-value letter in the best move nothing is given up.
  EXPECT_EQ(StrategicChoice({Move(40, "ab"), Move(39, "cd")}, 50, kHigh), 0);
}

TEST(StrategicChoiceTest, KeepsTheBlankForThirtyPointsAtMost) {
  // The best lays a blank (and a z); the move kept for the z still lays a
  // blank, so the move without a blank scoring more than 20 wins.
  const std::vector<CandidateMove> list{Move(50, "qz", "*"), Move(40, "ab", "*"), Move(25, "cd")};
  EXPECT_EQ(StrategicChoice(list, 50, kHigh), 2);
  EXPECT_EQ(StrategicChoice({Move(50, "ab", "*"), Move(20, "cd")}, 50, kHigh), 0);
  EXPECT_EQ(StrategicChoice({}, 50, kHigh), -1);
}

TEST(ChooseMoveTest, AdvancedStrategyAppliesAtTheStrongestLevel) {
  ScriptedDraws random;
  const std::vector<CandidateMove> list{Move(40, "za"), Move(30, "ab")};
  EXPECT_EQ(ChooseMove(list, 0, true, 50, kHigh, random), 1);
  EXPECT_EQ(ChooseMove(list, 0, false, 50, kHigh, random), 0);
}

}  // namespace
}  // namespace mobrix
