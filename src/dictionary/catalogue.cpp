/*
 * Maps dictionary names to files under installDir/Dictionaries/<folder>/. It loads a validation
 * dictionary, falling back to the language default, and for play also a computer copy. It lists
 * which catalogue names are installed and converts between a host's backslash path and a local
 * path. Every name and folder used in a path passes IsDictionaryName first.
 */
#include "mobrix/dictionary/catalogue.h"

#include <array>
#include <fstream>
#include <sstream>
#include <vector>

namespace mobrix {

namespace {

// Language 0 uses the French list and any other value the English one; EnglishFrench appears in
// both.
constexpr std::array<std::string_view, 2> kFrenchNames = {"Francais", "EnglishFrench"};
constexpr std::array<std::string_view, 5> kEnglishNames = {"OSPD", "Twl98", "SOWPODS", "ENABLE", "EnglishFrench"};
constexpr std::string_view kExtension = ".mbd";

std::filesystem::path DictionaryFile(const std::filesystem::path& installDir, std::string_view languageFolder,
                                     std::string_view name, std::string_view extension) {
  // EnglishFrench always lives in its own folder: ("English", "SOWPODS", ".mbd") gives
  // Dictionaries/English/SOWPODS.mbd, while ("English", "EnglishFrench", ".mbd") gives
  // Dictionaries/EnglishFrench/EnglishFrench.mbd.
  const std::string_view folder = name == kEnglishFrench ? kEnglishFrench : languageFolder;
  return installDir / "Dictionaries" / std::string(folder) / (std::string(name) + std::string(extension));
}

std::unique_ptr<TScrabbleDictionary> LoadNamed(const std::filesystem::path& installDir,
                                               std::string_view languageFolder, std::string_view name) {
  const auto path = DictionaryPath(installDir, languageFolder, name);
  // The path is built first so the message can name it; a name holding a separator, a colon or a
  // dot name is refused as if missing, keeping lookups inside Dictionaries.
  if (!IsDictionaryName(name) || !IsDictionaryName(languageFolder))
    throw EFileNotFound("Could not open " + path.string());
  return std::make_unique<TScrabbleDictionary>(path);
}

// Loads the validation dictionary of `name`, else of the language default.
LoadedDictionaries LoadWithFallback(const std::filesystem::path& installDir, std::string_view languageFolder,
                                    std::string_view name, std::string_view languageDefault) {
  LoadedDictionaries result;
  try {
    result.validation = LoadNamed(installDir, languageFolder, name);
    result.name = name;
    return result;
  } catch (const std::exception& e) {
    // When the default itself fails, the exception propagates; otherwise its text is kept in
    // failure and the default is tried, and that attempt may throw.
    if (name == languageDefault) throw;
    result.failure = e.what();
  }
  result.validation = LoadNamed(installDir, languageFolder, languageDefault);
  result.name = languageDefault;
  result.fellBack = true;
  return result;
}

// Splits on both separators and keeps empty parts, so "\a\b" gives "", "a", "b".
std::vector<std::string> SplitRelative(std::string_view relative) {
  std::vector<std::string> parts(1);
  for (char c : relative) {
    if (c == '\\' || c == '/')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace

std::span<const std::string_view> CatalogueNames(int language) {
  if (language == 0) return kFrenchNames;
  return kEnglishNames;
}

// Returns -1 for a name not in the language's list.
int CatalogueIndex(int language, std::string_view name) {
  const auto names = CatalogueNames(language);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> InstalledNames(const std::filesystem::path& installDir, int language,
                                        std::string_view languageFolder) {
  std::vector<std::string> names;
  for (std::string_view name : CatalogueNames(language)) {
    std::error_code ec;
    // The error_code form makes an unreadable path count as not installed instead of throwing.
    if (std::filesystem::is_regular_file(DictionaryPath(installDir, languageFolder, name), ec))
      names.emplace_back(name);
  }
  return names;
}

bool IsDictionaryName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

std::filesystem::path DictionaryPath(const std::filesystem::path& installDir, std::string_view languageFolder,
                                     std::string_view name) {
  return DictionaryFile(installDir, languageFolder, name, kExtension);
}

std::filesystem::path DescriptionPath(const std::filesystem::path& installDir, std::string_view languageFolder,
                                      std::string_view name) {
  return DictionaryFile(installDir, languageFolder, name, ".nfo");
}

// Returns nullopt when the file cannot be opened or the read fails badly; an empty file gives an
// empty string.
std::optional<std::string> ReadDescription(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream text;
  text << f.rdbuf();
  if (f.bad()) return std::nullopt;
  return text.str();
}

LoadedDictionaries LoadDictionaries(const std::filesystem::path& installDir, std::string_view languageFolder,
                                    std::string_view name, std::string_view languageDefault) {
  LoadedDictionaries result = LoadWithFallback(installDir, languageFolder, name, languageDefault);
  // Both come from the same file: the computer's is a copy, not a second read.
  result.computer = std::make_unique<TScrabbleDictionary>(*result.validation);
  return result;
}

LoadedDictionaries LoadValidationDictionary(const std::filesystem::path& installDir,
                                            std::string_view languageFolder, std::string_view name,
                                            std::string_view languageDefault) {
  return LoadWithFallback(installDir, languageFolder, name, languageDefault);
}

// Forms the backslash path relative to Dictionaries that ClientDictionaryPath accepts, such as
// "Francais\Francais.mbd".
std::string HostDictionaryPath(std::string_view languageFolder, std::string_view name) {
  const std::string_view folder = name == kEnglishFrench ? kEnglishFrench : languageFolder;
  return std::string(folder) + "\\" + std::string(name) + std::string(kExtension);
}

std::optional<std::filesystem::path> ClientDictionaryPath(const std::filesystem::path& installDir,
                                                          std::string_view relative) {
  std::vector<std::string> parts = SplitRelative(relative);
  if (parts.size() == 3 && parts[0].empty()) parts.erase(parts.begin());  // "\Francais\Francais.mbd"
  if (parts.size() != 2 || !IsDictionaryName(parts[0]) || !IsDictionaryName(parts[1])) return std::nullopt;
  const std::string& file = parts[1];
  // The name must end in ".mbd" and be longer than it, so ".mbd" alone is refused.
  if (file.size() <= kExtension.size() || !file.ends_with(kExtension)) return std::nullopt;
  return installDir / "Dictionaries" / parts[0] / file;
}

ClientDictionaries LoadClientDictionaries(const std::filesystem::path& installDir, std::string_view relative) {
  const auto path = ClientDictionaryPath(installDir, relative);
  // A relative path that fails the checks is reported as EFileNotFound, like a missing file.
  if (!path) throw EFileNotFound("Could not open " + (installDir / "Dictionaries").string() + "/" + std::string(relative));
  ClientDictionaries result;
  result.validation = std::make_unique<TScrabbleDictionary>(*path);
  result.computer = std::make_unique<TScrabbleDictionary>(*result.validation);
  // Only the file name is kept, not the folder.
  result.fileName = path->filename().string();
  return result;
}

}  // namespace mobrix
