// The dictionaries the build makes from the registry packages.
#include <gtest/gtest.h>

#include <filesystem>

#include "mobrix/dictionary/catalogue.h"

namespace mobrix {
namespace {

// One shipped dictionary to check: the folder and file name it is found under, words its graph
// must accept, and words it must reject.
struct ShippedCase {
  const char* folder;
  const char* name;
  std::vector<const char*> words;
  std::vector<const char*> nonWords;
};
// gtest calls this to print a parameter, so a failing case is named by folder/name instead of by
// the struct's raw bytes.
void PrintTo(const ShippedCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << c.folder << "/" << c.name;
}


class ShippedDictionary : public ::testing::TestWithParam<ShippedCase> {};

// When the build was configured without dictionaries the test skips at once; otherwise a missing
// file fails here with its path, before the constructor runs.
TEST_P(ShippedDictionary, HoldsItsWords) {
#if !MOBRIX_DICTIONARIES_BUILT
  GTEST_SKIP() << "configured with MOBRIX_BUILD_DICTIONARIES=OFF: the shipped dictionaries are not built";
#endif
  const ShippedCase& c = GetParam();
  const auto path = DictionaryPath(MOBRIX_SHARE_DIR, c.folder, c.name);
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " was not built";
  TScrabbleDictionary d(path);
  // A floor on the node count that holds whatever the word lists below contain, so a nearly empty
  // graph fails even if it happens to reject every non-word.
  EXPECT_GT(d.NodeCount(), 50000);
  for (const char* w : c.words) EXPECT_TRUE(d.Lookup(w)) << w;
  for (const char* w : c.nonWords) EXPECT_FALSE(d.Lookup(w)) << w;
  // The description file sits beside the dictionary and must hold both a "Licence: " and a "Words:
  // " field.
  const auto description = ReadDescription(DescriptionPath(MOBRIX_SHARE_DIR, c.folder, c.name));
  ASSERT_TRUE(description) << "no description beside " << path;
  EXPECT_NE(description->find("Licence: "), std::string::npos);
  EXPECT_NE(description->find("Words: "), std::string::npos);
}

// Instances are named by param.name, so names must be unique: both French cases share the folder
// but differ by name.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedDictionary,
    ::testing::Values(
        ShippedCase{"English",
                    "SOWPODS",
                    {"aa", "qi", "xu", "cwm", "zyzzyva", "quixotic", "jougs", "abandonments"},
                    {"a", "mangeassions", "xyzzy", "chevals", "Qi", "zyzzyvaz", "abcdefghijklmnop"}},
        ShippedCase{"Francais",
                    "Francais",
                    {"qi", "ete", "etre", "coeur", "oeuvre", "naive", "mangeassions", "abaissassent", "zythums",
                     "finissions", "bouillabaisses", "professeur", "monsieur", "messieurs", "docteures", "sandwich",
                     "clochepied"},
                    {"a", "chevals", "lavion", "adn", "bouledeneige", "jusqu", "km", "paris-", "mangeassionss",
                     "\xC3\xA9t\xC3\xA9",
                     // abbreviations, locution parts, foreign words, prefixes
                     "etc", "ibid", "cf", "janv", "sinh", "extremis", "stricto", "new", "big", "sativum", "sino",
                     "http"}},
        ShippedCase{"Francais",  // its own folder, whatever the language
                    "EnglishFrench",
                    {"zyzzyva", "mangeassions", "quixotic", "coeur"},
                    {"lavion", "xyzzy"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mobrix
