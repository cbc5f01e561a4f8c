// The beginnings of words looked up by their length and last letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mobrix/ai/search_graph.h"
#include "mobrix/dictionary/graph_builder.h"

namespace mobrix::test {
namespace {

// Turns a lowercase letter into the 0-based number the index uses, so 'a' is 0 and 'y' is 24; the
// masks below shift 1u by these numbers.
int L(char c) { return c - 'a'; }

// Each beginning as its letters, with '*' when it is a whole word.
std::vector<std::string> Spell(std::span<const PrefixIndex::Entry> list, int length) {
  // Only the first length letters of each entry are read, so the caller must pass the same length
  // it gave Ending; the output keeps the entries' order.
  std::vector<std::string> out;
  for (const PrefixIndex::Entry& e : list) {
    std::string s;
    for (int i = 0; i < length; ++i) s += static_cast<char>('a' + e.Letter(i));
    out.push_back(e.IsWord() ? s + "*" : s);
  }
  return out;
}

class PrefixIndexTest : public testing::Test {
 protected:
  // A beginning shared by several words, such as sti from sting, stingy, string and strings, must
  // still appear once; the 15-letter word reaches the longest length tried below.
  const SearchGraph graph_{TScrabbleDictionary(BuildWordGraph(
      {"bring", "eating", "ring", "rings", "sting", "stingy", "string", "strings", "tin", "abcdefghijklmno"}))};
  // Declared after graph_, so graph_ is built first; the reference is valid only while the fixture
  // lives.
  const PrefixIndex& index_ = graph_.Prefixes();
};

TEST_F(PrefixIndexTest, ListsTheBeginningsOfALengthByTheirLastThreeLetters) {
  const struct {
    int length;
    const char* ending;
    std::vector<std::string> expected;
  } cases[] = {
      {5, "ing", {"bring*", "sting*"}},
      {4, "ing", {"ring*"}},
      {6, "ing", {"eating*", "string*"}},
      {4, "rin", {"brin"}},
      {5, "rin", {"strin"}},
      {3, "tin", {"tin*"}},
      {3, "sti", {"sti"}},
      {5, "ngs", {"rings*"}},
      {7, "ngs", {"strings*"}},
      {7, "ngy", {}},
      {15, "mno", {"abcdefghijklmno*"}},
      {14, "lmn", {"abcdefghijklmn"}},
  };
  // EXPECT_EQ compares whole vectors, so each expected list also fixes the order, which here is
  // alphabetical; 7 letters ending in ngy gives nothing because stingy has only 6.
  for (const auto& c : cases)
    EXPECT_EQ(Spell(index_.Ending(c.length, L(c.ending[0]), L(c.ending[1]), L(c.ending[2])), c.length), c.expected)
        << c.length << " letters ending in " << c.ending;
}

TEST_F(PrefixIndexTest, AnEntryGoesOnFromItsNodeInTheGraph) {
  const auto sting = index_.Ending(5, L('i'), L('n'), L('g'));
  ASSERT_EQ(sting.size(), 2u);
  EXPECT_EQ(graph_.Letters(sting[0].node), 0u);            // bring: nothing follows
  EXPECT_EQ(graph_.Letters(sting[1].node), 1u << L('y'));  // sting: stingy
  const auto strin = index_.Ending(5, L('r'), L('i'), L('n'));
  ASSERT_EQ(strin.size(), 1u);
  EXPECT_EQ(graph_.Letters(strin[0].node), 1u << L('g'));
  EXPECT_EQ(graph_.Ends(strin[0].node), 1u << L('g'));  // string
}

// A default-built graph has no beginnings, and Ending on it gives an empty list.
TEST(PrefixIndex, IsEmptyForAnEmptyGraph) {
  const SearchGraph empty;
  EXPECT_EQ(empty.Prefixes().Size(), 0u);
  EXPECT_TRUE(empty.Prefixes().Ending(5, 0, 1, 2).empty());
}

}  // namespace
}  // namespace mobrix::test
