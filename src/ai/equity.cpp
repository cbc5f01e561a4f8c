/*
 * Scores each candidate move as its points plus a value for the tiles it keeps, then orders the
 * candidates best first. LeaveEquity picks that value from how full the bag is: the leave table
 * alone while seven or more tiles remain to draw, tile points alone once the bag is empty, and a
 * blend of the two in between. RankByEquity works out each move's kept tiles from the rack's
 * counts and hands them to LeaveEquity.
 */
#include "mobrix/ai/equity.h"

#include <algorithm>

#include "mobrix/ai/play_out.h"

namespace mobrix {

double LeaveEquity(const TileCounts& leave, int size, const LeaveTable& table, const RuleSet& rules,
                   const TilesOut& out) {
  if (out.bagLeft >= 7) return table.Value(leave, size);
  int points = 0;
  for (int c = 0; c < kBlankCode; ++c)
    points += leave[static_cast<std::size_t>(c)] * rules.LetterValue[static_cast<std::size_t>(c)];
  // With the bag empty, keeping nothing means going out, worth twice the unseen tiles' points,
  // while any kept tiles count twice against the move.
  if (out.bagLeft == 0) return size == 0 ? 2.0 * out.unseenPoints : -2.0 * points;
  // Fewer tiles to draw: what is kept is more likely to stay until the end.
  const double drawn = out.bagLeft / 7.0;
  // For example, three tiles in the bag, a table value of 5 and 10 kept points give 3/7 x 5 - 4/7
  // x 10, about -3.57.
  return drawn * table.Value(leave, size) - (1.0 - drawn) * points;
}

double LeaveEquity(std::string_view leave, const LeaveTable& table, const RuleSet& rules, const TilesOut& out) {
  return LeaveEquity(CountTiles(leave), static_cast<int>(leave.size()), table, rules, out);
}

std::vector<RankedMove> RankByEquity(const std::vector<CandidateMove>& candidates, std::string_view rack,
                                     const LeaveTable& table, const RuleSet& rules, const TilesOut& out) {
  std::vector<RankedMove> ranked;
  ranked.reserve(candidates.size());
  const TileCounts held = CountTiles(rack);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const CandidateMove& m = candidates[i];
    TileCounts left = held;
    int size = static_cast<int>(rack.size());
    for (int t = 0; t < m.TileCount; ++t) {
      const auto k = static_cast<std::size_t>(t);
      auto& count = left[m.BlankFlags[k] ? kBlankCode : static_cast<std::size_t>(m.Letters[k] - 'a')];
      // A placed tile the rack does not hold is skipped, so neither a count nor size drops below
      // what the rack has.
      if (count > 0) --count, --size;
    }
    RankedMove r;
    r.index = static_cast<int>(i);
    r.leave = LeaveEquity(left, size, table, rules, out);
    r.equity = candidates[i].Score + r.leave;
    ranked.push_back(r);
  }
  // The stable sort keeps the generator's order among moves of equal equity.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const RankedMove& a, const RankedMove& b) { return a.equity > b.equity; });
  return ranked;
}

}  // namespace mobrix
