// mobrix-cli commands that build and query dictionary files.
#pragma once

namespace mobrix::cli {

inline constexpr const char kBuildDictUsage[] = "build-dict WORDLIST OUT.mbd";
inline constexpr const char kLookupUsage[] = "lookup --dict FILE.mbd WORD...";
inline constexpr const char kExpandAffixesUsage[] = "expand-affixes FILE.dic FILE.aff OUT.txt [--exclude WORDS.txt]";

int RunBuildDict(int argc, char** argv);
int RunLookup(int argc, char** argv);
int RunExpandAffixes(int argc, char** argv);

}  // namespace mobrix::cli
