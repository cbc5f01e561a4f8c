// The expert computer player: above level 10, it orders the moves by
// equity with the learned leave values and, given time, plays the best of
// them out over the next turns (simulation.h).
#pragma once

#include <filesystem>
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

// The shipped leave file of a language, named by its dictionary folder
// ("leaves/English.leaves" in the installation folder).
std::filesystem::path LeaveFilePath(const std::filesystem::path& installFolder, const std::string& languageFolder);

}  // namespace mobrix
