#include "mobrix/engine/settings.h"

namespace mobrix {

std::filesystem::path InstallFile(const std::filesystem::path& root, const std::string& relative) {
  std::filesystem::path p = root;
  std::string part;
  for (char c : relative) {
    if (c == '\\' || c == '/') {
      if (!part.empty() && part != "." && part != "..") p /= part;
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty() && part != "." && part != "..") p /= part;
  return p;
}

std::filesystem::path DefaultConfigPath(const std::filesystem::path& root, int language) {
  return InstallFile(root, language == 0 ? "\\configs\\francais.cfg" : "\\configs\\english.cfg");
}

}  // namespace mobrix
