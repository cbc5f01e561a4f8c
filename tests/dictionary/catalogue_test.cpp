/*
 * Checks the dictionary catalogue: the names each language index offers, how a language folder and
 * a name map to dictionary and description paths here and on the host, and which host paths sent
 * by a client resolve inside the Dictionaries folder. The load tests build a scratch installation
 * in CatalogueLoad::SetUp and then call LoadDictionaries, LoadValidationDictionary and
 * LoadClientDictionaries against it. They check that an unusable chosen file gives way to the
 * language default, with its reason kept in failure. A missing or broken default instead throws to
 * the caller.
 */
#include "mobrix/dictionary/catalogue.h"

#include <gtest/gtest.h>

#include "graph_files.h"
#include "mobrix/dictionary/graph_builder.h"

namespace mobrix {
namespace {

// Index 0 gives the French names and index 1 the English ones, and EnglishFrench closes both
// lists.
TEST(Catalogue, NamesPerLanguage) {
  EXPECT_EQ(std::vector<std::string_view>(CatalogueNames(0).begin(), CatalogueNames(0).end()),
            (std::vector<std::string_view>{"Francais", "EnglishFrench"}));
  EXPECT_EQ(std::vector<std::string_view>(CatalogueNames(1).begin(), CatalogueNames(1).end()),
            (std::vector<std::string_view>{"OSPD", "Twl98", "SOWPODS", "ENABLE", "EnglishFrench"}));
  // The index is the position in that language's list, so a name absent from the list gives -1.
  EXPECT_EQ(CatalogueIndex(1, "SOWPODS"), 2);
  EXPECT_EQ(CatalogueIndex(0, "SOWPODS"), -1);
}

TEST(Catalogue, Paths) {
  const std::filesystem::path root = "/opt/mobrix";
  EXPECT_EQ(DictionaryPath(root, "English", "SOWPODS"), root / "Dictionaries/English/SOWPODS.mbd");
  EXPECT_EQ(DescriptionPath(root, "Francais", "Francais"), root / "Dictionaries/Francais/Francais.nfo");
  // The one name with a folder of its own, whatever the language.
  for (const char* folder : {"English", "Francais"}) {
    EXPECT_EQ(DictionaryPath(root, folder, "EnglishFrench"), root / "Dictionaries/EnglishFrench/EnglishFrench.mbd");
    EXPECT_EQ(DescriptionPath(root, folder, "EnglishFrench"), root / "Dictionaries/EnglishFrench/EnglishFrench.nfo");
  }
  // Host paths are relative and use backslashes, and the same folder rule holds: EnglishFrench
  // goes to its own folder even when asked for from Francais.
  EXPECT_EQ(HostDictionaryPath("English", "SOWPODS"), "English\\SOWPODS.mbd");
  EXPECT_EQ(HostDictionaryPath("Francais", "EnglishFrench"), "EnglishFrench\\EnglishFrench.mbd");
}

TEST(Catalogue, ClientPathStaysInTheDictionariesFolder) {
  const std::filesystem::path root = "/opt/mobrix";
  const auto expected = root / "Dictionaries/English/SOWPODS.mbd";
  // Forward slashes and one leading backslash are accepted and map to the same file.
  for (const char* ok : {"English\\SOWPODS.mbd", "English/SOWPODS.mbd", "\\English\\SOWPODS.mbd"})
    EXPECT_EQ(ClientDictionaryPath(root, ok), expected) << ok;
  // Refused: any ".." part, a name without a folder, more than one folder level, an empty name, a
  // doubled separator, another extension, a drive letter and the empty string.
  for (const char* refused : {"..\\..\\etc\\passwd.mbd", "English\\..\\x.mbd", "SOWPODS.mbd", "English\\SOWPODS.txt",
                              "English\\.mbd", "English\\\\SOWPODS.mbd", "a\\b\\c.mbd", "C:\\x.mbd", ""})
    EXPECT_EQ(ClientDictionaryPath(root, refused), std::nullopt) << refused;
}

// An installation folder with a French dictionary, malformed and unusable
// ones beside it, and the EnglishFrench one.
class CatalogueLoad : public testing::ScratchDir {
 protected:
  // Broken has 30 entries that all point at entry 40, past the end of the table. Empty, Three and
  // Odd fail the size checks, since Odd's 1001 bytes are not a multiple of 4. Cut is a sound graph
  // with its tail removed.
  void SetUp() override {
    ScratchDir::SetUp();
    WriteGraph("Dictionaries/Francais/Francais.mbd", BuildWordGraph({"mer", "mers"}));
    WriteBytes("Dictionaries/Francais/Francais.nfo", {'F', 'r', '\n'});
    WriteGraph("Dictionaries/Francais/Broken.mbd", std::vector<std::uint32_t>(30, testing::Node('a', true, false, 40)));
    WriteBytes("Dictionaries/Francais/Empty.mbd", {});
    WriteBytes("Dictionaries/Francais/Three.mbd", {0, 1, 2});
    WriteBytes("Dictionaries/Francais/Odd.mbd", std::vector<std::uint8_t>(1001, 0));
    std::vector<std::uint8_t> cut = TScrabbleDictionary::Encode(BuildWordGraph({"sel", "sels", "mer", "mers"}));
    // Dropping 8 bytes removes two whole entries, so the size check passes and the refusal must
    // come from the graph itself.
    cut.resize(cut.size() - 8);
    WriteBytes("Dictionaries/Francais/Cut.mbd", cut);
    WriteGraph("Dictionaries/EnglishFrench/EnglishFrench.mbd", BuildWordGraph({"sea", "mer"}));
  }
};

struct FallbackCase {
  const char* chosen;
  // A substring looked for in LoadedDictionaries::failure, not the whole message.
  const char* failure;  // a part of the reason
};
// Names each instance by its chosen dictionary only.
void PrintTo(const FallbackCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << "chosen \"" << c.chosen << "\"";
}


class CatalogueFallback : public CatalogueLoad, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(CatalogueFallback, LoadsTheLanguageDefault) {
  // The arguments are the folder, the chosen name and then the language default, here the
  // installed Francais.
  LoadedDictionaries d = LoadDictionaries(dir_, "Francais", GetParam().chosen, "Francais");
  EXPECT_EQ(d.name, "Francais");
  EXPECT_TRUE(d.fellBack);
  EXPECT_NE(d.failure.find(GetParam().failure), std::string::npos) << d.failure;
  // A fallback still fills both dictionaries from the default.
  ASSERT_TRUE(d.validation && d.computer);
  EXPECT_TRUE(d.validation->Lookup("mers"));
  EXPECT_TRUE(d.computer->Lookup("mers"));
}

// A path-like name or an empty name is reported like a missing file, as "Could not open".
INSTANTIATE_TEST_SUITE_P(Cases, CatalogueFallback,
                         ::testing::Values(FallbackCase{"Gone", "Could not open"},        // no longer on disk
                                           FallbackCase{"Broken", "Broken.mbd"},        // malformed
                                           FallbackCase{"Empty", "Empty.mbd: the file is empty"},
                                           FallbackCase{"Three", "Three.mbd: 3 bytes is not a whole number"},
                                           FallbackCase{"Odd", "Odd.mbd: 1001 bytes is not a whole number"},
                                           FallbackCase{"Cut", "Cut.mbd: entry"},  // cut short
                                           FallbackCase{"../Francais/Francais", "Could not open"},  // not a name
                                           FallbackCase{"", "Could not open"}));

// The preferences offer the catalogue names whose file is installed, in the
// catalogue's order; a description alone does not make a name available.
TEST_F(CatalogueLoad, OffersOnlyTheInstalledNames) {
  WriteGraph("Dictionaries/English/ENABLE.mbd", BuildWordGraph({"sea"}));
  WriteGraph("Dictionaries/English/SOWPODS.mbd", BuildWordGraph({"sea"}));
  WriteBytes("Dictionaries/English/OSPD.nfo", {'O', '\n'});
  WriteGraph("Dictionaries/English/Extra.mbd", BuildWordGraph({"sea"}));  // not a catalogue name
  // SOWPODS comes before ENABLE, in catalogue order rather than write order. OSPD has only a
  // description, Extra is not a catalogue name, and EnglishFrench is found in its shared folder.
  EXPECT_EQ(InstalledNames(dir_, 1, "English"), (std::vector<std::string>{"SOWPODS", "ENABLE", "EnglishFrench"}));
  EXPECT_EQ(InstalledNames(dir_, 0, "Francais"), (std::vector<std::string>{"Francais", "EnglishFrench"}));
  std::filesystem::remove_all(dir_ / "Dictionaries/EnglishFrench");
  EXPECT_EQ(InstalledNames(dir_, 0, "Francais"), (std::vector<std::string>{"Francais"}));
  // A folder with nothing installed gives an empty list, though EnglishFrench is still a catalogue
  // name for index 1.
  EXPECT_TRUE(InstalledNames(dir_, 1, "Nowhere").empty());
}

TEST_F(CatalogueLoad, LoadsTheChosenDictionaryTwice) {
  // The SOWPODS default is not installed, but the chosen file loads, so the default is never
  // opened.
  LoadedDictionaries d = LoadDictionaries(dir_, "English", "EnglishFrench", "SOWPODS");
  EXPECT_EQ(d.name, "EnglishFrench");
  EXPECT_FALSE(d.fellBack);
  ASSERT_TRUE(d.validation && d.computer);
  // Two separate objects, so a lookup on one leaves the other's PrefixFound and WordLength
  // untouched.
  EXPECT_NE(d.validation.get(), d.computer.get());
  EXPECT_TRUE(d.validation->Lookup("sea"));
  EXPECT_TRUE(d.computer->Lookup("sea"));
}

TEST_F(CatalogueLoad, MissingDefaultReachesTheCaller) {
  // When the chosen file fails and the default fails too, the default's error is thrown instead of
  // being recorded in failure.
  EXPECT_THROW(LoadDictionaries(dir_, "English", "Gone", "SOWPODS"), EFileNotFound);
  EXPECT_THROW(LoadDictionaries(dir_, "English", "SOWPODS", "SOWPODS"), EFileNotFound);
  // A malformed default throws EDictionaryError, not EFileNotFound.
  EXPECT_THROW(LoadDictionaries(dir_, "Francais", "Broken", "Broken"), EDictionaryError);
}

TEST_F(CatalogueLoad, PreferencesReplaceOnlyTheValidationDictionary) {
  // Only the validation dictionary is loaded, and computer stays empty.
  LoadedDictionaries chosen = LoadValidationDictionary(dir_, "Francais", "EnglishFrench", "Francais");
  EXPECT_EQ(chosen.name, "EnglishFrench");
  EXPECT_TRUE(chosen.validation && chosen.validation->Lookup("sea"));
  EXPECT_FALSE(chosen.computer);
  LoadedDictionaries fallback = LoadValidationDictionary(dir_, "Francais", "Gone", "Francais");
  EXPECT_TRUE(fallback.fellBack);
  EXPECT_EQ(fallback.name, "Francais");
}

TEST_F(CatalogueLoad, ClientLoadsTheHostsFile) {
  // The host path is backslashed and relative to Dictionaries, and fileName keeps only its last
  // part.
  ClientDictionaries d = LoadClientDictionaries(dir_, "Francais\\Francais.mbd");
  EXPECT_EQ(d.fileName, "Francais.mbd");
  ASSERT_TRUE(d.validation && d.computer);
  EXPECT_TRUE(d.computer->Lookup("mer"));
  EXPECT_THROW(LoadClientDictionaries(dir_, "Francais\\Gone.mbd"), EFileNotFound);
  // A path that ClientDictionaryPath refuses surfaces as EFileNotFound, the same as a missing
  // file.
  EXPECT_THROW(LoadClientDictionaries(dir_, "..\\Dictionaries\\Francais\\Francais.mbd"), EFileNotFound);
}

TEST_F(CatalogueLoad, Descriptions) {
  // The description comes back byte for byte, newline included, and nullopt when no description
  // file exists.
  EXPECT_EQ(ReadDescription(DescriptionPath(dir_, "Francais", "Francais")), "Fr\n");
  EXPECT_EQ(ReadDescription(DescriptionPath(dir_, "Francais", "Gone")), std::nullopt);
}

}  // namespace
}  // namespace mobrix
