/*
 * Checks BuildWordGraph against TScrabbleDictionary. A graph built from a list, written to a file
 * and loaded back finds each listed word and none of its one-letter variants, and every word
 * beginning sets PrefixFound. The layout puts the root list in the last 26 entries and lets equal
 * suffixes share nodes. A list without words is refused at load, and letters outside a to z or
 * over-long words throw invalid_argument.
 */
#include "mobrix/dictionary/graph_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "graph_files.h"
#include "mobrix/dictionary/word_list.h"

namespace mobrix {
namespace {

// Words of a few shapes: shared prefixes, shared suffixes, words inside
// words, one and fifteen letters.
const std::vector<std::string> kWords = {
    "a",        "aa",        "aah",      "aahed",     "aahing",   "ab",       "abandon",  "abandoned",
    "abandons", "be",        "bed",      "bedding",   "beds",     "cat",      "cats",     "catting",
    "dog",      "dogs",      "dogged",   "eat",       "eaten",    "eating",   "eats",     "heat",
    "heated",   "heating",   "heats",    "meat",      "meats",    "seat",     "seated",   "seating",
    "qi",       "qis",       "xu",       "zzz",       "zyzzyva",  "zyzzyvas", "walk",     "walked",
    "walking",  "talk",      "talked",   "talking",   "mangeassions", "anticonstituti"};

class WordGraphRoundTrip : public testing::ScratchDir {};

TEST_F(WordGraphRoundTrip, FindsEveryWordAndNoNeighbourOutsideTheList) {
  // Reversed order plus a duplicate show that the builder needs no sorted input and keeps no
  // repeats.
  std::vector<std::string> shuffled(kWords.rbegin(), kWords.rend());
  shuffled.push_back("cat");  // a duplicate
  TScrabbleDictionary d(WriteGraph("list.mbd", BuildWordGraph(shuffled)));
  const std::set<std::string> listed(kWords.begin(), kWords.end());
  for (const std::string& w : kWords) {
    ASSERT_TRUE(d.Lookup(w)) << w;
    // Every word one letter off: replaced, removed or added anywhere.
    for (std::size_t i = 0; i <= w.size(); ++i) {
      for (char c = 'a'; c <= 'z'; ++c) {
        std::string changed = w, added = w;
        if (i < w.size()) changed[i] = c;
        added.insert(added.begin() + static_cast<long>(i), c);
        EXPECT_EQ(d.Lookup(changed), listed.count(changed) == 1) << changed;
        EXPECT_EQ(d.Lookup(added), listed.count(added) == 1) << added;
      }
      if (i < w.size()) {
        std::string removed = w;
        removed.erase(i, 1);
        EXPECT_EQ(d.Lookup(removed), listed.count(removed) == 1) << removed;
      }
    }
  }
  // ListWords returns each word once, in the same sorted order as the set.
  EXPECT_EQ(ListWords(d), std::vector<std::string>(listed.begin(), listed.end()));
}

TEST(WordGraphBuild, PrefixesOfWordsArePrefixes) {
  TScrabbleDictionary d(BuildWordGraph(kWords));
  for (const std::string& w : kWords)
    for (std::size_t n = 1; n <= w.size(); ++n) {
      d.Lookup(w.substr(0, n));
      EXPECT_TRUE(d.PrefixFound) << w.substr(0, n);
    }
}

TEST(WordGraphBuild, LaysOutTheRootListLast) {
  const std::vector<std::uint32_t> nodes = BuildWordGraph({"ab", "b"});
  // Entry 0, the list {b} of "a", the root list {a, b} and its padding.
  ASSERT_EQ(nodes.size(), 1u + 1 + 26);
  // The root list is always the last 26 entries, padding included.
  const std::size_t root = nodes.size() - 26;
  EXPECT_EQ(nodes[0], 0u);
  // "a" is no word on its own but leads to the list {b} at entry 1; "b" is a word and the last
  // sibling.
  EXPECT_EQ(nodes[root], testing::Node('a', false, false, 1));
  EXPECT_EQ(nodes[root + 1], testing::Node('b', true, true));
  EXPECT_EQ(nodes[1], testing::Node('b', true, true));
}

TEST(WordGraphBuild, SharesEqualSuffixes) {
  // Both words end in the same eight letters: one chain serves both.
  const std::vector<std::uint32_t> nodes = BuildWordGraph({"xabcdefgh", "yabcdefgh", "zabcdefgh"});
  // Entry 0, eight single-entry lists for abcdefgh shared by all three words, and the root list x,
  // y, z with padding: 1 + 8 + 26 = 35.
  EXPECT_EQ(nodes.size(), 1u + 8 + 26);
}

TEST(WordGraphBuild, AGraphWithoutWordsIsRefusedAtLoad) {
  // No words at all and only empty words both give at most 26 entries, with no word in them, so
  // loading throws.
  for (const std::vector<std::string>& words : {std::vector<std::string>{}, std::vector<std::string>{"", ""}}) {
    const std::vector<std::uint32_t> nodes = BuildWordGraph(words);
    EXPECT_LE(nodes.size(), 26u);
    EXPECT_THROW(TScrabbleDictionary{nodes}, EDictionaryError);
  }
}

TEST(WordGraphBuild, RefusesOtherCharacters) {
  // A capital, an accented letter in UTF-8, a hyphen, a space and a digit.
  for (const char* word : {"Cat", "caf\xC3\xA9", "half-time", "a b", "x1"})
    EXPECT_THROW(BuildWordGraph({"ok", word}), std::invalid_argument) << word;
  // One letter over kMaxGraphWordLength is refused at build time, not only at load.
  EXPECT_THROW(BuildWordGraph({std::string(kMaxGraphWordLength + 1, 'a')}), std::invalid_argument);
}

}  // namespace
}  // namespace mobrix
