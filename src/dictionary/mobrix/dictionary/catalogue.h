// Which dictionary file is in force: the names offered per interface
// language, where their files lie under the installation folder, and the
// loading of the validation and computer dictionaries with the fallback to
// the language's default dictionary.
//
// The caller gives the language folder (text "langue") and the language
// default (text "maindic") of the interface language in force.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mobrix/dictionary/dictionary.h"

namespace mobrix {

// The one dictionary whose files lie in a folder of their own, whatever the language.
inline constexpr std::string_view kEnglishFrench = "EnglishFrench";

// The dictionary names of an interface language (0 French, 1 English), in
// the order of the preferences' list.
std::span<const std::string_view> CatalogueNames(int language);
// Position of name in that list, or -1.
int CatalogueIndex(int language, std::string_view name);

// The names of that list whose word-graph file is installed, in the same
// order: what the preferences offer. A name without its file is left out.
std::vector<std::string> InstalledNames(const std::filesystem::path& installDir, int language,
                                        std::string_view languageFolder);

// A name is a file name without folder or extension: no separator, not "."
// or "..", not empty. Other names never reach the file system.
bool IsDictionaryName(std::string_view name);

// installDir/Dictionaries/<languageFolder>/<name>.mbd, or
// installDir/Dictionaries/EnglishFrench/EnglishFrench.mbd.
std::filesystem::path DictionaryPath(const std::filesystem::path& installDir, std::string_view languageFolder,
                                     std::string_view name);
// The same with ".nfo": the description shown in the preferences.
std::filesystem::path DescriptionPath(const std::filesystem::path& installDir, std::string_view languageFolder,
                                      std::string_view name);
// The text of a description file, or nothing when it cannot be read.
std::optional<std::string> ReadDescription(const std::filesystem::path& path);

struct LoadedDictionaries {
  std::unique_ptr<TScrabbleDictionary> validation;
  std::unique_ptr<TScrabbleDictionary> computer;
  std::string name;      // the dictionary in force
  bool fellBack = false;  // the chosen one could not be loaded: name is the default
  std::string failure;    // why, when fellBack
};

// Both dictionaries from the chosen name; when it cannot be loaded (missing,
// unreadable, malformed or not a plain name), both from the language
// default. When the default cannot be loaded either, its error
// (EFileNotFound or EDictionaryError) propagates and the caller keeps what
// it had.
LoadedDictionaries LoadDictionaries(const std::filesystem::path& installDir, std::string_view languageFolder,
                                    std::string_view name, std::string_view languageDefault);

// Only the validation dictionary, for a choice made in the preferences; the
// computer dictionary keeps its file until the next full load. Same
// fallback and errors as LoadDictionaries; `computer` stays empty.
LoadedDictionaries LoadValidationDictionary(const std::filesystem::path& installDir,
                                            std::string_view languageFolder, std::string_view name,
                                            std::string_view languageDefault);

// What a host sends its clients: "<folder>\<name>.mbd", with the
// EnglishFrench folder for that name so that the client finds the file.
std::string HostDictionaryPath(std::string_view languageFolder, std::string_view name);

// The file a client loads for the host's relative path ("English\SOWPODS.mbd",
// backslashes or slashes, one leading separator allowed):
// installDir/Dictionaries/<folder>/<file>. Nothing
// when the text is not exactly a folder name and a ".mbd" file name, so that
// no message can point outside the Dictionaries folder.
std::optional<std::filesystem::path> ClientDictionaryPath(const std::filesystem::path& installDir,
                                                          std::string_view relative);

struct ClientDictionaries {
  std::unique_ptr<TScrabbleDictionary> validation;
  std::unique_ptr<TScrabbleDictionary> computer;
  std::string fileName;  // the file name without folder, for the dictionary label
};

// Both dictionaries from the host's relative path. EFileNotFound when the
// path is refused or no file is there, EDictionaryError when it cannot be read.
ClientDictionaries LoadClientDictionaries(const std::filesystem::path& installDir, std::string_view relative);

}  // namespace mobrix
