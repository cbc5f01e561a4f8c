// Which candidate a computer plays: its level decides how often it takes
// the best move, and the advanced strategy of the strongest level may give
// up a few points to keep high-value letters and blanks for later.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "mobrix/engine/candidate.h"
#include "mobrix/engine/services.h"

namespace mobrix {

struct LevelRow {
  int Rank;         // 1-based rank of the candidate taken otherwise
  int BestChance;   // the best candidate is taken once in this many draws
};

// Indexed by ComputerLevelIndex: index 0 is level 10 (the strongest),
// index 9 level 1.
constexpr std::array<LevelRow, 10> kLevelTable{{
    {1, 1}, {3, 4}, {5, 7}, {7, 8}, {9, 9}, {12, 15}, {15, 18}, {20, 20}, {28, 33}, {40, 244},
}};

// The index of the candidate played from a list sorted best first, or -1
// when the list is empty. Reseeds `random` first, as every choice does.
int ChooseMove(const std::vector<CandidateMove>& candidates, int levelIndex, bool advancedStrategy, int bagLeft,
               std::string_view highValueLetters, RandomSource& random);

// Level 10 with the advanced strategy: near the end of the bag the best
// move; otherwise a move a little weaker than the best that keeps the
// high-value letters, and a move keeping the blanks when the best spends one.
int StrategicChoice(const std::vector<CandidateMove>& candidates, int bagLeft, std::string_view highValueLetters);

}  // namespace mobrix
