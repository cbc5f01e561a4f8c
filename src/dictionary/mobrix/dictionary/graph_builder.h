// Builds a minimized word graph (shared suffix lists) in the ".mbd" layout.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "mobrix/dictionary/graph_check.h"

namespace mobrix {

class GraphTooLarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A loaded graph holds no word longer than the board; none is built.
constexpr std::size_t kMaxGraphWordLength = kMaxBoardWordLength;

// Words of lowercase letters a to z, in any order, duplicates allowed; empty
// words are ignored, any other character or a longer word throws std::invalid_argument. The
// result starts with an unused entry 0 and ends with the root list padded to
// 26 entries, so that the root starts at NodeCount - 26. Equal subtrees share
// one child list, which keeps large word lists far below the 2^22 limit.
std::vector<std::uint32_t> BuildWordGraph(std::vector<std::string> words);

}  // namespace mobrix
