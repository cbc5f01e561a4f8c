// Learns the leave values from self-play: two players who each take the
// best move by score (or by equity with an earlier table) play whole games
// with the fast generator; after every move that refills the rack from the
// bag, the tiles kept are remembered with the score of the same player's
// next move. A leave's mean next score, against the empty leave's, is what
// keeping it is worth (see leave_table.h for how rare leaves are filled).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "mobrix/ai/leave_table.h"
#include "mobrix/ai/search_graph.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

struct LeaveTraining {
  std::shared_ptr<const SearchGraph> graph;
  RuleSetFile config;
  int games = 1;
  std::uint32_t seed = 1;
  // Leaves seen fewer times are left out of the file: the prior of their
  // sub-leaves says as much.
  std::uint32_t minCount = 3;
  // The players rank their moves by equity with this table when set.
  const LeaveTable* policy = nullptr;
  std::function<void(int gamesDone)> progress;
};

LeaveRecords TrainLeaves(const LeaveTraining& training);

}  // namespace mobrix
