/*
 * Converts between UTF-8 bytes and code points, and folds French words to plain lowercase letters.
 * DecodeUtf8 reads each lead byte to learn the sequence length, then gathers the continuation
 * bytes. FoldToLetters maps each code point through Fold, or rejects the whole word.
 */
#include "mobrix/affix/text.h"

namespace mobrix::affix {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 when it is not a lead byte.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

std::string_view Fold(char32_t c) {
  switch (c) {
    case U'à': case U'â': case U'ä': return "a";
    case U'é': case U'è': case U'ê': case U'ë': return "e";
    case U'î': case U'ï': return "i";
    case U'ô': case U'ö': return "o";
    case U'ù': case U'û': case U'ü': return "u";
    case U'ÿ': return "y";
    case U'ç': return "c";
    case U'œ': return "oe";
    case U'æ': return "ae";
    default: return {};
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    // A stray or truncated lead byte gives one replacement, and decoding resumes at the next byte.
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits; for a 2-byte lead, 0x7F >> 2 is 0x1F. Example: "é" is C3
    // A9, so 0xC3 & 0x1F gives 3, then (3 << 6) | 0x29 gives 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      valid = valid && (b & 0xC0) == 0x80;
      c = (c << 6) | (b & 0x3F);
    }
    out.push_back(valid ? c : kReplacement);
    // On a bad continuation byte only the lead is consumed, so that byte is examined again as a
    // possible lead.
    i += valid ? length : 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    // Writes one to four bytes, chosen by the code point's range.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::optional<std::string> FoldToLetters(std::u32string_view word) {
  std::string out;
  out.reserve(word.size());
  for (char32_t c : word) {
    if (c >= U'a' && c <= U'z') {
      out += static_cast<char>(c);
      continue;
    }
    const std::string_view folded = Fold(c);
    // Example: "cœur" folds to "coeur", while "Paris" gives nothing, because 'P' is outside a..z
    // and has no folding.
    if (folded.empty()) return std::nullopt;
    out += folded;
  }
  return out;
}

}  // namespace mobrix::affix
