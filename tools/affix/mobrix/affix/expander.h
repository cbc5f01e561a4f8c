// Expands the stems of a hunspell ".dic" file into every form the affix
// rules allow, folded to lowercase a..z: the word list of a dictionary.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "mobrix/affix/affix_rules.h"

namespace mobrix::affix {

struct ExpandOptions {
  // Stems whose morphological fields hold one of these are left out: proper
  // names, domain suffixes ("com"), word-forming prefixes that are no words
  // on their own ("sino", "http"), error forms, signs and punctuation.
  // Titles are words (monsieur, docteur); their abbreviations (Mme, Dr)
  // hold capitals and are dropped by the folding.
  std::vector<std::string> skippedTags = {"po:npr", "po:prn", "po:patr", "po:loc.patr", "po:sfx",
                                          "po:pfx", "po:err", "po:sign", "po:ponc"};
  // Folded words left out whatever stem makes them: abbreviations, parts of
  // foreign locutions and foreign words that the tags do not tell apart.
  std::vector<std::string> excludedWords;
  // Stems with the KEEPCASE flag are symbols and units (km, dB).
  bool skipKeepCase = true;
  // Affixes that add an apostrophe only make elided forms (l', d', qu').
  bool skipElisions = true;
  std::size_t minLength = 2;
  std::size_t maxLength = 15;
};

struct ExpandCounts {
  std::size_t stems = 0;         // entries read from the ".dic" file
  std::size_t skippedStems = 0;  // by tag, flag or forbidden
  std::size_t forms = 0;         // forms generated, before folding
  std::size_t excluded = 0;      // distinct words removed by excludedWords
};

// The sorted, distinct words of the stems read from `dic` (its first line,
// the count, is skipped). Forms that do not fold to a..z or whose length
// falls outside the options' bounds are dropped.
std::vector<std::string> ExpandDictionary(std::istream& dic, const AffixRules& rules,
                                          const ExpandOptions& options = {}, ExpandCounts* counts = nullptr);

}  // namespace mobrix::affix
