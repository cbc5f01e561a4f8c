// Tests that need a known deal: a rule set holding only the tiles of a
// given order, and the bag picks that deal them in that order.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace mobrix::test {

// Rewrites the English rule set under `root` so that it holds only the
// tiles of `order` ('*' a blank), with their English values, and returns
// the picks that deal them in that order: the local rack first, then
// seat 2, then the bag. The bag is built letter by letter, the blank last;
// each tile's pick is its place in `order`.
inline std::vector<int> WriteRulesDealing(const std::filesystem::path& root, const std::string& order) {
  std::map<char, int> counts;
  for (char ch : order) ++counts[ch];
  const auto cfg = root / "configs" / "english.cfg";
  std::ifstream in(cfg, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::size_t p = text.find(std::string(1, letter) + "=");
    text.replace(p + 2, text.find(',', p) - p - 2, std::to_string(counts[letter]));
  }
  text.replace(text.find("BLANC=2"), 7, "BLANC=" + std::to_string(counts['*']));
  std::ofstream(cfg, std::ios::binary) << text;
  std::map<int, std::vector<int>> places;
  for (int i = 0; i < static_cast<int>(order.size()); ++i)
    places[order[i] == '*' ? 26 : order[i] - 'A'].push_back(i);
  std::vector<int> picks;
  for (const auto& [code, list] : places) picks.insert(picks.end(), list.begin(), list.end());
  return picks;
}

}  // namespace mobrix::test
