// The expert's end game: with the bag empty the other rack is known (the
// tiles neither on the board nor on the player's rack), so the best
// candidates are played against the other player's best answer and the
// player's own move after it, instead of being valued by their leave.
#pragma once

#include <string>
#include <vector>

#include "mobrix/ai/equity.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/board.h"

namespace mobrix {

struct EndGameSetup {
  Board board;
  RuleSet rules;
  std::string rack;   // the player's
  std::string other;  // the other player's: every unseen tile
  int maxLetters = 7;
  int width = 12;     // how many of the best candidates by equity are looked at
};

// The points a candidate is worth over the last three turns: its score,
// less the other player's best answer, plus the player's best move after
// that; a player going out gains twice the tiles left on the other rack.
double EndGameValue(MoveGenerator& generator, const EndGameSetup& setup, const CandidateMove& move);

// Reorders the first `width` of `ranked` (from RankByEquity over
// `candidates`) by EndGameValue, which it stores as their `simulated`
// figure; a candidate that goes out is always among them.
void RankEndGame(MoveGenerator& generator, const EndGameSetup& setup, const std::vector<CandidateMove>& candidates,
                 std::vector<RankedMove>& ranked);

}  // namespace mobrix
