// The search's word graph stored beside its dictionary: read back, it gives
// the very tables and moves of a conversion; damaged, stale or forged, it is
// refused with its reason and the dictionary is converted instead.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/search_form.h"
#include "mobrix/dictionary/graph_builder.h"
#include "rules_fixture.h"
#include "self_play.h"
#include "word_lists.h"

namespace mobrix::test {
namespace {

namespace fs = std::filesystem;

// Where the tables lie in the file: a 64-byte header (node count at byte
// 16, entry count at 20), 16-byte nodes, 32-byte look-aheads, 16-byte
// beginnings, then the starts of their lists.
constexpr std::size_t kHeader = 64;

// Reads a 32-bit field in the machine's own byte order; memcpy lets at be any offset, aligned or
// not, but at + 4 must lie within bytes.
std::uint32_t Word32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}
void SetWord32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

std::size_t NodesAt() { return kHeader; }
// Each node takes 48 bytes, its 16-byte node plus its 32-byte look-ahead; with 1000 nodes the
// beginnings start at 64 + 48000 = 48064.
std::size_t EntriesAt(const std::vector<std::uint8_t>& b) { return kHeader + 48 * std::size_t{Word32(b, 16)}; }
// Beginnings are 16 bytes each, so 200 of them push the list starts 3200 bytes past EntriesAt.
std::size_t StartsAt(const std::vector<std::uint8_t>& b) { return EntriesAt(b) + 16 * std::size_t{Word32(b, 20)}; }

class SearchFormTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test runs going on at the same time from sharing a folder.
    dir_ = fs::temp_directory_path() / ("mobrix-search-form-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The unnamed stream is closed at the end of this statement, so the bytes are on disk before the
  // read that follows.
  void Write(const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  const std::vector<std::string> words_ = SyntheticWords(5);
  const TScrabbleDictionary dictionary_{BuildWordGraph(words_)};
  // The graph converted straight from dictionary_, which every read form is checked against; it
  // must stay declared after dictionary_, which it is built from.
  const SearchGraph converted_{dictionary_};
  fs::path dir_;
  // Built from the same name as dir_ because dir_ is set only in SetUp, after members are
  // initialised; the two must keep naming the same folder.
  fs::path path_ = fs::temp_directory_path() / ("mobrix-search-form-" + std::to_string(::getpid())) / "words.mbs";
};

template <typename T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
  // Equal only when the element counts match and every byte does, so tables with the same meaning
  // but another order count as different.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

TEST_F(SearchFormTest, ReadBackItIsTheConvertedGraphAndFindsTheSameMoves) {
  WriteSearchForm(converted_, dictionary_, path_);
  std::string refusal;
  const auto read = ReadSearchForm(dictionary_, path_, refusal);
  ASSERT_NE(read, nullptr) << refusal;
  EXPECT_TRUE(SameBytes(read->Nodes(), converted_.Nodes()));
  EXPECT_TRUE(SameBytes(read->LookAheads(), converted_.LookAheads()));
  EXPECT_TRUE(SameBytes(read->Prefixes().Entries(), converted_.Prefixes().Entries()));
  EXPECT_TRUE(SameBytes(read->Prefixes().Starts(), converted_.Prefixes().Starts()));
  // Once written, no file with the .part suffix may be left beside the form.
  EXPECT_FALSE(fs::exists(path_.string() + ".part"));

  const RuleSetFile rules = EnglishRules();
  MoveGenerator fromFile, fromConversion(dictionary_);
  fromFile.UseGraph(read);
  SelfPlay play(LayoutBoard(rules), rules.Rules, dictionary_, 3);
  int positions = 0;
  for (const Position& p : play.PlayGame({0, 3})) {
    // Every third position, the 2nd, 5th, 8th and so on, has its first tile swapped for a blank,
    // so AEINRST becomes *EINRST and blank moves are compared too; an empty rack becomes just *.
    const std::string rack = positions % 3 == 1 ? "*" + p.rack.substr(std::min<std::size_t>(1, p.rack.size())) : p.rack;
    const std::vector<CandidateMove> expected = fromConversion.FindMoves(p.board, rules.Rules, rack, 7);
    // Whole lists are compared, so the graph from the file must give the same moves in the same
    // order.
    ASSERT_EQ(fromFile.FindMoves(p.board, rules.Rules, rack, 7), expected) << "position " << positions;
    ++positions;
  }
  // More than ten positions makes sure the comparison covered a real game, not just its opening.
  EXPECT_GT(positions, 10);
}

// A dictionary needs at least one word; the smallest one has a form too.
TEST_F(SearchFormTest, AOneWordDictionaryHasAFormToo) {
  const TScrabbleDictionary one(BuildWordGraph({"at"}));
  WriteSearchForm(SearchGraph(one), one, path_);
  std::string refusal;
  const auto read = ReadSearchForm(one, path_, refusal);
  ASSERT_NE(read, nullptr) << refusal;
  EXPECT_EQ(read->Prefixes().Size(), SearchGraph(one).Prefixes().Size());
}

// Each damage is refused for its reason. Those marked resealed get a right
// checksum again, as a forged file would: the checks of every index stop them.
TEST_F(SearchFormTest, ADamagedStaleOrForgedFileIsRefusedAndTheDictionaryConverted) {
  const std::vector<std::uint8_t> good = EncodeSearchForm(converted_, dictionary_);
  // More than 100 beginnings makes sure entries 7 and 9, changed below, exist.
  ASSERT_GT(Word32(good, 20), 100u);
  const struct {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    bool reseal;
    const char* reason;
  } cases[] = {
      {"empty", [](auto& b) { b.clear(); }, false, "shorter than its header"},
      {"cut inside the header", [](auto& b) { b.resize(40); }, false, "shorter than its header"},
      {"cut inside the tables", [](auto& b) { b.resize(b.size() - 24); }, false, "size does not match"},
      {"one byte too many", [](auto& b) { b.push_back(0); }, false, "size does not match"},
      {"another kind of file", [](auto& b) { b[0] = 'X'; }, false, "not a stored search form"},
      {"another version", [](auto& b) { SetWord32(b, 8, 99); }, false, "version 99"},
      {"another byte order", [](auto& b) { SetWord32(b, 12, 0x04030201); }, false, "another byte order"},
      {"a node count past the file", [](auto& b) { SetWord32(b, 16, Word32(b, 16) + 1000000); }, false,
       "size does not match"},
      {"a flipped bit in the tables", [](auto& b) { b[b.size() / 2] ^= 0x10; }, false, "checksum"},
      {"a child past the last node",
       [](auto& b) { SetWord32(b, NodesAt() + 8, Word32(b, 16) - 1); }, true, "outside its table"},
      {"a word ending with a letter that does not go on",
       [](auto& b) { SetWord32(b, NodesAt() + 20, 1u << 27); }, true, "outside its table"},
      {"a beginning's node past the last node",
       [](auto& b) { SetWord32(b, EntriesAt(b) + 16 * 7 + 12, Word32(b, 16)); }, true, "outside its table"},
      {"a beginning with a 27th letter",
       [](auto& b) { b[EntriesAt(b) + 16 * 9] = static_cast<std::uint8_t>((b[EntriesAt(b) + 16 * 9] & ~31u) | 26u); },
       true, "outside its table"},
      {"a beginning with a letter in its last place beyond z",
       [](auto& b) { SetWord32(b, EntriesAt(b) + 16 * 9 + 8, Word32(b, EntriesAt(b) + 16 * 9 + 8) | (31u << 10)); },
       true, "outside its table"},
      {"lists that run backwards",
       [](auto& b) { SetWord32(b, StartsAt(b) + 4 * 5000, Word32(b, 20)); }, true, "outside its table"},
      {"lists that end past the beginnings",
       [](auto& b) { SetWord32(b, b.size() - 8, Word32(b, 20) + 1); }, true, "outside its table"},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    // A resealed file passes the checksum, so only the checks of each table can refuse it.
    if (c.reseal) ResealSearchForm(bytes);
    Write(bytes);
    std::string refusal;
    EXPECT_EQ(ReadSearchForm(dictionary_, path_, refusal), nullptr) << c.name;
    EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.name << ": " << refusal;
    // Every refusal must name the file as well as the reason.
    EXPECT_NE(refusal.find(path_.string()), std::string::npos) << c.name << ": " << refusal;
    bool read = true;
    // Loading the damaged file must fall back to converting the dictionary: read ends false and
    // the nodes are those of the conversion.
    const auto graph = LoadSearchGraph(dictionary_, path_, &read);
    EXPECT_FALSE(read) << c.name;
    EXPECT_TRUE(SameBytes(graph->Nodes(), converted_.Nodes())) << c.name;
  }
}

TEST_F(SearchFormTest, TheFormOfAnotherDictionaryOrNoneIsNotUsed) {
  WriteSearchForm(converted_, dictionary_, path_);
  // Dropping the last word gives a dictionary that differs from the one the form was made from.
  std::vector<std::string> fewer(words_.begin(), words_.end() - 1);
  const TScrabbleDictionary other(BuildWordGraph(fewer));
  std::string refusal;
  EXPECT_EQ(ReadSearchForm(other, path_, refusal), nullptr);
  EXPECT_NE(refusal.find("made from another dictionary"), std::string::npos) << refusal;
  EXPECT_EQ(ReadSearchForm(dictionary_, dir_ / "none.mbs", refusal), nullptr);
  EXPECT_NE(refusal.find("cannot be read"), std::string::npos) << refusal;
  EXPECT_EQ(ReadSearchForm(dictionary_, dir_, refusal), nullptr);  // a folder
  bool read = true;
  // With the other dictionary the form is not used and that dictionary is converted, so the node
  // counts match its own conversion.
  EXPECT_EQ(LoadSearchGraph(other, path_, &read)->NodeCount(), SearchGraph(other).NodeCount());
  EXPECT_FALSE(read);
  // The form lies beside the dictionary under the same name, with the .mbs extension in place of
  // .mbd.
  EXPECT_EQ(SearchFormPath("/a/b/SOWPODS.mbd"), fs::path("/a/b/SOWPODS.mbs"));
}

}  // namespace
}  // namespace mobrix::test
