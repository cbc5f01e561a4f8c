// The order of equal scores is the one the quicksort gives, worked out by
// hand here; a stable sort would give another.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "mobrix/ai/candidate_sort.h"

namespace mobrix {
namespace {

struct SortCase {
  std::string name;
  std::vector<std::int32_t> scores;
  std::vector<int> expected;  // original positions, in sorted order
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class CandidateSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(CandidateSortTest, GivesTheQuicksortOrder) {
  std::vector<CandidateMove> moves;
  for (std::size_t i = 0; i < GetParam().scores.size(); ++i) {
    CandidateMove m;
    m.Score = GetParam().scores[i];
    m.Column = static_cast<std::uint8_t>(i);
    moves.push_back(m);
  }
  SortCandidates(moves);
  std::vector<int> order;
  for (const CandidateMove& m : moves) order.push_back(m.Column);
  EXPECT_EQ(order, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CandidateSortTest,
    testing::Values(SortCase{"Empty", {}, {}}, SortCase{"One", {3}, {0}}, SortCase{"Distinct", {1, 9, 5}, {1, 2, 0}},
                    // Pivot 7: the outer pair swaps, the 7s come out reversed.
                    SortCase{"TwoPairs", {5, 7, 5, 7}, {3, 1, 0, 2}},
                    // All equal: every pass swaps from both ends.
                    SortCase{"AllEqual", {4, 4, 4, 4, 4}, {3, 4, 2, 0, 1}}),
    [](const testing::TestParamInfo<SortCase>& info) { return info.param.name; });

}  // namespace
}  // namespace mobrix
