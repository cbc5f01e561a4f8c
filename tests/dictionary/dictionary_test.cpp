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

// Content no lookup reaches is free: entry 0, entries no list leads to, and
// the entries of a list after its last sibling.
struct FreeContentCase {
  const char* name;
  std::size_t at;
  std::uint32_t value;
};

class UnreachableContent : public ::testing::TestWithParam<FreeContentCase> {};

TEST_P(UnreachableContent, IsNotChecked) {
  std::vector<std::uint32_t> nodes = SmallGraph();
  nodes.insert(nodes.begin() + 4, {Node('x', false, true, 1000), 0xFFFFFFFFu});  // no list leads here
  for (std::uint32_t& n : nodes)
    if (node::Child(n) >= 4 && node::Child(n) < 1000) n += 2u << node::kChildShift;
  nodes[GetParam().at] = GetParam().value;
  TScrabbleDictionary d(nodes);
  for (const char* word : {"a", "as", "at", "be"}) EXPECT_TRUE(d.Lookup(word)) << word;
  EXPECT_FALSE(d.Lookup("x"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreachableContent,
                         ::testing::Values(FreeContentCase{"EntryZeroAllOnes", 0, 0xFFFFFFFFu},
                                           FreeContentCase{"EntryZeroPointsPastTheEnd", 0, Node('q', true, false, 4000)},
                                           FreeContentCase{"EntryZeroPointsIntoAList", 0, Node('q', true, false, 2)},
                                           FreeContentCase{"UnlistedEntryPointsPastTheEnd", 4, Node('x', true, false, 999)},
                                           FreeContentCase{"UnlistedEntryLoops", 5, Node('y', true, true, 5)}),
                         [](const auto& info) { return std::string(info.param.name); });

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

// Files that hold no usable graph are refused with their reason, so that
// the caller can fall back to another dictionary instead of refusing every
// word: empty files, files that are no whole number of entries, tables too
// short for a root list, and any table cut short.
struct BadFileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* message;  // a part of the error
};
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::uint8_t> Bytes(const std::vector<std::uint32_t>& nodes, std::size_t keep) {
  std::vector<std::uint8_t> bytes = TScrabbleDictionary::Encode(nodes);
  bytes.resize(keep);
  return bytes;
}

class RefusedFile : public testing::ScratchDir, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(RefusedFile, SaysWhy) {
  const auto path = WriteBytes("bad.mbd", GetParam().bytes);
  try {
    TScrabbleDictionary d(path);
    FAIL() << "loaded " << GetParam().name;
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(path.string() + ": ", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

const std::size_t kSmallBytes = 4 * SmallGraph().size();

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    ::testing::Values(
        BadFileCase{"Empty", {}, "the file is empty"},
        BadFileCase{"ThreeBytes", {0, 0, 3}, "3 bytes is not a whole number of 4-byte entries"},
        BadFileCase{"OneThousandAndOneBytes", std::vector<std::uint8_t>(1001, 0), "1001 bytes"},
        BadFileCase{"OneByteMore", [] { auto b = Bytes(SmallGraph(), kSmallBytes); b.push_back(0xFF); return b; }(),
                    "is not a whole number"},
        BadFileCase{"OneByteLess", Bytes(SmallGraph(), kSmallBytes - 1), "is not a whole number"},
        BadFileCase{"OneEntry", {0, 0, 1, 0x61}, "1 entries, too few"},
        BadFileCase{"TwentySixWords", Bytes(std::vector<std::uint32_t>(26, Node('a', true, true)), 104),
                    "26 entries, too few"},
        BadFileCase{"LastEntryCut", Bytes(SmallGraph(), kSmallBytes - 4), "root list"},
        BadFileCase{"NoWord", Bytes([] { auto n = SmallGraph(); for (auto& e : n) e &= ~node::kEndOfWord; return n; }(),
                                    kSmallBytes),
                    "holds no word"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordGraphLoad, EveryCutOfAGraphIsRefused) {
  std::vector<std::uint32_t> nodes(1, 0);
  // The small graph behind 60 entries of lists no lookup reaches, so that
  // a cut can land in the middle of a long table.
  for (int i = 0; i < 60; ++i) nodes.push_back(Node(static_cast<char>('a' + i % 26), i % 3 == 0, i % 4 == 3));
  nodes.push_back(Node('z', false, true));
  std::vector<std::uint32_t> small = SmallGraph();
  for (std::uint32_t& n : small)
    if (node::Child(n)) n += 61u << node::kChildShift;
  nodes.insert(nodes.end(), small.begin() + 1, small.end());
  ASSERT_NO_THROW(TScrabbleDictionary{nodes});
  for (std::size_t keep = 0; keep < nodes.size(); ++keep)
    EXPECT_THROW(TScrabbleDictionary(std::vector<std::uint32_t>(nodes.begin(), nodes.begin() + static_cast<long>(keep))),
                 EDictionaryError)
        << keep << " entries";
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

// Entry 0, then `levels` lists of a to z; every entry of a list leads to the
// next list, and the last list ends words. The root list is the first level.
std::vector<std::uint32_t> Levels(int levels) {
  std::vector<std::uint32_t> nodes(1, 0);
  for (int level = levels; level >= 1; --level) {
    const auto child = level == levels ? 0u : static_cast<std::uint32_t>(nodes.size() - 26);
    for (char c = 'a'; c <= 'z'; ++c) nodes.push_back(Node(c, level == levels, c == 'z', child));
  }
  return nodes;
}

// The 26 root entries all lead back to the root list.
std::vector<std::uint32_t> RootLoop() {
  std::vector<std::uint32_t> nodes(1, 0);
  for (char c = 'a'; c <= 'z'; ++c) nodes.push_back(Node(c, true, c == 'z', 1));
  return nodes;
}

// The index of the last entry, or 0 (no child) when `child` is false.
std::uint32_t Last(const std::vector<std::uint32_t>& nodes, bool child) {
  return child ? static_cast<std::uint32_t>(nodes.size() - 1) : 0;
}

// "a", "ab", "abc" ... up to the given length, one list per letter.
std::vector<std::uint32_t> Chain(int letters) {
  std::vector<std::uint32_t> nodes(1, 0);
  for (int level = letters; level >= 2; --level)
    nodes.push_back(Node(static_cast<char>('a' + level - 1), true, true, Last(nodes, level < letters)));
  nodes.push_back(Node('a', true, true, Last(nodes, letters > 1)));
  nodes.resize(nodes.size() + 25, 0);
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
                      MalformedCase{"PointsToItsOwnList", RootWithChild(1), "cycle"},
                      // 108 bytes: every first letter leads back to the root list.
                      MalformedCase{"RootLoop", RootLoop(), "cycle"},
                      MalformedCase{"LoopBelowTheRoot", [] {
                                      auto n = SmallGraph();
                                      n[3] = Node('e', true, true, 3);  // "be", "bee", "beee"...
                                      return n;
                                    }(), "cycle"},
                      MalformedCase{"SixteenLetters", Chain(16), "longer than 15 letters"},
                      MalformedCase{"SixteenLevels", Levels(16), "longer than 15 letters"},
                      // 1,564 bytes, 15 levels: 26^15 words of 15 letters.
                      MalformedCase{"FifteenFullLevels", Levels(15), "word beginnings"},
                      MalformedCase{"LetterTwiceInAList", [] {
                                      auto n = SmallGraph();
                                      n[1] = Node('s', true, false);  // the list of "a": s, s
                                      return n;
                                    }(), "list at entry 1 (child of entry 4) holds the letter byte 115 twice"},
                      MalformedCase{"EntryAfterTheRootList", [] {
                                      auto n = RootWithChild(0);
                                      n[1] |= node::kEndOfWord;
                                      n[9] = Node('q', true, true);
                                      return n;
                                    }(), "entry 9 follows the root list's last entry 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordGraphLoad, TakesWordsAsLongAsTheBoard) {
  TScrabbleDictionary d(Chain(15));
  EXPECT_TRUE(d.Lookup("abcdefghijklmno"));
  EXPECT_EQ(CheckWordGraph(d.Nodes().first(static_cast<std::size_t>(d.NodeCount())), "chain").longest, 15u);
}

TEST(WordGraphLoad, CountsTheBeginningsOfItsWords) {
  // a, as, at, b, be, and c to z.
  const GraphSummary summary = CheckWordGraph(SmallGraph(), "small");
  EXPECT_EQ(summary.beginnings, 5u + 24);
  EXPECT_EQ(summary.longest, 2u);
  EXPECT_TRUE(summary.hasWord);
  // Two levels of a to z: 26 + 26 * 26 beginnings.
  EXPECT_EQ(CheckWordGraph(Levels(2), "levels").beginnings, 26u + 26 * 26);
}

TEST(WordGraphLoad, RefusesATableNoLookupCouldUse) {
  std::vector<std::uint32_t> nodes(node::kMaxEntries + 1, 0);
  EXPECT_THROW(TScrabbleDictionary{nodes}, EDictionaryError);
  nodes.pop_back();
  for (char c = 'a'; c <= 'z'; ++c) nodes[nodes.size() - 26 + static_cast<std::size_t>(c - 'a')] = Node(c, true, c == 'z');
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
