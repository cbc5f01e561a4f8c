#include "dict_commands.h"
#include "options.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "mobrix/affix/expander.h"
#include "mobrix/dictionary/dictionary.h"
#include "mobrix/dictionary/graph_builder.h"
#include "mobrix/dictionary/word_list.h"

namespace mobrix::cli {

namespace {

namespace fs = std::filesystem;

int Usage(const char* usage) {
  std::cerr << "Usage: mobrix-cli " << usage << "\n";
  return 2;
}

// Writes through a temporary file, so that an interrupted run leaves no
// half-written output behind; a failed write (a full disk shows when the
// file is flushed and closed) or rename removes the temporary file.
void WriteFile(const fs::path& out, const void* data, std::size_t size) {
  fs::path temp = out;
  temp += ".part";
  std::error_code ec;
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (f) f.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    f.close();
    if (!f) {
      fs::remove(temp, ec);
      throw std::runtime_error("could not write " + out.string() + ": " + std::strerror(errno));
    }
  }
  fs::rename(temp, out, ec);
  if (ec) {
    const std::string why = ec.message();
    fs::remove(temp, ec);
    throw std::runtime_error("could not write " + out.string() + ": " + why);
  }
}

// A readable file; a folder or other non-file is refused before reading,
// since reading one would give an empty list rather than an error.
std::ifstream OpenInput(const fs::path& path) {
  CheckInputFile(path.string(), "file");
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("could not open " + path.string());
  return f;
}

// Throws when reading stopped on an error rather than at the end.
void CheckRead(const std::ifstream& f, const fs::path& path) {
  if (f.bad()) throw std::runtime_error("could not read " + path.string());
}

// Words to leave out, separated by blanks or lines; "#" starts a comment.
std::vector<std::string> ReadExclusions(const fs::path& path) {
  std::ifstream in = OpenInput(path);
  std::vector<std::string> words;
  std::string line;
  for (std::size_t lineNumber = 1; std::getline(in, line); ++lineNumber) {
    std::istringstream tokens(line.substr(0, line.find('#')));
    for (std::string word; tokens >> word;) {
      // The same checks as a word list's, with this file's line number.
      std::istringstream one(word);
      try {
        ReadWordList(one);
      } catch (const WordListError& e) {
        throw std::runtime_error(path.string() + ", line " + std::to_string(lineNumber) +
                                 std::string(e.what()).substr(std::string("line 1").size()));
      }
      words.push_back(word);
    }
  }
  CheckRead(in, path);
  return words;
}

const char* Status(TScrabbleDictionary& d, const std::string& word) {
  if (d.Lookup(word)) return "word";
  return d.PrefixFound ? "prefix" : "no";
}

}  // namespace

int RunBuildDict(int argc, char** argv) {
  if (argc != 3) return Usage(kBuildDictUsage);
  try {
    std::ifstream in = OpenInput(argv[1]);
    std::vector<std::string> words = ReadWordList(in);
    CheckRead(in, argv[1]);
    if (words.empty()) throw std::runtime_error(std::string(argv[1]) + " holds no word");
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    const std::vector<std::uint32_t> nodes = BuildWordGraph(words);
    const std::vector<std::uint8_t> bytes = TScrabbleDictionary::Encode(nodes);
    WriteFile(argv[2], bytes.data(), bytes.size());
    std::cout << words.size() << " words, " << nodes.size() << " nodes, " << bytes.size() << " bytes: " << argv[2]
              << "\n";
    return 0;
  } catch (const WordListError& e) {
    std::cerr << "mobrix-cli build-dict: " << argv[1] << ", " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "mobrix-cli build-dict: " << e.what() << "\n";
  }
  return 1;
}

int RunLookup(int argc, char** argv) {
  if (argc < 4 || std::strcmp(argv[1], "--dict") != 0) return Usage(kLookupUsage);
  CheckInputFile(argv[2], "dictionary");
  try {
    TScrabbleDictionary d{fs::path(argv[2])};
    for (int i = 3; i < argc; ++i) {
      std::string word = argv[i];
      // As the dictionary consultation does: only A..Z are lowered.
      for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      std::cout << word << " " << Status(d, word) << "\n";
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "mobrix-cli lookup: " << e.what() << "\n";
    return 1;
  }
}

int RunExpandAffixes(int argc, char** argv) {
  const bool exclude = argc == 6 && std::strcmp(argv[4], "--exclude") == 0;
  if (argc != 4 && !exclude) return Usage(kExpandAffixesUsage);
  try {
    std::ifstream aff = OpenInput(argv[2]);
    const affix::AffixRules rules = affix::ParseAffixRules(aff);
    affix::ExpandOptions options;
    if (exclude) options.excludedWords = ReadExclusions(argv[5]);
    std::ifstream dic = OpenInput(argv[1]);
    affix::ExpandCounts counts;
    const std::vector<std::string> words = affix::ExpandDictionary(dic, rules, options, &counts);
    CheckRead(dic, argv[1]);
    std::string text;
    for (const std::string& w : words) text += w + "\n";
    WriteFile(argv[3], text.data(), text.size());
    std::cout << counts.stems << " stems (" << counts.skippedStems << " left out), " << counts.forms << " forms, "
              << words.size() + counts.excluded << " words, " << counts.excluded << " excluded, " << words.size()
              << " kept: " << argv[3] << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "mobrix-cli expand-affixes: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace mobrix::cli
