// Builds a minimized word graph (shared suffix lists) in the ".mbd" layout.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mobrix {

class GraphTooLarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Words of lowercase letters, in any order, duplicates allowed. The result
// starts with an unused entry 0 and ends with the root list padded to 26
// entries, so that the root starts at NodeCount - 26.
std::vector<std::uint32_t> BuildWordGraph(std::vector<std::string> words);

}  // namespace mobrix
