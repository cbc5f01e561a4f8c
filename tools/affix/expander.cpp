/*
 * Turns each stem of a dictionary file into its affixed forms and collects them as folded
 * lowercase words. ExpandDictionary parses each line into a word, flag text and morphological
 * tags. It passes stems that are neither forbidden nor skipped to a single StemExpander. The
 * expander tries suffix classes, an optional second suffix and prefixes, records each combination
 * in a Derivation, and has Emit check it against the NEEDAFFIX, circumfix and compound-only rules
 * before folding. The collected words are then sorted, deduplicated and cleared of forbidden and
 * excluded words.
 */
#include "mobrix/affix/expander.h"

#include <algorithm>
#include <sstream>

#include "mobrix/affix/text.h"

namespace mobrix::affix {

namespace {

struct DicEntry {
  std::u32string word;
  std::string flags;
  std::vector<std::string> tags;
};

// "word/flags morph...", where "\/" is a slash of the word itself.
DicEntry ParseDicLine(const std::string& line) {
  DicEntry entry;
  std::size_t i = 0;
  std::string word;
  for (; i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '/'; ++i) {
    // Example: the line "a\/b/XY po:nom" gives the word "a/b", flags "XY" and the tag "po:nom". A
    // backslash not followed by a slash is kept as it is.
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '/') ++i;
    word += line[i];
  }
  if (i < line.size() && line[i] == '/') {
    // Flags run to the next space or tab, or to the end of the line.
    const std::size_t end = line.find_first_of(" \t", i);
    entry.flags = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    i = end == std::string::npos ? line.size() : end;
  }
  std::istringstream morph(line.substr(i));
  for (std::string tag; morph >> tag;) entry.tags.push_back(tag);
  // The word is decoded only after its escapes are removed.
  entry.word = DecodeUtf8(word);
  return entry;
}

bool IsElision(const AffixEntry& e) {
  // Both the ASCII apostrophe and U+2019 mark an elision.
  return e.add.find(U'\'') != std::u32string::npos || e.add.find(U'\u2019') != std::u32string::npos;
}

// The affixes of one form: at most a prefix and two suffixes.
struct Derivation {
  const AffixEntry* prefix = nullptr;
  const AffixEntry* suffixes[2] = {nullptr, nullptr};
  // Never exceeds 2, since SuffixClass only nests from a form that has no suffix yet.
  int suffixCount = 0;
  bool crossProduct = true;  // every suffix class applied allows a prefix of the stem

  int Count() const { return (prefix ? 1 : 0) + suffixCount; }
  Derivation WithSuffix(const AffixEntry& e, bool cross) const {
    Derivation d = *this;
    d.suffixes[d.suffixCount++] = &e;
    d.crossProduct = d.crossProduct && cross;
    return d;
  }
  Derivation WithPrefix(const AffixEntry& e) const {
    Derivation d = *this;
    d.prefix = &e;
    return d;
  }
};

class StemExpander {
 public:
  StemExpander(const AffixRules& rules, const ExpandOptions& options, std::vector<std::string>& out,
               ExpandCounts& counts)
      : rules_(rules), options_(options), out_(out), counts_(counts) {}

  void Expand(const std::u32string& word, const FlagList& flags) {
    // Prefixes reads this pointer during this call only. It points at the caller's list and is
    // left dangling once Expand returns.
    flags_ = &flags;
    stemNeedsAffix_ = Has(flags, rules_.needAffix);
    // The bare stem is emitted with an empty derivation, so Valid drops it when the stem carries
    // NEEDAFFIX.
    Emit(word, {});
    for (Flag f : flags)
      if (const AffixClass* c = rules_.Suffix(f)) SuffixClass(word, *c, {});
    // Prefix classes run on the bare stem here; prefixes on suffixed forms come from Prefixes.
    for (Flag f : flags)
      if (const AffixClass* c = rules_.Prefix(f)) PrefixClass(word, *c);
  }

 private:
  static bool Has(const FlagList& flags, Flag f) {
    return f != 0 && std::find(flags.begin(), flags.end(), f) != flags.end();
  }

  // Elided forms are dropped only while skipElisions is set.
  bool Usable(const AffixEntry& e) const { return !(options_.skipElisions && IsElision(e)); }

  // Suffixes of a class on `word`, each followed by what its continuation
  // flags allow: a second suffix, and prefixes.
  void SuffixClass(const std::u32string& word, const AffixClass& c, const Derivation& d) {
    for (const AffixEntry& e : c.entries) {
      if (!Usable(e) || !SuffixApplies(e, word, rules_.fullStrip)) continue;
      const std::u32string form = ApplySuffix(e, word);
      // The class's cross-product permission is ANDed into the derivation, so one suffix class
      // without it blocks the stem's own prefixes on every form built from it.
      const Derivation next = d.WithSuffix(e, c.crossProduct);
      Emit(form, next);
      Prefixes(form, next);
      if (d.suffixCount > 0) continue;  // two suffixes at most
      // Example: if entry e carries continuation flag B naming a suffix class, each entry of B is
      // tried on the once-suffixed form; that inner call sees suffixCount 1 and goes no deeper.
      for (Flag f : e.continuation)
        if (const AffixClass* outer = rules_.Suffix(f)) SuffixClass(form, *outer, next);
    }
  }

  // Prefixes on a suffixed form: the stem's cross-product prefixes, and
  // those named by a suffix's continuation flags.
  void Prefixes(const std::u32string& form, const Derivation& d) {
    for (Flag f : *flags_) {
      const AffixClass* c = rules_.Prefix(f);
      // Both the prefix class and every suffix class applied so far must allow cross product.
      if (c && c->crossProduct && d.crossProduct) PrefixEntries(form, *c, d);
    }
    // Prefixes named by a suffix's continuation flags skip the cross-product test.
    for (int i = 0; i < d.suffixCount; ++i)
      for (Flag f : d.suffixes[i]->continuation)
        if (const AffixClass* c = rules_.Prefix(f)) PrefixEntries(form, *c, d);
  }

  void PrefixEntries(const std::u32string& form, const AffixClass& c, const Derivation& d) {
    for (const AffixEntry& p : c.entries)
      if (Usable(p) && PrefixApplies(p, form, rules_.fullStrip)) Emit(ApplyPrefix(p, form), d.WithPrefix(p));
  }

  // A prefix on the stem, and with the suffixes its continuation flags name.
  void PrefixClass(const std::u32string& word, const AffixClass& c) {
    for (const AffixEntry& p : c.entries) {
      if (!Usable(p) || !PrefixApplies(p, word, rules_.fullStrip)) continue;
      Emit(ApplyPrefix(p, word), Derivation{}.WithPrefix(p));
      for (Flag f : p.continuation) {
        const AffixClass* s = rules_.Suffix(f);
        if (!s) continue;
        for (const AffixEntry& e : s->entries) {
          // The suffix is tested on the bare stem. The prefix is then retested on the suffixed
          // form, because the suffix may change the word's length or start.
          if (!Usable(e) || !SuffixApplies(e, word, rules_.fullStrip)) continue;
          const std::u32string suffixed = ApplySuffix(e, word);
          if (PrefixApplies(p, suffixed, rules_.fullStrip))
            Emit(ApplyPrefix(p, suffixed), Derivation{}.WithSuffix(e, s->crossProduct).WithPrefix(p));
        }
      }
    }
  }

  // A virtual stem or affix (NEEDAFFIX) needs one more affix; a circumfix
  // prefix and a circumfix suffix come together; compound-only parts never
  // stand alone.
  bool Valid(const Derivation& d) const {
    if (stemNeedsAffix_ && d.Count() == 0) return false;
    bool circumfixPrefix = false, circumfixSuffix = false;
    const AffixEntry* applied[3] = {d.prefix, d.suffixes[0], d.suffixes[1]};
    for (const AffixEntry* a : applied) {
      if (!a) continue;
      // An affix carrying NEEDAFFIX cannot be the only affix; with two or more affixes it passes.
      if (a->Has(rules_.needAffix) && d.Count() < 2) return false;
      if (a->Has(rules_.onlyInCompound)) return false;
      (a == d.prefix ? circumfixPrefix : circumfixSuffix) |= a->Has(rules_.circumfix);
    }
    // Example: a prefix with the CIRCUMFIX flag and no circumfix suffix gives true against false,
    // so the form is dropped.
    return circumfixPrefix == circumfixSuffix;
  }

  void Emit(const std::u32string& form, const Derivation& d) {
    if (!Valid(d)) return;
    // Counts every valid form before folding and the length filter, duplicates included.
    ++counts_.forms;
    std::optional<std::string> folded = FoldToLetters(form);
    // Length is measured on the folded text, so "œ" counts as two letters.
    if (folded && folded->size() >= options_.minLength && folded->size() <= options_.maxLength)
      out_.push_back(std::move(*folded));
  }

  const AffixRules& rules_;
  const ExpandOptions& options_;
  std::vector<std::string>& out_;
  ExpandCounts& counts_;
  const FlagList* flags_ = nullptr;
  bool stemNeedsAffix_ = false;
};

bool Skipped(const DicEntry& entry, const FlagList& flags, const AffixRules& rules, const ExpandOptions& options) {
  for (const std::string& tag : entry.tags)
    if (std::find(options.skippedTags.begin(), options.skippedTags.end(), tag) != options.skippedTags.end())
      return true;
  // Applies only when the affix file declared KEEPCASE.
  return options.skipKeepCase && rules.keepCase != 0 &&
         std::find(flags.begin(), flags.end(), rules.keepCase) != flags.end();
}

void SortDistinct(std::vector<std::string>& words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
}

}  // namespace

std::vector<std::string> ExpandDictionary(std::istream& dic, const AffixRules& rules, const ExpandOptions& options,
                                          ExpandCounts* counts) {
  ExpandCounts local;
  ExpandCounts& c = counts ? *counts : local;
  std::vector<std::string> words;
  std::vector<std::string> forbidden;
  StemExpander expander(rules, options, words, c);
  std::string line;
  // The first line is read and discarded whatever it holds.
  std::getline(dic, line);  // the number of entries
  while (std::getline(dic, line)) {
    // Trims the carriage return of CRLF line endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines starting with a tab are skipped, as are comment lines.
    if (line.empty() || line[0] == '\t' || line[0] == '#') continue;
    const DicEntry entry = ParseDicLine(line);
    const FlagList flags = rules.ParseFlags(entry.flags);
    ++c.stems;
    // Forbidden stems are not expanded. Their folded word is set aside so it is removed even when
    // another stem generates it.
    if (rules.forbiddenWord != 0 && std::find(flags.begin(), flags.end(), rules.forbiddenWord) != flags.end()) {
      if (auto folded = FoldToLetters(entry.word)) forbidden.push_back(*folded);
      ++c.skippedStems;
    } else if (Skipped(entry, flags, rules, options)) {
      ++c.skippedStems;
    } else {
      expander.Expand(entry.word, flags);
    }
  }
  SortDistinct(words);
  SortDistinct(forbidden);
  std::vector<std::string> allowed;
  allowed.reserve(words.size());
  // set_difference needs both ranges sorted, which SortDistinct ensures.
  std::set_difference(words.begin(), words.end(), forbidden.begin(), forbidden.end(), std::back_inserter(allowed));
  std::vector<std::string> excluded = options.excludedWords;
  SortDistinct(excluded);
  std::vector<std::string> kept;
  kept.reserve(allowed.size());
  std::set_difference(allowed.begin(), allowed.end(), excluded.begin(), excluded.end(), std::back_inserter(kept));
  // Counts distinct words, and only excluded words that were actually generated.
  c.excluded = allowed.size() - kept.size();
  return kept;
}

}  // namespace mobrix::affix
