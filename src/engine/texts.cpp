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

}  // namespace

bool TextStore::Load(int language, const std::filesystem::path& file) {
  std::ifstream f(file, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  LoadText(language, ss.str());
  return true;
}

void TextStore::LoadText(int language, const std::string& content) {
  auto& set = sets_[Index(language)];
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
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
