// The affix rules of a hunspell ".aff" file: prefix and suffix classes with
// their strip and add strings, conditions, cross-product permission and
// continuation flags, and the flags with a special meaning.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mobrix::affix {

using Flag = std::uint32_t;  // 0: none
using FlagList = std::vector<Flag>;

class AffixFileError : public std::runtime_error {
 public:
  AffixFileError(std::size_t line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// A condition: one set of characters per position, matched against the
// start (prefixes) or end (suffixes) of a word.
class Condition {
 public:
  // Hunspell's syntax: "." any character, "[abc]", "[^abc]", or a character.
  static Condition Parse(std::u32string_view text);
  bool MatchesStart(std::u32string_view word) const;
  bool MatchesEnd(std::u32string_view word) const;

 private:
  struct Position {
    bool any = false;
    bool negated = false;
    std::u32string chars;
    bool Accepts(char32_t c) const;
  };
  bool Matches(std::u32string_view part) const;
  std::vector<Position> positions_;
};

struct AffixEntry {
  std::u32string strip;
  std::u32string add;
  FlagList continuation;
  Condition condition;
  bool Has(Flag f) const;
};

struct AffixClass {
  bool prefix = false;
  bool crossProduct = false;
  std::vector<AffixEntry> entries;
};

enum class FlagMode { Char, Long, Num, Utf8 };

struct AffixRules {
  FlagMode mode = FlagMode::Char;
  Flag needAffix = 0;
  Flag forbiddenWord = 0;
  Flag circumfix = 0;
  Flag keepCase = 0;
  Flag onlyInCompound = 0;
  bool fullStrip = false;  // an affix may strip the whole stem
  std::unordered_map<Flag, AffixClass> prefixes;
  std::unordered_map<Flag, AffixClass> suffixes;
  std::vector<FlagList> aliases;  // AF: flag sets named by their number, from 1

  // The flags of a ".dic" entry or an affix's continuation, in the file's
  // flag syntax (or an AF alias number when the file declares aliases).
  FlagList ParseFlags(std::string_view text) const;
  const AffixClass* Prefix(Flag f) const;
  const AffixClass* Suffix(Flag f) const;
};

// Reads an ".aff" file in UTF-8 (the only encoding supported; any other SET
// throws). Lines it does not use (suggestions, compounding, conversions)
// are skipped.
AffixRules ParseAffixRules(std::istream& in);

// The affixed forms of one stem.
std::u32string ApplySuffix(const AffixEntry& e, std::u32string_view word);
std::u32string ApplyPrefix(const AffixEntry& e, std::u32string_view word);
// Whether an entry applies to a word: the strip string is there, the
// condition matches and, unless FULLSTRIP, something of the word remains.
bool SuffixApplies(const AffixEntry& e, std::u32string_view word, bool fullStrip);
bool PrefixApplies(const AffixEntry& e, std::u32string_view word, bool fullStrip);

}  // namespace mobrix::affix
