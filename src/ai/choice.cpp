/*
 * Picks the index of the candidate the computer plays, or -1 for an empty list. Level 0 takes the
 * first candidate or, with advanced strategy, StrategicChoice; other levels choose by chance
 * between the first and a rank from kLevelTable.
 */
#include "mobrix/ai/choice.h"

#include <algorithm>

namespace mobrix {

namespace {

bool LaysAnyOf(const CandidateMove& m, std::string_view letters) {
  for (int i = 0; i < m.TileCount && i < static_cast<int>(m.Letters.size()); ++i)
    if (letters.find(m.Letters[static_cast<std::size_t>(i)]) != std::string_view::npos) return true;
  return false;
}

bool LaysBlank(const CandidateMove& m) {
  for (int i = 0; i < m.TileCount && i < static_cast<int>(m.BlankFlags.size()); ++i)
    if (m.BlankFlags[static_cast<std::size_t>(i)]) return true;
  return false;
}

// Walks from the last candidate up to the second: the last one that keeps
// `keeps` and scores more than `floor` wins, that is the best ranked.
template <typename Keeps>
int BestRankedKeeping(const std::vector<CandidateMove>& candidates, std::int64_t floor, int result, Keeps keeps) {
  for (int i = static_cast<int>(candidates.size()) - 1; i >= 1; --i) {
    const CandidateMove& m = candidates[static_cast<std::size_t>(i)];
    if (keeps(m) && m.Score > floor) result = i;
  }
  return result;
}

}  // namespace

int StrategicChoice(const std::vector<CandidateMove>& candidates, int bagLeft, std::string_view highValueLetters) {
  if (candidates.empty()) return -1;
  // With fewer than 10 tiles left in the bag, the first candidate is played and no letters are
  // held back.
  if (bagLeft < 10) return 0;
  const CandidateMove& first = candidates.front();
  const std::int64_t best = first.Score;
  int result = 0;
  // If the first move lays a high-value letter, the best-ranked move that lays none of them and
  // scores above best - 18 replaces it. With a best of 40, that move needs 23 or more.
  if (LaysAnyOf(first, highValueLetters))
    result = BestRankedKeeping(candidates, best - 18, result,
                               [&](const CandidateMove& m) { return !LaysAnyOf(m, highValueLetters); });
  // The blank pass starts from the earlier result, so a blankless move scoring above best - 30 can
  // override it.
  if (!LaysBlank(first)) return result;
  return BestRankedKeeping(candidates, best - 30, result, [](const CandidateMove& m) { return !LaysBlank(m); });
}

int ChooseMove(const std::vector<CandidateMove>& candidates, int levelIndex, bool advancedStrategy, int bagLeft,
               std::string_view highValueLetters, RandomSource& random) {
  random.Reseed();
  if (candidates.empty()) return -1;
  if (levelIndex == 0) return advancedStrategy ? StrategicChoice(candidates, bagLeft, highValueLetters) : 0;
  if (levelIndex < 1 || levelIndex >= static_cast<int>(kLevelTable.size())) return 0;
  const LevelRow& row = kLevelTable[static_cast<std::size_t>(levelIndex)];
  // Rank is capped at the list size: a row with Rank 5 and three candidates gives index 2.
  const int ranked = std::min(row.Rank, static_cast<int>(candidates.size())) - 1;
  return random.Uniform(row.BestChance) == 0 ? 0 : ranked;
}

}  // namespace mobrix
