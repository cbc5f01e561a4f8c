/*
 * Resolves paths inside the installation folder and moves the expert choice between Settings and
 * GameOptions as a bit mask.
 */
#include "mobrix/engine/settings.h"

#include <vector>

namespace mobrix {

// Both separators split names; "." and empty names are dropped, ".." pops one, and popping past
// the root throws, so "\configs\..\a.cfg" gives root/a.cfg and a leading separator still stays
// under root.
std::filesystem::path InstallFile(const std::filesystem::path& root, const std::string& relative) {
  std::vector<std::string> parts;
  std::string part;
  auto take = [&] {
    if (part == "..") {
      if (parts.empty()) throw InstallPathError("The path \"" + relative + "\" leaves the installation folder");
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  };
  for (char c : relative) {
    if (c == '\\' || c == '/') take();
    else part += c;
  }
  take();
  std::filesystem::path p = root;
  for (const std::string& name : parts) p /= name;
  return p;
}

std::filesystem::path DefaultConfigPath(const std::filesystem::path& root, int language) {
  return InstallFile(root, language == 0 ? "\\configs\\francais.cfg" : "\\configs\\english.cfg");
}

void TakeExpertSettings(const Settings& settings, GameOptions& options) {
  for (int seat = 2; seat <= 4; ++seat) {
    // Bit number seat marks seats 2 to 4 as expert: seats 2 and 4 give 4 + 16 = 20.
    options.Expert[seat] = (settings.ExpertSeats >> seat & 1) != 0;
    if (options.Expert[seat]) options.ComputerLevelIndex[seat] = 0;
  }
  options.ExpertThinkMs = settings.ExpertThinkMs;
}

void KeepExpertChoice(const GameOptions& options, Settings& settings) {
  settings.ExpertSeats = 0;
  for (int seat = 2; seat <= 4; ++seat)
    if (options.Expert[seat]) settings.ExpertSeats |= 1 << seat;
}

}  // namespace mobrix
