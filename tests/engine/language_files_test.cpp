// The shipped language files, read line by line as they are written: both
// languages name the same identifiers, each once, and every identifier the
// game's code asks for is there. The store keeps the last of two lines with
// one identifier and answers an unknown one with an empty text, so neither
// fault would show at run time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mobrix/engine/texts.h"

namespace mobrix {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = MOBRIX_SOURCE_DIR;

struct LanguageFile {
  std::string name;
  int language;
  std::vector<std::pair<std::string, std::string>> lines;  // identifier, text as written
  std::vector<std::string> malformed;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

LanguageFile Read(const std::string& name, int language) {
  LanguageFile file{name, language, {}, {}};
  std::istringstream in(ReadAll(kSourceDir / "data" / "languages" / name));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == line.size()) file.malformed.push_back(line);
    else file.lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return file;
}

std::vector<LanguageFile> ShippedFiles() { return {Read("francais.lnf", 0), Read("english.lnf", 1)}; }

std::set<std::string> Identifiers(const LanguageFile& file) {
  std::set<std::string> ids;
  for (const auto& [id, text] : file.lines) ids.insert(id);
  return ids;
}

// Every identifier written as a literal in a text request of the game's
// code: `Text("id")`, `T("id")`, and the ids of a choice inside one, as in
// `Text(on ? "yes" : "no")`.
std::map<std::string, std::string> IdentifiersAskedByCode() {
  static const std::regex request(R"(\b(?:Text|T)\(([^()]*)\))");
  static const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_]*)")re");
  std::map<std::string, std::string> asked;  // identifier -> a file that asks for it
  for (const char* folder : {"src", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string code = ReadAll(entry.path());
      for (std::sregex_iterator r(code.begin(), code.end(), request), end; r != end; ++r) {
        const std::string args = (*r)[1];
        for (std::sregex_iterator l(args.begin(), args.end(), literal); l != end; ++l)
          asked.emplace((*l)[1], fs::relative(entry.path(), kSourceDir).string());
      }
    }
  }
  return asked;
}

TEST(LanguageFiles, EveryLineIsAnIdentifierWithItsTextAndNoIdentifierComesTwice) {
  for (const LanguageFile& file : ShippedFiles()) {
    EXPECT_TRUE(file.malformed.empty()) << file.name << ": " << testing::PrintToString(file.malformed);
    std::map<std::string, int> seen;
    for (const auto& [id, text] : file.lines) ++seen[id];
    for (const auto& [id, count] : seen)
      EXPECT_EQ(count, 1) << file.name << " defines " << id << " " << count << " times";
  }
}

TEST(LanguageFiles, BothLanguagesDefineTheSameIdentifiers) {
  const std::vector<LanguageFile> files = ShippedFiles();
  const std::set<std::string> french = Identifiers(files[0]), english = Identifiers(files[1]);
  for (const std::string& id : french) EXPECT_TRUE(english.count(id)) << id << " has no English text";
  for (const std::string& id : english) EXPECT_TRUE(french.count(id)) << id << " has no French text";
}

TEST(LanguageFiles, EveryIdentifierTheCodeAsksForIsInBothLanguages) {
  const std::map<std::string, std::string> asked = IdentifiersAskedByCode();
  // The scan itself must see the code's requests, or this test proves nothing.
  ASSERT_GT(asked.size(), 80u);
  ASSERT_TRUE(asked.count("gameovermessage"));
  for (const LanguageFile& file : ShippedFiles()) {
    const std::set<std::string> ids = Identifiers(file);
    for (const auto& [id, where] : asked)
      EXPECT_TRUE(ids.count(id)) << file.name << " lacks " << id << ", asked in " << where;
  }
}

// A single byte that is not UTF-8 makes the store read the whole file in the
// Windows code page, and every accent of the language turns into two signs.
TEST(LanguageFiles, TheStoreReadsEveryTextAsWritten) {
  for (const LanguageFile& file : ShippedFiles()) {
    TextStore store;
    std::string error;
    ASSERT_TRUE(store.Load(file.language, kSourceDir / "data" / "languages" / file.name, &error)) << error;
    for (const auto& [id, written] : file.lines) {
      std::string shown = written;
      for (std::size_t p = 0; (p = shown.find("\\n", p)) != std::string::npos;) shown.replace(p, 2, "\n");
      EXPECT_EQ(store.Get(file.language, id), shown) << file.name << ": " << id;
    }
  }
}

}  // namespace
}  // namespace mobrix
