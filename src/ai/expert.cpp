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

std::filesystem::path LeaveFilePath(const std::filesystem::path& installFolder, const std::string& languageFolder) {
  return installFolder / "leaves" / (languageFolder + ".leaves");
}

}  // namespace mobrix
