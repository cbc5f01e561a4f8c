// UTF-8 text as code points, and the folding of French words to a..z.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mobrix::affix {

// Decodes UTF-8; a malformed byte becomes U+FFFD, which folds to nothing.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Lowercase a..z, with the accents of French folded away (é è ê ë -> e,
// à â ä -> a, î ï -> i, ô ö -> o, ù û ü -> u, ÿ -> y, ç -> c, œ -> oe,
// æ -> ae). Nothing when the word holds any other character (a capital,
// hyphen, apostrophe, digit or foreign letter): dropping such a character
// would glue or cut words into forms that are not words.
std::optional<std::string> FoldToLetters(std::u32string_view word);

}  // namespace mobrix::affix
