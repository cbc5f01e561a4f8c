// The expert's order of the moves: equity, the move's score plus what the
// tiles it keeps are worth, with the corrections of the end of the bag.
#pragma once

#include <string_view>
#include <vector>

#include "mobrix/ai/leave_table.h"
#include "mobrix/engine/candidate.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

// What the player knows of the rest of the tiles.
struct TilesOut {
  int bagLeft = 0;        // tiles in the bag
  int unseenPoints = 0;   // points of the tiles in the bag and the other racks
};

struct RankedMove {
  int index = 0;          // in the generator's candidate list
  double leave = 0;       // what the tiles kept are worth (with the end-of-bag corrections)
  double equity = 0;      // score + leave
  double simulated = 0;   // mean of the simulated turns (score - reply + next turn)
  int rounds = 0;         // simulated turns counted in `simulated`; 0 when not simulated
};

// The value of keeping `leave` after the move: the table's value while the
// bag refills the rack; as the bag runs low the table counts less and the
// points held more; with the bag empty, going out earns twice the other
// racks' points and tiles kept cost twice theirs.
double LeaveEquity(std::string_view leave, const LeaveTable& table, const RuleSet& rules, const TilesOut& out);
// The same for a leave of `size` tiles given by their counts.
double LeaveEquity(const TileCounts& leave, int size, const LeaveTable& table, const RuleSet& rules,
                   const TilesOut& out);

// Every candidate with its equity, best first; equal equities keep the
// generator's order.
std::vector<RankedMove> RankByEquity(const std::vector<CandidateMove>& candidates, std::string_view rack,
                                     const LeaveTable& table, const RuleSet& rules, const TilesOut& out);

}  // namespace mobrix
