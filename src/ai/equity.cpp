#include "mobrix/ai/equity.h"

#include <algorithm>

#include "mobrix/ai/play_out.h"

namespace mobrix {

double LeaveEquity(std::string_view leave, const LeaveTable& table, const RuleSet& rules, const TilesOut& out) {
  const int points = RackPoints(leave, rules);
  if (out.bagLeft == 0) return leave.empty() ? 2.0 * out.unseenPoints : -2.0 * points;
  if (out.bagLeft >= 7) return table.Value(leave);
  // Fewer tiles to draw: what is kept is more likely to stay until the end.
  const double drawn = out.bagLeft / 7.0;
  return drawn * table.Value(leave) - (1.0 - drawn) * points;
}

std::vector<RankedMove> RankByEquity(const std::vector<CandidateMove>& candidates, std::string_view rack,
                                     const LeaveTable& table, const RuleSet& rules, const TilesOut& out) {
  std::vector<RankedMove> ranked;
  ranked.reserve(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    RankedMove r;
    r.index = static_cast<int>(i);
    r.leave = LeaveEquity(RackLeave(rack, candidates[i]), table, rules, out);
    r.equity = candidates[i].Score + r.leave;
    ranked.push_back(r);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const RankedMove& a, const RankedMove& b) { return a.equity > b.equity; });
  return ranked;
}

}  // namespace mobrix
