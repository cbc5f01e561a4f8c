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
  // Fewer rounds than this say too little against the equity's order: the
  // figures are filled but the order stays.
  int minRounds = 24;
  std::uint64_t seed = 1;
};

// Fills the figures of the first `width` of `ranked` (from RankByEquity
// over `candidates`) and, after at least `minRounds` rounds, reorders them
// by their simulated means; `stop` is asked between rounds. Returns the
// rounds played.
int Simulate(MoveGenerator& generator, const LeaveTable& table, const SimulationSetup& setup,
             const std::vector<CandidateMove>& candidates, std::vector<RankedMove>& ranked,
             const std::function<bool()>& stop);

}  // namespace mobrix
