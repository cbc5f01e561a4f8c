// The localised string store: (language, identifier) -> text.
//
// A language file is text in UTF-8 (or, when it is not valid UTF-8, in the
// Windows Western code page), one "identifier=text" per line; "#" starts a
// comment line; "\n" in a text stands for a line break and "\\" for a
// backslash. Identifiers are case-sensitive.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace mobrix {

class TextStore {
 public:
  // Loads one language file into the set of `language` (0 French, 1 English).
  // Returns false, leaves the set as it was and puts a sentence naming the
  // file into `error` when it cannot be read, is not text or holds no text.
  bool Load(int language, const std::filesystem::path& file, std::string* error = nullptr);
  void LoadText(int language, const std::string& content);
  // The text, or the missing-text value when the set lacks the identifier.
  std::string Get(int language, const std::string& id) const;
  bool Has(int language, const std::string& id) const;
  void SetMissingText(std::string text) { missing_ = std::move(text); }
  const std::map<std::string, std::string>& Set(int language) const { return sets_.at(Index(language)); }

 private:
  static std::size_t Index(int language) { return language == 0 ? 0 : 1; }
  std::array<std::map<std::string, std::string>, 2> sets_;
  std::string missing_;
};

}  // namespace mobrix
