#include "mobrix/dictionary/dictionary.h"

#include <gtest/gtest.h>

#include "graph_files.h"

namespace mobrix {
namespace {

using testing::Node;

// Words a, as, at, be. The root list holds all 26 letters, a to z, as the
// file format lays it out; only a and b lead anywhere. Lists are unordered.
std::vector<std::uint32_t> SmallGraph() {
  std::vector<std::uint32_t> nodes = {
      0,                        // 0: never a list start
      Node('t', true, false),   // 1: list of "a": t, s
      Node('s', true, true),    // 2
      Node('e', true, true),    // 3: list of "b": e
      Node('a', true, false, 1),  // 4: the root list, NodeCount - 26
      Node('b', false, false, 3),
  };
  for (char c = 'c'; c <= 'z'; ++c) nodes.push_back(Node(c, false, c == 'z'));
  return nodes;
}

struct LookupCase {
  std::string word;
  bool found;
  bool prefix;
};
void PrintTo(const LookupCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.word); }


class SmallGraphLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SmallGraphLookup, AnswersWordAndPrefix) {
  TScrabbleDictionary d(SmallGraph());
  ASSERT_EQ(d.NodeCount(), 30);
  ASSERT_EQ(d.Root(), 4u);
  const LookupCase& c = GetParam();
  d.PrefixFound = !c.prefix;  // a lookup must always set it
  EXPECT_EQ(d.Lookup(c.word), c.found);
  EXPECT_EQ(d.PrefixFound, c.prefix);
  EXPECT_EQ(d.WordLength, static_cast<int>(c.word.size()));
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SmallGraphLookup,
    ::testing::Values(LookupCase{"", false, false},     // the empty string
                      LookupCase{"a", true, true},      // a one-letter word
                      LookupCase{"b", false, true},     // a beginning only
                      LookupCase{"c", false, true},     // in the root list, leads nowhere
                      LookupCase{"as", true, true},     // second entry of an unordered list
                      LookupCase{"at", true, true},     //
                      LookupCase{"be", true, true},     //
                      LookupCase{"ab", false, false},   // leaves the graph
                      LookupCase{"ast", false, false},  // longer than any path
                      LookupCase{"bee", false, false},  //
                      LookupCase{"A", false, false},    // capitals are other bytes
                      LookupCase{"\xC3\xA9", false, false},  // an accented letter in UTF-8
                      LookupCase{std::string("a\0", 2), false, false},  // the byte 0 of padding entries
                      LookupCase{"?", false, false},    // a blank marker
                      LookupCase{"1", false, false}));

TEST(WordGraphLoad, CycleIsHarmless) {
  // "a" loops back to the root list: every string of a's is a word, and a
  // lookup still descends one level per letter.
  std::vector<std::uint32_t> nodes(27, 0);
  nodes[1] = Node('a', true, true, 1);
  TScrabbleDictionary d(nodes);
  EXPECT_TRUE(d.Lookup(std::string(255, 'a')));
  EXPECT_FALSE(d.Lookup("ab"));
}

class WordGraphFile : public testing::ScratchDir {};

TEST_F(WordGraphFile, MissingFileRaisesFileNotFound) {
  const auto path = dir_ / "none.mbd";
  try {
    TScrabbleDictionary d(path);
    FAIL() << "loaded a missing file";
  } catch (const EFileNotFound& e) {
    EXPECT_EQ(std::string(e.what()), "Could not open " + path.string());
  }
}

TEST_F(WordGraphFile, TrailingBytesAreIgnored) {
  std::vector<std::uint8_t> bytes = TScrabbleDictionary::Encode(SmallGraph());
  for (int extra = 0; extra <= 3; ++extra) {
    SCOPED_TRACE(extra);
    std::vector<std::uint8_t> file = bytes;
    file.insert(file.end(), extra, 0xFF);
    TScrabbleDictionary d(WriteBytes("small.mbd", file));
    EXPECT_EQ(d.NodeCount(), 30);
    EXPECT_EQ(d.Nodes().size(), 31u);
    EXPECT_EQ(d.Nodes().back(), 0u);
    EXPECT_TRUE(d.Lookup("be"));
  }
}

TEST_F(WordGraphFile, ReadsBigEndianInBlocks) {
  // Longer than one 1024-byte block, so that entries come from several.
  std::vector<std::uint32_t> nodes(400, Node('q', false, true));
  std::vector<std::uint32_t> tail = SmallGraph();
  for (std::uint32_t& n : tail)
    if (node::Child(n)) n += 399u << node::kChildShift;
  tail.erase(tail.begin());
  nodes.insert(nodes.end(), tail.begin(), tail.end());
  TScrabbleDictionary d(WriteGraph("long.mbd", nodes));
  ASSERT_EQ(d.NodeCount(), 429);
  EXPECT_TRUE(std::equal(nodes.begin(), nodes.end(), d.Nodes().begin()));
  EXPECT_TRUE(d.Lookup("at"));
  EXPECT_EQ(TScrabbleDictionary::Encode(std::vector<std::uint32_t>{0x01020304}),
            (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST_F(WordGraphFile, TooShortForARootListFindsNothing) {
  // Every entry is a word "a": only a table of 27 entries has a root list.
  for (int count = 0; count <= 27; ++count) {
    SCOPED_TRACE(count);
    TScrabbleDictionary d(WriteGraph("short.mbd", std::vector<std::uint32_t>(count, Node('a', true, true))));
    EXPECT_EQ(d.NodeCount(), count);
    EXPECT_EQ(d.Lookup("a"), count == 27);
    EXPECT_EQ(d.PrefixFound, count == 27);
  }
}

struct MalformedCase {
  const char* name;
  std::vector<std::uint32_t> nodes;
  const char* message;  // a part of the error
};
void PrintTo(const MalformedCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << c.name;
}


// Root list: entry 1 ('a', last sibling), then 25 padding entries.
std::vector<std::uint32_t> RootWithChild(std::uint32_t child) {
  std::vector<std::uint32_t> nodes(27, 0);
  nodes[1] = Node('a', false, true, child);
  return nodes;
}

std::vector<std::uint32_t> RootWithoutEnd() {
  std::vector<std::uint32_t> nodes = SmallGraph();
  nodes.back() = Node('z', false, false);
  return nodes;
}

class MalformedGraph : public testing::ScratchDir, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedGraph, IsRefusedAtLoad) {
  const MalformedCase& c = GetParam();
  const auto path = WriteGraph("bad.mbd", c.nodes);
  try {
    TScrabbleDictionary d(path);
    FAIL() << "loaded a malformed graph";
  } catch (const EDictionaryError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
  EXPECT_THROW(TScrabbleDictionary{c.nodes}, EDictionaryError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedGraph,
    ::testing::Values(MalformedCase{"ChildAtEnd", RootWithChild(27), "past the end of the table"},
                      MalformedCase{"ChildPastEnd", RootWithChild(node::kMaxIndex), "past the end of the table"},
                      // Lands in the padding after the root's last sibling.
                      MalformedCase{"ListRunsOff", RootWithChild(5), "list at entry 5"},
                      MalformedCase{"RootRunsOff", RootWithoutEnd(), "root list"},
                      // Unreachable lists are checked too.
                      MalformedCase{"UnreachableEntry", [] {
                                      auto n = SmallGraph();
                                      n[0] = Node('x', false, true, 100);
                                      return n;
                                    }(), "entry 0 points to entry 100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordGraphLoad, RefusesATableNoLookupCouldUse) {
  std::vector<std::uint32_t> nodes(node::kMaxEntries + 1, 0);
  EXPECT_THROW(TScrabbleDictionary{nodes}, EDictionaryError);
  nodes.pop_back();
  nodes.back() = Node('a', true, true);
  EXPECT_NO_THROW(TScrabbleDictionary{nodes});
}

TEST(WordGraphLoad, CopiesAreIndependent) {
  TScrabbleDictionary validation(SmallGraph());
  TScrabbleDictionary computer(validation);
  computer.Lookup("b");
  validation.Lookup("ab");
  EXPECT_TRUE(computer.PrefixFound);
  EXPECT_FALSE(validation.PrefixFound);
}

}  // namespace
}  // namespace mobrix
