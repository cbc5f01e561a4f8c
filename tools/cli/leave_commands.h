// The expert's commands of mobrix-cli: learning the leave values and the
// analysis of a position.
#pragma once

#include <string>

namespace mobrix::cli {

inline constexpr const char kTrainLeavesUsage[] =
    "train-leaves --dict FILE.mbd --config FILE.cfg --games N --out FILE [--seed S] [--policy LEAVES] "
    "[--min-count K]";
inline constexpr const char kAnalyseUsage[] =
    "analyse --dict FILE.mbd --config FILE.cfg --board FILE --rack LETTERS [--leaves FILE] [--limit K] "
    "[--sim-seconds S] [--bag N] [--seed S]";

inline constexpr const char kLeaveFormUsage[] = "leave-form FILE.leaves OUT.mbl";

int RunTrainLeaves(int argc, char** argv);
// leave-form FILE.leaves OUT.mbl: the filled table stored for fast reading.
int RunLeaveForm(int argc, char** argv);
int RunAnalyse(int argc, char** argv);

// The leave file installed for the dictionary's language folder: in the
// "leaves" folder beside the configuration file's folder, named after the
// folder that holds the dictionary (".../Dictionaries/English/SOWPODS.mbd"
// with ".../configs/english.cfg" gives ".../leaves/English.leaves").
std::string InstalledLeaveFile(const std::string& dict, const std::string& config);

}  // namespace mobrix::cli
