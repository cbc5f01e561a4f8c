// The expert's commands of mobrix-cli: learning the leave values and the
// analysis of a position.
#pragma once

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

}  // namespace mobrix::cli
