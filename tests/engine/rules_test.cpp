#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
  EXPECT_EQ(r.FileLetterValue, r.LetterValue);
  EXPECT_EQ(r.FileLengthBonus, r.LengthBonus);
  EXPECT_EQ(f.Kinds[0][0], Red);
  EXPECT_EQ(f.Kinds[7][7], Pink);
  EXPECT_EQ(f.Kinds[5][1], DarkBlue);  // (6, 2)
  EXPECT_EQ(f.Kinds[3][0], LightBlue); // (4, 1)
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
    EXPECT_EQ(FormatRuleSet(f.Rules, f.Kinds), original) << name;
  }
}

TEST(RuleSetFile, ReadingRulesIgnoreSeparatorsAndLetterCharacters) {
  std::string text = ReadFile(kConfigs / "francais.cfg");
  RuleSetFile f = ParseRuleSet(text, "f", RuleSet::Initial());
  // Replace separators, the letter of line 16 and the "BLANC=" prefix.
  std::string changed = text;
  changed[1] = ';';
  std::size_t a = changed.find("A=9,1");
  changed[a] = '?';
  std::size_t b = changed.find("BLANC=");
  changed.replace(b, 6, "JOKER:");
  RuleSetFile g = ParseRuleSet(changed, "g", RuleSet::Initial());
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
  for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));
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

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRuleSet,
    testing::Values(Malformed{"short file", 0, "", "40 lines"},
                    Malformed{"layout digit 5", 3, "0,0,5,0,0,0,0,0,0,0,0,0,0,0,0", "line 3"},
                    Malformed{"layout letter", 1, "x,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "line 1"},
                    Malformed{"count not a number", 17, "B=x,3", "line 17"},
                    Malformed{"missing value", 18, "C=2", "line 18"},
                    Malformed{"start column 0", 54, "0", "line 54"},
                    Malformed{"start row 16", 55, "16", "line 55"},
                    Malformed{"multiplier text", 44, "two", "line 44"}));

TEST(HighValueLetters, EqualValuesKeepAlphabetOrder) {
  std::array<std::uint8_t, 28> v{};
  for (int i = 0; i < 26; ++i) v[i] = 1;
  EXPECT_EQ(ComputeHighValueLetters(v), "abcde");
}

}  // namespace
}  // namespace mobrix
