/*
 * Tests that turn hunspell-style affix rules and dictionary lines into the flat, folded word lists
 * the game uses. Each case parses the rule text in kAff (or a small rule set of its own) with
 * ParseAffixRules, feeds dictionary lines to ExpandDictionary, and compares the result against an
 * exact, sorted list. The expected lists show which forms come out and which are dropped:
 * capitals, non-French letters, hyphens, apostrophes, forbidden or excluded words, and stems that
 * need an affix. The last tests check the text helpers underneath: folding accented letters, UTF-8
 * round trips, and matching affix conditions.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "mobrix/affix/expander.h"
#include "mobrix/affix/text.h"

namespace mobrix::affix {
namespace {

// Rules in the style of the French hunspell dictionary: two-character flags,
// morphological fields, elision prefixes.
const char* const kAff = R"(SET UTF-8
FLAG long
NEEDAFFIX ()
FORBIDDENWORD {}
KEEPCASE ||
CIRCUMFIX **
FULLSTRIP

# plural
SFX S. Y 2
SFX S. 0 0/L' [^sxz] is:sg
SFX S. 0 s [^sxz] is:pl

# feminine: the condition holds accented letters
SFX F. Y 2
SFX F. 0 e [éu]
SFX F. 0 es [éu]

# verbs: strip, conditions, a suffix whose continuation is another suffix
SFX Er Y 5
SFX Er er ons [^g]er
SFX Er er eons ger
SFX Er er eassions ger
SFX Er er able/S. [^g]er
SFX Er er eable/S. ger

# a virtual suffix: "iss" alone is no form, only with a second suffix
SFX Vi Y 1
SFX Vi 0 iss/()Fi .
SFX Fi Y 1
SFX Fi 0 ons .

PFX Re Y 1
PFX Re 0 re .

PFX De N 1
PFX De 0 dé .

# a prefix whose continuation brings a suffix the stem does not have
PFX Pc N 1
PFX Pc 0 anti/S. .

PFX L' Y 2
PFX L' 0 l' [aeiouéh]
PFX L' 0 l’ [aeiouéh]

PFX Ci Y 1
PFX Ci 0 ge/** .
SFX Cs Y 1
SFX Cs 0 t/** .

SFX Fs Y 1
SFX Fs va irai va
)";

// Puts a count line ahead of the dictionary lines, as a .dic file has, so cases can list only
// their entries.
std::vector<std::string> Expand(const std::string& dic, const char* aff = kAff, const ExpandOptions& options = {}) {
  std::istringstream affIn(aff);
  const AffixRules rules = ParseAffixRules(affIn);
  std::istringstream dicIn("99\n" + dic);
  return ExpandDictionary(dicIn, rules, options);
}

using Words = std::vector<std::string>;

struct ExpandCase {
  const char* name;
  const char* dic;
  Words words;
};
// Names a parameterised case by its name field in test output.
void PrintTo(const ExpandCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << c.name;
}


class AffixExpansion : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(AffixExpansion, GivesEveryFormAndNoOther) { EXPECT_EQ(Expand(GetParam().dic), GetParam().words); }

// Expected lists come out sorted and folded. In Plural, the first S. rule adds nothing and carries
// L', which needs a vowel or h at the start, so chat gains only chats. NeedAffixStem keeps bouille
// only because that empty S. suffix makes it again as an affixed form; virtuel has no affix, so it
// gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AffixExpansion,
    ::testing::Values(
        ExpandCase{"Plural", "chat/S. po:nom\n", Words{"chat", "chats"}},
        ExpandCase{"ConditionFails", "nez/S. po:nom\n", Words{"nez"}},
        ExpandCase{"NeedAffixStem", "bouille/S.() po:nom\nvirtuel/() po:nom\n", Words{"bouille", "bouilles"}},
        ExpandCase{"AccentedCondition", "osé/F.\nnu/F.\nvert/F.\n", Words{"nu", "nue", "nues", "ose", "osee", "osees", "vert"}},
        ExpandCase{"StripAndTwofold", "manger/Er\n",
                   Words{"mangeable", "mangeables", "mangeassions", "mangeons", "manger"}},
        ExpandCase{"OtherCondition", "aimer/Er\n", Words{"aimable", "aimables", "aimer", "aimons"}},
        ExpandCase{"CrossProduct", "lire/ReS.\n", Words{"lire", "lires", "relire", "relires"}},
        ExpandCase{"NoCrossProduct", "faire/DeS.\n", Words{"defaire", "faire", "faires"}},
        ExpandCase{"PrefixContinuation", "gel/Pc\n", Words{"antigel", "antigels", "gel"}},
        ExpandCase{"VirtualSuffix", "fin/Vi\n", Words{"fin", "finissons"}},
        ExpandCase{"Circumfix", "sag/CiCs\n", Words{"gesagt", "sag"}},
        ExpandCase{"FullStrip", "va/Fs\n", Words{"irai", "va"}},
        ExpandCase{"Elisions", "avion/S.L'\n", Words{"avion", "avions"}},
        ExpandCase{"Forbidden", "chat/S.\nchats/{}\n", Words{"chat"}},
        ExpandCase{"SkippedStems",
                   "Paris/L' po:npr\nparis/S. po:npr\nAlice po:prn\nkm/||\nDr/S. po:titr\nfr/|| po:sfx\n"
                   "sino po:pfx\nhttp/S. po:pfx\n",
                   Words{}},
        // Titles are words; only their abbreviations, with capitals, are not.
        ExpandCase{"Titles", "professeur/S. po:nom po:titr\nmessieurs po:titr\nMme po:titr\n",
                   Words{"messieurs", "professeur", "professeurs"}},
        ExpandCase{"Folding", "cœur/S.\nnaïf\nété\nÇa\nweek-end/S.\nADN\naujourd'hui\ncañon\n",
                   Words{"coeur", "coeurs", "ete", "naif"}},
        ExpandCase{"Lengths", "a\nanticonstitutionnellement\nabcdefghijklmno\n", Words{"abcdefghijklmno"}},
        ExpandCase{"SlashInWord", "ab\\/cd\nwin/S.\tpo:nom\n", Words{"win", "wins"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AffixExpansion, ExcludedWordsAreLeftOutWhateverStemMakesThem) {
  ExpandOptions options;
  options.excludedWords = {"news", "etc", "ibid", "absent"};
  std::istringstream affIn(kAff);
  const AffixRules rules = ParseAffixRules(affIn);
  std::istringstream dicIn("4\nnew/S. po:adj\nnews po:nom\netc po:loc.adv\nibid po:adv\nchat/S.\n");
  ExpandCounts counts;
  EXPECT_EQ(ExpandDictionary(dicIn, rules, options, &counts), (Words{"chat", "chats", "new"}));
  // Counts only words that were actually produced and then excluded, so an excluded word that no
  // stem makes is not counted.
  EXPECT_EQ(counts.excluded, 3u);  // news, etc, ibid; "absent" was not there
}

TEST(AffixExpansion, WithoutFullStripAStemIsNeverStrippedWhole) {
  // Without FULLSTRIP, the stem va equal to the strip is left alone, but lava strips to la and
  // gains irai.
  const std::string aff = "SET UTF-8\nSFX F Y 1\nSFX F va irai va\n";
  EXPECT_EQ(Expand("va/F\nlava/F\n", aff.c_str()), (Words{"lairai", "lava", "va"}));
}

TEST(AffixExpansion, NumericFlagsAndAliases) {
  // AF lines are numbered from 1, so flag 1 on lire stands for the alias 10,20: the re prefix and
  // the s suffix, and their cross product.
  const char* aff = "FLAG num\nAF 1\nAF 10,20\nPFX 10 Y 1\nPFX 10 0 re .\nSFX 20 Y 1\nSFX 20 0 s .\n";
  EXPECT_EQ(Expand("lire/1\n", aff), (Words{"lire", "lires", "relire", "relires"}));
}

TEST(AffixRulesFile, RefusesAnotherEncoding) {
  std::istringstream in("SET ISO8859-1\n");
  EXPECT_THROW(ParseAffixRules(in), AffixFileError);
}

TEST(AffixText, FoldsFrenchLettersOnly) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"àâäéèêëîïôöùûüÿçœæ", "aaaeeeeiioouuuycoeae"},
      {"mangeassions", "mangeassions"},
      {"Été", std::nullopt},
      {"week-end", std::nullopt},
      {"l'avion", std::nullopt},
      {"a1", std::nullopt},
      {"cañon", std::nullopt},
      {"\xFF", std::nullopt},  // not UTF-8
  };
  // FoldToLetters gives nullopt for anything that is not entirely lowercase French letters.
  for (const auto& [text, folded] : cases) EXPECT_EQ(FoldToLetters(DecodeUtf8(text)), folded) << text;
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("œuvre ∑ 😀")), "œuvre ∑ 😀");
}

TEST(AffixText, Conditions) {
  const Condition c = Condition::Parse(U"[^g]er");
  EXPECT_TRUE(c.MatchesEnd(U"aimer"));
  EXPECT_FALSE(c.MatchesEnd(U"manger"));
  // A word shorter than the condition's three positions cannot match it.
  EXPECT_FALSE(c.MatchesEnd(U"er"));  // shorter than the condition
  EXPECT_TRUE(Condition::Parse(U"[aé].").MatchesStart(U"ét"));
  EXPECT_TRUE(Condition::Parse(U".").MatchesEnd(U""));
}

}  // namespace
}  // namespace mobrix::affix
