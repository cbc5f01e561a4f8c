/*
 * Reads, writes and refuses rule-set files. ParseRuleSet turns a configuration text into a RuleSet
 * plus a square layout (Kinds), starting from a given RuleSet; ReadRuleSetFile does the same from
 * a path, and FormatRuleSet writes both back. A bad text throws RuleSetError, whose message names
 * the file and the line. Most tests edit the shipped francais.cfg or english.cfg in memory, with
 * CRLF line ends, and parse the result; the last tests check tile conservation for blanks on the
 * board and the choice of high-value letters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_fixture.h"
#include "mobrix/engine/rules.h"

namespace mobrix {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

const std::filesystem::path kConfigs = std::filesystem::path(MOBRIX_SOURCE_DIR) / "data" / "configs";

TEST(RuleSetFile, ReadsTheShippedFrenchFile) {
  RuleSetFile f = ReadRuleSetFile(kConfigs / "francais.cfg", RuleSet::Initial());
  const RuleSet& r = f.Rules;
  int total = 0;
  for (auto c : r.LetterCount) total += c;
  EXPECT_EQ(total, 102);
  EXPECT_EQ(r.LetterCount[4], 15);  // E=15 read whole
  EXPECT_EQ(r.LetterValue[10], 10);  // K=1,10 read whole
  EXPECT_EQ(r.LetterCount[26], 2);
  EXPECT_EQ(r.LetterValue[26], 0);
  EXPECT_EQ(r.PremiumMultiplier, (std::array<std::uint8_t, 4>{2, 2, 3, 3}));
  EXPECT_EQ(r.LengthBonus, (std::array<std::int32_t, 7>{0, 0, 0, 0, 0, 0, 50}));
  EXPECT_EQ(r.StartColumn, 8);
  EXPECT_EQ(r.StartRow, 8);
  // With no edits, the file values and the values in play are the same arrays.
  EXPECT_EQ(r.FileLetterValue, r.LetterValue);
  EXPECT_EQ(r.FileLengthBonus, r.LengthBonus);
  // Kinds is indexed [column - 1][row - 1].
  EXPECT_EQ(f.Kinds[0][0], Red);
  EXPECT_EQ(f.Kinds[7][7], Pink);
  EXPECT_EQ(f.Kinds[5][1], DarkBlue);  // (6, 2)
  EXPECT_EQ(f.Kinds[3][0], LightBlue); // (4, 1)
  // The five highest-valued letters, in alphabet order.
  EXPECT_EQ(ComputeHighValueLetters(r.LetterValue), "kwxyz");
}

TEST(RuleSetFile, ReadsTheShippedEnglishFile) {
  RuleSet r = ReadRuleSetFile(kConfigs / "english.cfg", RuleSet::Initial()).Rules;
  int total = 0;
  for (auto c : r.LetterCount) total += c;
  EXPECT_EQ(total, 100);
  EXPECT_EQ(r.LetterValue['q' - 'a'], 10);
  EXPECT_EQ(r.LetterValue['z' - 'a'], 10);
  EXPECT_EQ(r.LetterCount['e' - 'a'], 12);
}

TEST(RuleSetFile, WritingReproducesTheShippedFilesByteForByte) {
  for (const char* name : {"francais.cfg", "english.cfg"}) {
    std::string original = ReadFile(kConfigs / name);
    RuleSetFile f = ParseRuleSet(original, name, RuleSet::Initial());
    // The round trip keeps every byte, CRLF line ends included.
    EXPECT_EQ(FormatRuleSet(f.Rules, f.Kinds), original) << name;
  }
}

TEST(RuleSetFile, ReadingRulesIgnoreSeparatorsAndLetterCharacters) {
  std::string text = ReadFile(kConfigs / "francais.cfg");
  RuleSetFile f = ParseRuleSet(text, "f", RuleSet::Initial());
  // Replace separators, the letter of line 16 and the "BLANC=" prefix.
  std::string changed = text;
  // Index 1 is the comma after the first layout digit.
  changed[1] = ';';
  std::size_t a = changed.find("A=9,1");
  changed[a] = '?';
  std::size_t b = changed.find("BLANC=");
  changed.replace(b, 6, "JOKER:");
  RuleSetFile g = ParseRuleSet(changed, "g", RuleSet::Initial());
  // Values are read by position, so the changed characters leave rules and layout equal.
  EXPECT_EQ(g.Rules, f.Rules);
  EXPECT_EQ(g.Kinds, f.Kinds);
}

TEST(RuleSetFile, AWallAndAnEmptyBlankLine) {
  std::string text = ReadFile(kConfigs / "english.cfg");
  text[2] = '9';  // (2, 1)
  std::size_t b = text.find("BLANC=2");
  text.replace(b, 7, "BLANC=0");
  RuleSetFile f = ParseRuleSet(text, "w", RuleSet::Initial());
  EXPECT_EQ(f.Kinds[1][0], Wall);
  // A bag with no blanks is allowed.
  EXPECT_EQ(f.Rules.LetterCount[26], 0);
}

struct Malformed {
  const char* what;
  int line;             // 1-based line to replace, 0 to truncate
  const char* content;  // the new line
  const char* message;  // part of the error
};

class MalformedRuleSet : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedRuleSet, IsRefusedNamingFileAndLine) {
  const Malformed& m = GetParam();
  std::string text = ReadFile(kConfigs / "francais.cfg");
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Drops the last character of each line, the CR of its CRLF; the join below puts it back.
  for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));
  // Forty lines are kept, short of the 55 the file has.
  if (m.line == 0) lines.resize(40);
  else lines[m.line - 1] = m.content;
  std::string joined;
  for (auto& l : lines) joined += l + "\r\n";
  try {
    ParseRuleSet(joined, "bad.cfg", RuleSet::Initial());
    FAIL() << m.what << " was accepted";
  } catch (const RuleSetError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.cfg"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find(m.message), std::string::npos) << e.what();
  }
}

// The ranges behind these cases: counts and values up to 100, bonuses from -1000 to 1000, letter
// multipliers up to 10 and word multipliers up to 5, while a start column of 0 or a row of 16
// falls outside the board.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRuleSet,
    testing::Values(Malformed{"short file", 0, "", "40 lines"},
                    Malformed{"layout digit 5", 3, "0,0,5,0,0,0,0,0,0,0,0,0,0,0,0", "line 3"},
                    Malformed{"layout letter", 1, "x,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "line 1"},
                    Malformed{"count not a number", 17, "B=x,3", "line 17"},
                    Malformed{"missing value", 18, "C=2", "line 18"},
                    Malformed{"start column 0", 54, "0", "line 54"},
                    Malformed{"start row 16", 55, "16", "line 55"},
                    Malformed{"multiplier text", 44, "two", "line 44"},
                    Malformed{"bonus at the 32-bit limit", 53, "2147483647", "line 53: bonus 2147483647 is outside"},
                    Malformed{"bonus beyond 32 bits", 52, "99999999999", "line 52: bonus 99999999999 is outside"},
                    Malformed{"large negative bonus", 47, "-1001", "line 47: bonus -1001 is outside"},
                    Malformed{"count of 101", 20, "E=101,1", "line 20: count 101 is outside"},
                    Malformed{"value of 101", 26, "K=1,101", "line 26: value 101 is outside"},
                    Malformed{"101 blanks", 42, "BLANC=101", "line 42: count 101"},
                    Malformed{"word multiplier 6", 46, "6", "line 46: word multiplier 6"},
                    Malformed{"letter multiplier 11", 45, "11", "line 45: letter multiplier 11"},
                    Malformed{"a letter in the bag worth 0", 34, "S=4,0", "line 34: the letter S is worth 0"},
                    Malformed{"a wall on the start square", 8, "4,0,0,1,0,0,0,9,0,0,0,1,0,0,4",
                              "line 8: the start square (column 8) is a wall"}));

// The largest values of every range are playable, and so is a letter worth
// 0 of which the bag holds none.
TEST(RuleSetFile, AcceptsTheEndsOfEveryRange) {
  std::string text = ReadFile(kConfigs / "francais.cfg");
  const std::pair<const char*, const char*> edits[] = {
      {"E=15,1", "E=100,100"}, {"W=1,10", "W=0,0"}, {"\r\n2\r\n2\r\n3\r\n3\r\n", "\r\n10\r\n5\r\n10\r\n5\r\n"},
      {"\r\n50\r\n", "\r\n1000\r\n"}, {"\r\n0\r\n0\r\n", "\r\n-1000\r\n0\r\n"}};
  for (const auto& [from, to] : edits) {
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, std::string(from).size(), to);
  }
  RuleSet r = ParseRuleSet(text, "edge.cfg", RuleSet::Initial()).Rules;
  EXPECT_EQ(r.LetterCount[4], 100);
  EXPECT_EQ(r.LetterValue[4], 100);
  // W with no tiles may be worth 0, unlike S in the malformed cases.
  EXPECT_EQ(r.LetterCount['w' - 'a'], 0);
  EXPECT_EQ(r.PremiumMultiplier, (std::array<std::uint8_t, 4>{10, 5, 10, 5}));
  EXPECT_EQ(r.LengthBonus[6], 1000);
  EXPECT_EQ(r.LengthBonus[0], -1000);
}

TEST(RuleSetFile, RefusesABagWithoutTiles) {
  std::string text = ReadFile(kConfigs / "english.cfg");
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));
  // Every letter line keeps its letter and equals sign and gets count 0, value 1; index 41 is the
  // blanks line.
  for (int n = 16; n <= 41; ++n) lines[n - 1] = lines[n - 1].substr(0, 2) + "0,1";
  lines[41] = "BLANC=0";
  std::string joined;
  for (auto& l : lines) joined += l + "\r\n";
  EXPECT_THROW(ParseRuleSet(joined, "empty.cfg", RuleSet::Initial()), RuleSetError);
}

// A short layout line leaves its other squares as they were: a wall already
// on the start square is refused as well.
TEST(RuleSetFile, AShortLineOverAWallOnTheStartSquareIsRefused) {
  std::string text = ReadFile(kConfigs / "francais.cfg");
  std::size_t row8 = 0;
  for (int i = 0; i < 7; ++i) row8 = text.find("\r\n", row8) + 2;
  text.replace(row8, text.find("\r\n", row8) - row8, "4,0,0");
  // The fourth argument is the layout the short line is read over.
  SquareLayout kinds{};
  EXPECT_NO_THROW(ParseRuleSet(text, "short.cfg", RuleSet::Initial(), kinds));
  // Square (8, 8), left alone by the short line, is now a wall.
  kinds[7][7] = Wall;
  try {
    ParseRuleSet(text, "short.cfg", RuleSet::Initial(), kinds);
    FAIL() << "accepted";
  } catch (const RuleSetError& e) {
    EXPECT_NE(std::string(e.what()).find("line 8: the start square"), std::string::npos) << e.what();
  }
}

TEST(RuleSetFile, ADirectoryIsNotAConfigurationFile) {
  try {
    ReadRuleSetFile(kConfigs, RuleSet::Initial());
    FAIL() << "accepted";
  } catch (const RuleSetError& e) {
    EXPECT_NE(std::string(e.what()).find("is a directory"), std::string::npos) << e.what();
  }
}

// A tile on the board carries no tile code: a tile worth 0 is a blank,
// which holds because a letter in the bag is worth at least 1 point.
class BlankOnTheBoardTest : public test::GameFixture {};

// The rack is emptied, so the rules' counts must be matched by the bag and the one tile on (8, 8),
// which holds a w worth the case's cellValue.
TEST_F(BlankOnTheBoardTest, ATileWorthNothingIsCountedAsABlank) {
  const struct {
    const char* what;
    // e.g. the second case: one W in the rules, still in the bag, and one blank shown as w on the
    // board, worth 0.
    int wCount, wValue, cellValue, blanks, wInBag;
  } cases[] = {
      {"a W laid", 1, 4, 4, 0, 0},
      {"a blank as W, the W in the bag", 1, 4, 0, 1, 1},
      {"a blank as W where the bag has no W worth 0", 0, 0, 0, 1, 0},
  };
  const int w = 'w' - 'a';
  for (const auto& c : cases) {
    game->rules.LetterCount.fill(0);
    game->rules.LetterCount[w] = static_cast<std::uint8_t>(c.wCount);
    game->rules.LetterCount[kBlankCode] = static_cast<std::uint8_t>(c.blanks);
    game->rules.LetterValue[w] = static_cast<std::uint8_t>(c.wValue);
    game->bag.clear();
    for (int i = 0; i < c.wInBag; ++i) game->bag.push_back({static_cast<std::uint8_t>(w), i});
    for (int i = 1; i <= 7; ++i) game->tiles[i].EmptySlot = true;
    game->board.At(8, 8) = {1, Pink, 'w', c.cellValue, 1};
    EXPECT_EQ(game->CheckTileConservation(), "") << c.what;
  }
}

TEST(HighValueLetters, EqualValuesKeepAlphabetOrder) {
  std::array<std::uint8_t, 28> v{};
  // All values are equal, so the first five letters are taken.
  for (int i = 0; i < 26; ++i) v[i] = 1;
  EXPECT_EQ(ComputeHighValueLetters(v), "abcde");
}

}  // namespace
}  // namespace mobrix
