/*
 * Gives an expert player its move ranking and its best exchange. ExpertRanking adds up the points
 * of the tiles it cannot see only when the bag is empty, with blanks counting nothing, so that
 * going out can be valued, then ranks by equity. BestExchange tries every way of putting tiles
 * back and keeps the one whose kept tiles the leave table rates highest.
 */
#include "mobrix/ai/expert.h"

#include "mobrix/ai/play_out.h"

namespace mobrix {

std::vector<RankedMove> ExpertRanking(const std::vector<CandidateMove>& candidates, const Board& board,
                                      const RuleSet& rules, std::string_view rack, int bagLeft,
                                      const LeaveTable& table) {
  TilesOut out{bagLeft, 0};
  if (bagLeft == 0)
    for (std::uint8_t code : UnseenTiles(board, rules, rack))
      if (code < kBlankCode) out.unseenPoints += rules.LetterValue[code];
  return RankByEquity(candidates, rack, table, rules, out);
}

std::optional<ExpertExchange> BestExchange(std::string_view rack, int bagLeft, const LeaveTable& table) {
  const int size = static_cast<int>(rack.size());
  // No exchange is offered with fewer than seven tiles in the bag, or for an empty rack or one of
  // more than seven tiles.
  if (bagLeft < 7 || size == 0 || size > 7) return std::nullopt;
  std::optional<ExpertExchange> best;
  std::string kept, put;
  // Each subset of the rack's places to put back, at least one tile.
  for (unsigned mask = 1; mask < (1u << size); ++mask) {
    kept.clear();
    put.clear();
    for (int i = 0; i < size; ++i) ((mask >> i) & 1 ? put : kept) += rack[static_cast<std::size_t>(i)];
    const double value = table.Value(kept);
    // The strict greater-than keeps the lowest mask when values tie.
    if (!best || value > best->equity) best = ExpertExchange{put, value};
  }
  return best;
}

std::filesystem::path LeaveFilePath(const std::filesystem::path& installFolder, const std::string& languageFolder) {
  return installFolder / "leaves" / (languageFolder + ".leaves");
}

}  // namespace mobrix
