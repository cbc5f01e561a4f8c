// The rack a search works on: the seat's rack text made lowercase and sorted
// by character code, so that blanks ("*") come first and equal letters sit
// next to each other (the search tries each distinct character once).
#pragma once

#include <string>
#include <string_view>

namespace mobrix {

constexpr int kMaxRackTiles = 7;

// Keeps "A".."Z" (lowered), "a".."z" and "*", at most the first seven of
// them; any other character is ignored. The result is sorted ascending.
std::string SearchRack(std::string_view rackText);

}  // namespace mobrix
