// Dictionaries for the tests: made-up word lists dense enough for real
// games (many short words, families of words sharing a beginning), and the
// shipped English dictionary when the build tree has it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace mobrix::test {

struct WordListShape {
  int words = 6000;          // generated stems; families and short words come on top
  bool oneLetterWords = false;
};

inline std::vector<std::string> SyntheticWords(std::uint32_t seed, const WordListShape& shape = {}) {
  // Letters drawn like the tiles of the bag, so racks find words.
  static const std::string kLetters =
      "aaaaaaaaabbccddddeeeeeeeeeeeeffggghhiiiiiiiiijkllllmmnnnnnnooooooooppqrrrrrrssssttttttuuuuvvwwxyyz";
  static const std::string kVowels = "aeiou";
  std::mt19937 rng(seed);
  auto pick = [&](const std::string& from) { return from[rng() % from.size()]; };
  auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  static const int kLengthPercent[] = {0, 0, 10, 18, 18, 15, 12, 10, 8, 3, 2, 1, 1, 1, 1, 1};
  std::set<std::string> words;
  for (int i = 0; i < shape.words; ++i) {
    int r = static_cast<int>(rng() % 101), length = 2;
    while (length < 15 && r >= kLengthPercent[length]) r -= kLengthPercent[length++];
    std::string w;
    bool vowel = chance(40);
    for (int k = 0; k < length; ++k) {
      char c = pick(kLetters);
      if (vowel && kVowels.find(c) == std::string::npos) c = pick(kVowels);
      w += c;
      vowel = kVowels.find(c) == std::string::npos ? chance(75) : chance(20);
    }
    words.insert(w);
    if (w.size() < 15 && chance(35)) words.insert(w + "s");
    if (w.size() < 14 && chance(15)) words.insert(w + "ed");
    if (w.size() < 14 && chance(10)) words.insert("re" + w);
  }
  if (shape.oneLetterWords) words.insert({"a", "i", "o"});
  return {words.begin(), words.end()};
}

// The English dictionary of the build tree, empty when it is not built.
inline std::filesystem::path ShippedEnglishDictionary() {
  std::filesystem::path p = std::filesystem::path(MOBRIX_SHARE_DIR) / "Dictionaries" / "English" / "SOWPODS.mbd";
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path();
}

}  // namespace mobrix::test
