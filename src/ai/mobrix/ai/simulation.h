// The expert's look ahead: the best candidates by equity are played out
// over the next turns on random draws of the unseen tiles: the other
// player's best reply by equity, then the player's own next move. Every
// candidate meets the same draws, round after round, until the caller says
// stop; the candidates are then ordered by their mean.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mobrix/ai/equity.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/board.h"

namespace mobrix {

struct SimulationSetup {
  Board board;
  RuleSet rules;
  std::string rack;
  int bagLeft = 0;
  int maxLetters = 7;
  int width = 8;       // how many of the best candidates are played out
  int maxRounds = 400;
  std::uint64_t seed = 1;
};

// Reorders the first `width` of `ranked` (from RankByEquity over
// `candidates`) by their simulated means and fills their figures; `stop` is
// asked between rounds. Returns the rounds played.
int Simulate(MoveGenerator& generator, const LeaveTable& table, const SimulationSetup& setup,
             const std::vector<CandidateMove>& candidates, std::vector<RankedMove>& ranked,
             const std::function<bool()>& stop);

}  // namespace mobrix
