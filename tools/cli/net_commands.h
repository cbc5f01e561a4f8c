// mobrix-cli host and join: a headless table of a network game, its local
// seat played by the computer, for running a table on a server or filling a
// seat with a bot.
#pragma once

namespace mobrix::cli {

inline constexpr const char kHostUsage[] =
    "host --dict FILE.mbd --config FILE.cfg --port P --seats 2..4 [--duplicate] [--clock MIN] [--whole-game] "
    "[--blitz] [--level 1..10] "
    "[--name NAME] [--password WORD] [--seed S] [--resume FILE.svd]";
inline constexpr const char kJoinUsage[] =
    "join --host ADDRESS --port P --name NAME [--level 1..10] [--password WORD] [--share DIR] [--seed S]";

int RunHost(int argc, char** argv);
int RunJoin(int argc, char** argv);

}  // namespace mobrix::cli
