// mobrix-cli host and join: a headless table of a network game, its local
// seat played by the computer, for running a table on a server or filling a
// seat with a bot. Host --port 0 listens on any free port (the port is
// told on standard error); --listen names the one address to listen on.
// Join --spectator only watches: a seat given instead (no game running yet)
// ends it with exit code 3. A joined table says "watching" once the host
// has made it a spectator. Join --leave-after N leaves the table once it
// has seen the turn pass N times, saying "left:".
// Every table prints "final:" at the end of the game, and a joined table
// "messages:" with the count of the host's messages it read. --pause makes
// the computer wait before each of its turns, as a person would.
#pragma once

namespace mobrix::cli {

inline constexpr const char kHostUsage[] =
    "host --dict FILE.mbd --config FILE.cfg --port P --seats 2..4 [--duplicate] [--clock MIN] [--whole-game] "
    "[--blitz] [--level 1..10] [--name NAME] [--password WORD] [--seed S] [--resume FILE.svd] [--listen ADDRESS] "
    "[--pause MS]";
inline constexpr const char kJoinUsage[] =
    "join --host ADDRESS --port P --name NAME [--level 1..10] [--password WORD] [--share DIR] [--seed S] "
    "[--spectator] [--leave-after MOVES] [--pause MS]";

int RunHost(int argc, char** argv);
int RunJoin(int argc, char** argv);

}  // namespace mobrix::cli
