#include "mobrix/engine/texts.h"

#include <fstream>
#include <sstream>

namespace mobrix {

namespace {

std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[i + 1];
      if (n == 'n') { out += '\n'; ++i; continue; }
      if (n == '\\') { out += '\\'; ++i; continue; }
    }
    out += s[i];
  }
  return out;
}

// Strict UTF-8: an overlong form, a surrogate or a code beyond U+10FFFF
// means the file is in the Windows code page after all (the window would
// show such bytes as replacement marks).
bool IsUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t follow = c < 0x80 ? 0 : c < 0xC2 ? 4 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : c < 0xF5 ? 3 : 4;
    if (follow > 3 || s.size() - i <= follow) return false;
    unsigned code = follow == 0 ? c : c & (0x3F >> follow);
    for (std::size_t k = 1; k <= follow; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      code = code << 6 | (n & 0x3F);
    }
    if ((follow == 2 && code < 0x800) || (follow == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += follow + 1;
  }
  return true;
}

void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Language files written on Windows are in its Western code page: Latin-1
// with typographic signs (and the French œ) in 0x80..0x9F.
std::string FromWindows1252(const std::string& s) {
  static const unsigned kHigh[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                     0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
  std::string out;
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c);
  }
  return out;
}

// Text holds no control characters besides tab, line ends and the old
// end-of-file mark.
bool LooksLikeText(const std::string& s) {
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0x1A) return false;
  }
  return true;
}

}  // namespace

bool TextStore::Load(int language, const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "The language file " + file.string() + " " + why;
    return false;
  };
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return fail("is a folder, not a file.");
  std::ifstream f(file, std::ios::binary);
  if (!f) return fail(std::filesystem::exists(file, ec) ? "cannot be opened." : "does not exist.");
  std::ostringstream ss;
  ss << f.rdbuf();
  if (f.bad()) return fail("cannot be read.");
  std::string content = ss.str();
  if (!LooksLikeText(content)) return fail("is not a text file.");
  if (!IsUtf8(content)) content = FromWindows1252(content);
  TextStore parsed;
  parsed.LoadText(language, content);
  if (parsed.Set(language).empty()) return fail("holds no \"identifier=text\" line.");
  for (const auto& [id, text] : parsed.Set(language)) sets_[Index(language)][id] = text;
  return true;
}

void TextStore::LoadText(int language, const std::string& content) {
  auto& set = sets_[Index(language)];
  // Lines end with LF, CR LF or a lone CR (older editors' files), so that a
  // CR never ends up inside an identifier or a text.
  for (std::size_t start = 0; start < content.size();) {
    std::size_t end = content.find_first_of("\r\n", start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (line.empty() || line[0] == '#') continue;
    std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    set[line.substr(0, eq)] = Unescape(line.substr(eq + 1));
  }
}

std::string TextStore::Get(int language, const std::string& id) const {
  const auto& set = sets_[Index(language)];
  auto it = set.find(id);
  return it == set.end() ? missing_ : it->second;
}

bool TextStore::Has(int language, const std::string& id) const {
  return sets_[Index(language)].count(id) != 0;
}

}  // namespace mobrix
