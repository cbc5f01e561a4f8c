// The checks a word graph passes before any lookup or search may use it.
//
// Only what a lookup can reach is checked: the root list, and every list a
// reachable entry points to, taking in each list the first entry of each
// letter (a lookup never goes past it). The content of other entries, entry
// 0 among them, is free. A graph is refused when
//   - a reachable list starts or runs past the end of the table;
//   - it leads back into a list on its own path (a cycle);
//   - a path spells more than kMaxBoardWordLength letters;
//   - it spells more than kMaxWordBeginnings distinct beginnings, so that
//     nothing built from it (word listings, the computer's index of word
//     beginnings) can be made to do unbounded work by a small file;
//   - it spells no word at all.
// The work is proportional to the number of entries.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace mobrix {

// The longest word that fits on the board.
constexpr std::size_t kMaxBoardWordLength = 15;
// Distinct word beginnings (the nodes of the word tree the graph folds up).
// The shipped dictionaries spell 0.6 to 1.3 million; the limit leaves
// room for much larger lists while it bounds memory and time.
constexpr std::uint64_t kMaxWordBeginnings = 8'000'000;

struct GraphSummary {
  std::uint64_t beginnings = 0;  // distinct strings a lookup finds as prefixes
  std::uint32_t longest = 0;     // letters of the longest path
  bool hasWord = false;
};

// Checks the graph of `nodes` (the table's entries, root list last) and
// throws EDictionaryError, naming `source`, when it is refused.
GraphSummary CheckWordGraph(std::span<const std::uint32_t> nodes, const std::string& source);

}  // namespace mobrix
