/*
 * Turns rack text into a search rack: uppercase is folded, only a..z and '*' are kept, at most
 * kMaxRackTiles of them, sorted.
 */
#include "mobrix/ai/search_rack.h"

#include <algorithm>

namespace mobrix {

std::string SearchRack(std::string_view rackText) {
  std::string rack;
  for (char c : rackText) {
    if (static_cast<int>(rack.size()) == kMaxRackTiles) break;
    if (c >= 'A' && c <= 'Z') rack += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || c == '*') rack += c;
  }
  std::sort(rack.begin(), rack.end());
  return rack;
}

}  // namespace mobrix
