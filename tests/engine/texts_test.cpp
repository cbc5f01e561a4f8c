/*
 * Checks TextStore, which keeps identifier=text pairs for each language index, with French loaded
 * at 0 and English at 1 here. LoadText parses text already in memory. Load reads a file, reports
 * why it failed and leaves the earlier set untouched on failure. The tests cover comments, the \n
 * escape, case-sensitive identifiers, the missing-text fallback, code-page files, every kind of
 * line end, the shipped files, and Game::LoadLanguages carrying on with one language when the
 * other fails.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game_fixture.h"
#include "mobrix/engine/texts.h"

namespace mobrix {
namespace {

TEST(TextStore, ReadsIdentifiersPerLanguage) {
  TextStore s;
  // Lines starting with # are skipped, and a written backslash-n inside a text becomes a real line
  // break.
  s.LoadText(0, "# comment\r\nyes=Oui\r\ngameovermessage=La partie est terminée\\nFélicitations à\r\n");
  s.LoadText(1, "yes=Yes\n");
  EXPECT_EQ(s.Get(0, "yes"), "Oui");
  EXPECT_EQ(s.Get(1, "yes"), "Yes");
  EXPECT_EQ(s.Get(0, "gameovermessage"), "La partie est terminée\nFélicitations à");
  EXPECT_EQ(s.Get(0, "Yes"), "");  // identifiers are case-sensitive
  // Before this call an unknown identifier gave an empty string. Afterwards it gives the text that
  // was set.
  s.SetMissingText("??");
  EXPECT_EQ(s.Get(1, "nothere"), "??");
}

TEST(TextStore, ShippedFilesHaveTheSameIdentifiers) {
  TextStore s;
  ASSERT_TRUE(s.Load(0, std::string(MOBRIX_SOURCE_DIR) + "/data/languages/francais.lnf"));
  ASSERT_TRUE(s.Load(1, std::string(MOBRIX_SOURCE_DIR) + "/data/languages/english.lnf"));
  // Both directions are checked, so an identifier present in only one file fails.
  for (const auto& [id, text] : s.Set(0)) EXPECT_TRUE(s.Has(1, id)) << id << " missing in English";
  for (const auto& [id, text] : s.Set(1)) EXPECT_TRUE(s.Has(0, id)) << id << " missing in French";
}

class LanguageFileTest : public test::GameFixture {
 protected:
  // Binary mode writes the bytes exactly, so the line ends under test are not translated.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    std::filesystem::path p = root / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
};

TEST_F(LanguageFileTest, AFileThatIsNoLanguageFileIsReportedAndChangesNothing) {
  // A folder that carries the .lnf extension gives the "is a folder" case.
  std::filesystem::create_directories(root / "folder.lnf");
  const struct {
    std::filesystem::path file;
    const char* says;
  } cases[] = {
      {root / "missing.lnf", "does not exist"},
      {root / "folder.lnf", "is a folder"},
      {Write("picture.lnf", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), "is not a text file"},
      {Write("empty.lnf", ""), "holds no"},
      {Write("comments.lnf", "# nothing but\r\n# comments\r\n"), "holds no"},
  };
  for (const auto& c : cases) {
    TextStore s;
    // A text is loaded first so each case can prove that a failed Load keeps it.
    s.LoadText(0, "yes=Oui\n");
    std::string error;
    EXPECT_FALSE(s.Load(0, c.file, &error)) << c.file;
    // The error has to name the file's full path as well as the reason.
    EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(s.Set(0).size(), 1u) << c.file;
    EXPECT_EQ(s.Get(0, "yes"), "Oui");
  }
}

TEST_F(LanguageFileTest, ReadsAWindowsCodePageFileAsWellAsUtf8) {
  TextStore s;
  // The bytes are not valid UTF-8, so the whole file is read in the Windows code page and
  // converted to UTF-8 text.
  ASSERT_TRUE(s.Load(0, Write("latin.lnf", "yes=Oui\r\nend=La partie est termin\xE9\x65\r\nq=\x93l\x92\x9Cuvre\x94\r\n")));
  EXPECT_EQ(s.Get(0, "end"), "La partie est terminée");
  EXPECT_EQ(s.Get(0, "q"), "“l’œuvre”");
  ASSERT_TRUE(s.Load(1, Write("utf8.lnf", "end=terminée\r\n")));
  EXPECT_EQ(s.Get(1, "end"), "terminée");
}

// Bytes that only look like UTF-8 (an overlong form, a surrogate, a code
// beyond U+10FFFF) are read in the code page, not shown as broken marks.
TEST_F(LanguageFileTest, BytesThatAreNotSoundUtf8AreReadInTheCodePage) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"a=\xE0\x80\xAF\n", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},       // overlong '/'
      {"a=\xED\xA0\x80\n", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},       // a surrogate
      {"a=\xF4\x90\x80\x80\n", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    TextStore s;
    ASSERT_TRUE(s.Load(0, Write("odd.lnf", c.bytes))) << c.bytes;
    EXPECT_EQ(s.Get(0, "a"), c.text);
  }
}

// Whatever ends its lines, no line end stays inside an identifier or a text.
TEST_F(LanguageFileTest, LinesEndWithLfCrLfOrALoneCr) {
  // The last case mixes a lone CR after a comment, a CRLF, an empty line ended by a lone CR, and a
  // final line with no end.
  for (const char* bytes : {"a=1\nb=2\n", "a=1\r\nb=2\r\n", "a=1\rb=2\r", "# c\ra=1\r\n\rb=2"}) {
    TextStore s;
    ASSERT_TRUE(s.Load(0, Write("ends.lnf", bytes))) << bytes;
    EXPECT_EQ(s.Set(0).size(), 2u) << bytes;
    EXPECT_EQ(s.Get(0, "a"), "1") << bytes;
    EXPECT_EQ(s.Get(0, "b"), "2") << bytes;
  }
}

// Start-up goes on with the other language and says which file failed.
TEST_F(LanguageFileTest, TheGameNamesTheLanguageFileItCouldNotLoad) {
  // With both shipped files in place no error is reported.
  EXPECT_EQ(game->LoadLanguages(), "");
  std::filesystem::remove(root / "languages" / "francais.lnf");
  // Swapping the French file for a folder makes only that load fail.
  std::filesystem::create_directories(root / "languages" / "francais.lnf");
  // A fresh Game is needed because the fixture's game already holds both languages.
  Game fresh(view, random, time);
  fresh.settings.Path = root;
  const std::string error = fresh.LoadLanguages();
  EXPECT_NE(error.find((root / "languages" / "francais.lnf").string()), std::string::npos) << error;
  EXPECT_EQ(error.find("english.lnf"), std::string::npos) << error;
  // English still loaded although French failed.
  EXPECT_EQ(fresh.texts.Get(1, "yes"), "Yes");
}

TEST(TextStore, ShippedGameOverMessages) {
  TextStore s;
  ASSERT_TRUE(s.Load(0, std::string(MOBRIX_SOURCE_DIR) + "/data/languages/francais.lnf"));
  ASSERT_TRUE(s.Load(1, std::string(MOBRIX_SOURCE_DIR) + "/data/languages/english.lnf"));
  // The shipped files write the line break as the \n escape, which must come out as a real break.
  EXPECT_EQ(s.Get(0, "gameovermessage"), "La partie est terminée\nFélicitations à");
  EXPECT_EQ(s.Get(1, "gameovermessage"), "The game is over\nCongratulations to");
}

}  // namespace
}  // namespace mobrix
