// The expert computer player: above level 10, it orders the moves by
// equity with the learned leave values and, given time, plays the best of
// them out over the next turns (simulation.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mobrix/ai/equity.h"
#include "mobrix/ai/leave_table.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/candidate.h"

namespace mobrix {

// The candidates of `rack` on `board`, best for the expert first: by
// equity, the other racks' points counted once the bag is empty.
std::vector<RankedMove> ExpertRanking(const std::vector<CandidateMove>& candidates, const Board& board,
                                      const RuleSet& rules, std::string_view rack, int bagLeft,
                                      const LeaveTable& table);

// An exchange the expert may make: the tiles put back (rack text) and what
// keeping the others is worth.
struct ExpertExchange {
  std::string tiles;
  double equity = 0;
};

// The best exchange of `rack` while the bag holds seven tiles or more: the
// one that keeps the leave of the highest value in `table` (the empty leave
// worth 0); nothing with fewer tiles in the bag or an empty rack.
std::optional<ExpertExchange> BestExchange(std::string_view rack, int bagLeft, const LeaveTable& table);

// The shipped leave file of a language, named by its dictionary folder
// ("leaves/English.leaves" in the installation folder).
std::filesystem::path LeaveFilePath(const std::filesystem::path& installFolder, const std::string& languageFolder);

}  // namespace mobrix
