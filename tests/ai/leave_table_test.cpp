// The leave table: every multiset has its place and value, the file is
// checked whole, rare leaves back off to their sub-leaves, and the
// expert's equity order prefers a good leave to a few points.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "board_text.h"
#include "mobrix/ai/equity.h"
#include "mobrix/ai/leave_table.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/simulation.h"
#include "mobrix/dictionary/graph_builder.h"
#include "rules_fixture.h"

namespace mobrix::test {
namespace {

// Every multiset of up to six of the 27 tiles, in ascending code order.
template <typename Visit>
void EachLeave(std::vector<std::uint8_t>& codes, int from, Visit&& visit) {
  // The current multiset is visited before any tile is added, so the empty leave is counted too.
  visit(codes);
  // Recursion stops at kMaxTiles, so no longer leave is ever made.
  if (codes.size() == LeaveTable::kMaxTiles) return;
  // Each tile starts at the previous tile's code, so codes never decrease and each multiset is
  // made only once. With the 27 kinds and six tiles of the comment above, that is C(33,6) =
  // 1,107,568 leaves.
  for (int c = from; c < LeaveTable::kKinds; ++c) {
    codes.push_back(static_cast<std::uint8_t>(c));
    EachLeave(codes, c, visit);
    codes.pop_back();
  }
}

// These are means against the empty leave "-" at 30: A 0, E 4, S 8, T 0, U -4, V -6, and the pair
// ES 15.
LeaveRecords Singles() {
  LeaveRecords r;
  r.observations = {{"-", 30, 1000}, {"A", 30, 1000}, {"E", 34, 1000}, {"S", 38, 1000},
                    {"T", 30, 1000}, {"U", 26, 1000}, {"V", 24, 1000}, {"ES", 45, 1000}};
  return r;
}

TEST(LeaveTableTest, EveryMultisetHasItsOwnPlaceAndAValue) {
  const LeaveTable table(Singles());
  // A place marked twice means two leaves share a rank; a count equal to Size() with no collision
  // means Rank maps every leave onto a distinct place in [0, Size()).
  std::vector<bool> taken(table.Size(), false);
  std::size_t leaves = 0;
  std::vector<std::uint8_t> codes;
  EachLeave(codes, 0, [&](const std::vector<std::uint8_t>& c) {
    const std::uint32_t r = LeaveTable::Rank(c.data(), static_cast<int>(c.size()));
    ASSERT_LT(r, table.Size());
    ASSERT_FALSE(taken[r]) << "two leaves share place " << r;
    taken[r] = true;
    ++leaves;
  });
  EXPECT_EQ(leaves, table.Size());
  // Even a leave built from tiles no record mentions gets a finite value from the back-off.
  EXPECT_TRUE(std::isfinite(table.Value("QQ??ZZ")));
}

TEST(LeaveTableTest, ValuesAreAgainstTheEmptyLeaveAndRareLeavesBackOff) {
  const LeaveTable table(Singles());
  EXPECT_NEAR(table.Value("S"), 8, 0.2);
  // Lowercase is read as the same tile: V's 24 minus 30 gives -6.
  EXPECT_NEAR(table.Value("v"), -6, 0.2);
  EXPECT_NEAR(table.Value("ES"), 15, 0.3);            // seen: its own mean
  // SV has no record of its own, so its value is S 8 plus V -6, which is 2.
  EXPECT_NEAR(table.Value("SV"), 2, 0.3);             // never seen: the sum of its parts
  // ESV backs off over each way to drop one tile. ES + V gives 15 - 6 = 9, SV + E gives 2 + 4 = 6,
  // and (E + V) + S gives -2 + 8 = 6; their mean is 7.
  EXPECT_NEAR(table.Value("ESV"), (15 - 6 + 2 + 4 + -2 + 8) / 3.0, 0.5);
  EXPECT_EQ(table.Value(""), 0);
  // Seven tiles leave nothing on the rack after a full play, and this is beyond kMaxTiles, so the
  // value is 0.
  EXPECT_EQ(table.Value("AEIOUST"), 0);               // seven tiles: no leave
}

TEST(LeaveTableTest, WrittenRecordsReadBackTheSame) {
  LeaveRecords records = Singles();
  // Values other than the defaults show that games and seed are written out and read back, not
  // merely left at their defaults.
  records.games = 12;
  records.seed = 7;
  std::stringstream file;
  WriteLeaveRecords(file, records);
  const LeaveRecords back = ParseLeaveRecords(file);
  EXPECT_EQ(back.games, 12u);
  EXPECT_EQ(back.seed, 7u);
  ASSERT_EQ(back.observations.size(), records.observations.size());
  // Index 7 is the last record of Singles, so the records keep their order through the round trip.
  EXPECT_EQ(back.observations[7].leave, "ES");
  EXPECT_DOUBLE_EQ(back.observations[7].mean, 45);
}

TEST(LeaveTableTest, ADamagedFileIsRefusedWithItsLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  // Each text has exactly one fault. "SA" is out of order because tiles must ascend, and "end 2"
  // fails after one record because the end line gives the record count.
  const Case cases[] = {
      {"mobrix-leaves 2\n", "line 1:"},
      {"mobrix-leaves 1\ngames x seed 1\nend 0\n", "line 2:"},
      {"mobrix-leaves 1\ngames 1 seed 1\n- 1 1\nSA 1.5 3\nend 2\n", "line 4: the tiles are not in order"},
      {"mobrix-leaves 1\ngames 1 seed 1\nAS 1 3\nAS 2 3\nend 2\n", "line 4: the leave AS is given twice"},
      {"mobrix-leaves 1\ngames 1 seed 1\nAEIRSTU 1 3\nend 1\n", "line 3: a leave has at most 6"},
      {"mobrix-leaves 1\ngames 1 seed 1\nA1 1 3\nend 1\n", "line 3: '1'"},
      {"mobrix-leaves 1\ngames 1 seed 1\nA 1 0\nend 1\n", "line 3: the count is 0"},
      {"mobrix-leaves 1\ngames 1 seed 1\nA 1 3\nend 2\n", "line 4: the file ends after 1"},
      {"mobrix-leaves 1\ngames 1 seed 1\nA 1 3\n", "line 3: the file is cut short"},
      {"mobrix-leaves 1\ngames 1 seed 1\nend 0\nA 1 3\n", "line 4: text after the end"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    try {
      ParseLeaveRecords(in);
      // Reaching this line means the parse did not throw, so the case is reported and the loop
      // goes on.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LeaveTableError& e) {
      // The message must name the line of the fault, not just say that the file is damaged.
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
  }
}

// From the rack AESTUVV, seat scores most but keeps U V V, while ut keeps A E S V V. The table's
// singles and back-off rate that second leave above the first by more than the gap in points.
TEST(EquityTest, AGoodLeaveOutweighsAFewPoints) {
  const RuleSetFile rules = EnglishRules();
  MoveGenerator generator;
  generator.UseDictionary(TScrabbleDictionary(BuildWordGraph({"seat", "ut"})));
  const Board board = LayoutBoard(rules);
  const std::string rack = "AESTUVV";
  const auto& moves = generator.FindMoves(board, rules.Rules, rack, 7);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front().LetterText(), "seat");  // the most points keep U, V, V
  const LeaveTable table(Singles());
  // TilesOut{50, 0} leaves plenty in the bag, so the table's leave values apply rather than the
  // endgame rule.
  const auto ranked = RankByEquity(moves, rack, table, rules.Rules, TilesOut{50, 0});
  const CandidateMove& best = moves[static_cast<std::size_t>(ranked.front().index)];
  EXPECT_EQ(best.LetterText(), "ut");
  EXPECT_GT(ranked.front().leave, 0);
  EXPECT_LT(best.Score, moves.front().Score);
}

TEST(EquityTest, WithTheBagEmptyGoingOutEarnsTheOtherRackTwice) {
  const RuleSetFile rules = EnglishRules();
  const LeaveTable table(Singles());
  // With the bag empty the other rack holds 9 points, so going out with "" earns 2 * 9 = 18.
  const TilesOut empty{0, 9};
  EXPECT_EQ(LeaveEquity("", table, rules.Rules, empty), 18);
  // Keeping V 4 and S 1 with the bag empty costs twice their 5 points, which is -10, whatever the
  // table says.
  EXPECT_EQ(LeaveEquity("VS", table, rules.Rules, empty), -10);  // V 4 + S 1, twice
  EXPECT_NEAR(LeaveEquity("S", table, rules.Rules, TilesOut{50, 0}), 8, 0.2);
}

// The simulation plays every candidate on the same draws; its order
// replaces the equity's only after enough rounds.
TEST(SimulationTest, ReordersTheBestCandidatesOnlyAfterEnoughRounds) {
  const RuleSetFile rules = EnglishRules();
  MoveGenerator generator, simulator;
  const std::vector<std::string> words{"seat", "ut", "tea", "eat", "at", "ta", "sea", "vast"};
  generator.UseDictionary(TScrabbleDictionary(BuildWordGraph(words)));
  simulator.UseDictionary(TScrabbleDictionary(BuildWordGraph(words)));
  SimulationSetup setup;
  setup.board = LayoutBoard(rules);
  setup.rules = rules.Rules;
  setup.rack = "AESTUVV";
  setup.bagLeft = 80;
  setup.width = 3;
  const auto& moves = generator.FindMoves(setup.board, setup.rules, setup.rack, 7);
  const LeaveTable table(Singles());
  const auto byEquity = RankByEquity(moves, setup.rack, table, setup.rules, TilesOut{80, 0});
  const auto never = [] { return false; };

  // One round short of the minimum means the simulation's order must not replace the equity order.
  setup.maxRounds = setup.minRounds - 1;
  auto few = byEquity;
  // Simulate returns the rounds it played.
  EXPECT_EQ(Simulate(simulator, table, setup, moves, few, never), setup.minRounds - 1);
  for (std::size_t i = 0; i < few.size(); ++i) EXPECT_EQ(few[i].index, byEquity[i].index) << i;
  EXPECT_EQ(few[0].rounds, setup.minRounds - 1);

  // Exactly the minimum number of rounds is enough, so the first `width` (3) candidates are
  // reordered by their simulated value, in descending order.
  setup.maxRounds = setup.minRounds;
  auto enough = byEquity;
  EXPECT_EQ(Simulate(simulator, table, setup, moves, enough, never), setup.minRounds);
  EXPECT_GE(enough[0].simulated, enough[1].simulated);
  EXPECT_GE(enough[1].simulated, enough[2].simulated);
  EXPECT_EQ(enough[3].rounds, 0);  // beyond the width
  auto stopped = byEquity;
  // A stop check that is true from the start plays no round at all.
  EXPECT_EQ(Simulate(simulator, table, setup, moves, stopped, [] { return true; }), 0);
}

}  // namespace
}  // namespace mobrix::test
