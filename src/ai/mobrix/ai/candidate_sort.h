// The order of the candidate list: score descending, by a quicksort whose
// treatment of equal scores is part of the game's behaviour (the computer
// levels pick a move by its rank, so two moves of equal score must always
// come out in the same order).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "mobrix/engine/candidate.h"

namespace mobrix {

// Hoare partition around the middle element ((left + right) / 2); recurses
// on the left part and loops on the right part. Only the scores are
// compared, so sorting small (score, position) keys gives the order that
// sorting the records themselves would.
template <typename T, typename ScoreOf>
void SortByScore(std::vector<T>& a, ScoreOf score) {
  struct Sorter {
    std::vector<T>& a;
    ScoreOf score;
    void Sort(int left, int right) {
      int i = 0;
      do {
        i = left;
        int j = right;
        const std::int32_t pivot = score(a[static_cast<std::size_t>((left + right) / 2)]);
        do {
          while (score(a[static_cast<std::size_t>(i)]) > pivot) ++i;
          while (score(a[static_cast<std::size_t>(j)]) < pivot) --j;
          if (i <= j) {
            std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
            ++i;
            --j;
          }
        } while (i <= j);
        if (left < j) Sort(left, j);
        left = i;
      } while (i < right);
    }
  };
  if (a.size() > 1) Sorter{a, score}.Sort(0, static_cast<int>(a.size()) - 1);
}

inline void SortCandidates(std::vector<CandidateMove>& candidates) {
  SortByScore(candidates, [](const CandidateMove& m) { return m.Score; });
}

// A candidate's score and its place in the list before sorting.
struct CandidateKey {
  std::int32_t Score;
  std::uint32_t Index;
};

}  // namespace mobrix
