/*
 * Reads an affix file line by line into an AffixRules value, then answers questions about it:
 * which class a flag names, whether an entry's strip string and condition fit a word, and what
 * form results. ParseAffixRules feeds each line to a Parser that writes into the rules it holds by
 * reference. FLAG and AF lines change how later flag text is read, so they take effect only for
 * lines after them. Affix lines come in groups: a header giving an entry count, then that many
 * entries. The parser keeps a countdown per flag and kind to tell headers from entries.
 */
#include "mobrix/affix/affix_rules.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "mobrix/affix/text.h"

namespace mobrix::affix {

namespace {

// Splits on any run of whitespace, so no field is ever empty.
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string f; in >> f;) fields.push_back(f);
  return fields;
}

// Reads flag text in the syntax of the given mode, without alias lookup. Char gives one flag per
// byte. Long pairs bytes into one value, first byte high, and drops an odd last byte. Num reads
// decimal numbers split by one character each, so "12,5" gives 12 and 5. Utf8 gives one flag per
// code point.
FlagList ParseRawFlags(std::string_view text, FlagMode mode) {
  FlagList flags;
  switch (mode) {
    case FlagMode::Char:
      for (unsigned char c : text) flags.push_back(c);
      break;
    case FlagMode::Long:
      for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        flags.push_back(static_cast<Flag>(static_cast<unsigned char>(text[i])) << 8 |
                        static_cast<unsigned char>(text[i + 1]));
      break;
    case FlagMode::Num:
      for (std::size_t i = 0; i < text.size();) {
        Flag f = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), f);
        if (ec == std::errc()) flags.push_back(f);
        // Steps over the separator after a number. When nothing parses, end equals the current
        // position, so one character is skipped and the loop still advances.
        i = static_cast<std::size_t>(end - text.data()) + 1;
      }
      break;
    case FlagMode::Utf8:
      for (char32_t c : DecodeUtf8(text)) flags.push_back(c);
      break;
  }
  return flags;
}

// A lone "0" in an affix field stands for an empty strip or add string.
std::u32string AffixText(std::string_view text) { return text == "0" ? std::u32string() : DecodeUtf8(text); }

class Parser {
 public:
  explicit Parser(AffixRules& rules) : rules_(rules) {}

  void Line(const std::string& line, std::size_t number) {
    const std::vector<std::string> f = Fields(line);
    // Fields yields no empty strings, so f[0][0] is in range.
    if (f.empty() || f[0][0] == '#') return;
    const std::string& key = f[0];
    if (key == "SET" && f.size() > 1 && f[1] != "UTF-8")
      throw AffixFileError(number, "only UTF-8 affix files are supported, not " + f[1]);
    if (key == "FLAG" && f.size() > 1) rules_.mode = Mode(f[1], number);
    if (key == "FULLSTRIP") rules_.fullStrip = true;
    // The first AF line with a second field is the header and is not stored; each later AF line is
    // pushed, so alias number 1 is the line after it.
    if (key == "AF" && f.size() > 1 && !pendingAliases_) {
      pendingAliases_ = true;
      return;
    }
    if (key == "AF" && f.size() > 1) rules_.aliases.push_back(ParseRawFlags(f[1], rules_.mode));
    SpecialFlag(key, f, "NEEDAFFIX", rules_.needAffix);
    // PSEUDOROOT writes the same field as NEEDAFFIX, so whichever line comes later wins.
    SpecialFlag(key, f, "PSEUDOROOT", rules_.needAffix);
    SpecialFlag(key, f, "FORBIDDENWORD", rules_.forbiddenWord);
    SpecialFlag(key, f, "CIRCUMFIX", rules_.circumfix);
    SpecialFlag(key, f, "KEEPCASE", rules_.keepCase);
    SpecialFlag(key, f, "ONLYINCOMPOUND", rules_.onlyInCompound);
    // An affix line's flags are read in the mode set by any earlier FLAG line.
    if (key == "PFX" || key == "SFX") Affix(f, number);
  }

 private:
  static FlagMode Mode(const std::string& name, std::size_t number) {
    if (name == "long") return FlagMode::Long;
    if (name == "num") return FlagMode::Num;
    if (name == "UTF-8") return FlagMode::Utf8;
    throw AffixFileError(number, "unknown FLAG type " + name);
  }

  void SpecialFlag(const std::string& key, const std::vector<std::string>& f, const char* name, Flag& out) {
    if (key != name || f.size() < 2) return;
    FlagList flags = ParseRawFlags(f[1], rules_.mode);
    // Only the first flag of the field is kept; when parsing yields no flag, the earlier value
    // stays.
    if (!flags.empty()) out = flags.front();
  }

  void Affix(const std::vector<std::string>& f, std::size_t number) {
    if (f.size() < 4) throw AffixFileError(number, "an affix line needs at least 4 fields");
    const FlagList flags = ParseRawFlags(f[1], rules_.mode);
    if (flags.size() != 1) throw AffixFileError(number, "bad affix flag " + f[1]);
    const bool prefix = f[0] == "PFX";
    // The prefix bit above the 32-bit flag keeps separate countdowns for a prefix class and a
    // suffix class with the same flag.
    const std::uint64_t key = (prefix ? 1ull << 32 : 0) | flags[0];
    auto& classes = prefix ? rules_.prefixes : rules_.suffixes;
    std::size_t& remaining = remaining_[key];
    if (remaining == 0) {  // a header: flag, cross product, number of entries
      AffixClass& c = classes[flags[0]];
      c.prefix = prefix;
      c.crossProduct = f[2] == "Y";
      // A count that does not parse, or a count of 0, leaves remaining at 0, so the next line for
      // this flag is read as a header again.
      std::from_chars(f[3].data(), f[3].data() + f[3].size(), remaining);
      return;
    }
    --remaining;
    classes[flags[0]].entries.push_back(Entry(f));
  }

  AffixEntry Entry(const std::vector<std::string>& f) const {
    AffixEntry e;
    e.strip = AffixText(f[2]);
    const std::string& add = f[3];
    const std::size_t slash = add.find('/');
    e.add = AffixText(add.substr(0, slash));
    // Continuation flags go through ParseFlags, so all-digit text after the slash is an AF alias
    // number when aliases exist.
    if (slash != std::string::npos) e.continuation = rules_.ParseFlags(std::string_view(add).substr(slash + 1));
    // A missing condition field is taken as ".", which accepts any word.
    e.condition = Condition::Parse(DecodeUtf8(f.size() > 4 ? f[4] : "."));
    return e;
  }

  AffixRules& rules_;
  std::unordered_map<std::uint64_t, std::size_t> remaining_;
  bool pendingAliases_ = false;
};

}  // namespace

// Example: "[^aeiou]y" gives two positions, a negated set of five vowels and a 'y'. MatchesEnd on
// "try" checks "ry" and accepts; on "play" it checks "ay" and rejects, because 'a' is in the
// negated set.
Condition Condition::Parse(std::u32string_view text) {
  Condition c;
  // A lone "." gives no positions, so every word matches, even an empty one.
  if (text == U".") return c;
  for (std::size_t i = 0; i < text.size(); ++i) {
    Position p;
    if (text[i] == U'.') {
      p.any = true;
    } else if (text[i] == U'[') {
      std::size_t close = text.find(U']', i);
      // An unclosed bracket takes the rest of the text as its set, and the loop then ends.
      if (close == std::u32string_view::npos) close = text.size();
      std::u32string_view inside = text.substr(i + 1, close - i - 1);
      if (!inside.empty() && inside[0] == U'^') {
        p.negated = true;
        inside.remove_prefix(1);
      }
      p.chars = inside;
      // i now points at the ']', and the loop's ++i moves past it.
      i = close;
    } else {
      p.chars = text[i];
    }
    c.positions_.push_back(std::move(p));
  }
  return c;
}

bool Condition::Position::Accepts(char32_t c) const {
  if (any) return true;
  // A hit in the set turns into a rejection when the set is negated.
  return (chars.find(c) != std::u32string::npos) != negated;
}

bool Condition::Matches(std::u32string_view part) const {
  // Both callers pass a part exactly as long as positions_, so part[i] stays in range.
  for (std::size_t i = 0; i < positions_.size(); ++i)
    if (!positions_[i].Accepts(part[i])) return false;
  return true;
}

bool Condition::MatchesStart(std::u32string_view word) const {
  return word.size() >= positions_.size() && Matches(word.substr(0, positions_.size()));
}

bool Condition::MatchesEnd(std::u32string_view word) const {
  return word.size() >= positions_.size() && Matches(word.substr(word.size() - positions_.size()));
}

bool AffixEntry::Has(Flag f) const {
  // Flag 0 means none, so it is never reported as present.
  return f != 0 && std::find(continuation.begin(), continuation.end(), f) != continuation.end();
}

FlagList AffixRules::ParseFlags(std::string_view text) const {
  // With aliases declared, all-digit text is an alias number, not flags in the file's mode. "3"
  // gives aliases[2], while 0 or a number past the end gives no flags.
  if (!aliases.empty() && !text.empty() &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    std::size_t index = 0;
    std::from_chars(text.data(), text.data() + text.size(), index);
    return index >= 1 && index <= aliases.size() ? aliases[index - 1] : FlagList{};
  }
  return ParseRawFlags(text, mode);
}

const AffixClass* AffixRules::Prefix(Flag f) const {
  auto it = prefixes.find(f);
  return it == prefixes.end() ? nullptr : &it->second;
}

const AffixClass* AffixRules::Suffix(Flag f) const {
  auto it = suffixes.find(f);
  return it == suffixes.end() ? nullptr : &it->second;
}

AffixRules ParseAffixRules(std::istream& in) {
  AffixRules rules;
  Parser parser(rules);
  std::string line;
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    // Three leading bytes are removed, and only from the first line, before the parser sees it.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    parser.Line(line, number);
  }
  return rules;
}

bool SuffixApplies(const AffixEntry& e, std::u32string_view word, bool fullStrip) {
  if (!word.ends_with(e.strip)) return false;
  // Without FULLSTRIP the strip string must be shorter than the word, so at least one character of
  // the stem survives.
  if (!fullStrip && e.strip.size() >= word.size()) return false;
  // The condition is tested against the word before stripping.
  return e.condition.MatchesEnd(word);
}

bool PrefixApplies(const AffixEntry& e, std::u32string_view word, bool fullStrip) {
  if (!word.starts_with(e.strip)) return false;
  if (!fullStrip && e.strip.size() >= word.size()) return false;
  return e.condition.MatchesStart(word);
}

// Example: strip "er" and add "ons" turn "chanter" into "chant" plus "ons", giving "chantons".
// Callers check SuffixApplies first, so the strip string is known to end the word.
std::u32string ApplySuffix(const AffixEntry& e, std::u32string_view word) {
  std::u32string out(word.substr(0, word.size() - e.strip.size()));
  return out + e.add;
}

std::u32string ApplyPrefix(const AffixEntry& e, std::u32string_view word) {
  // Drops strip.size() characters from the front and puts add in their place; this relies on
  // PrefixApplies having been checked.
  return e.add + std::u32string(word.substr(e.strip.size()));
}

}  // namespace mobrix::affix
