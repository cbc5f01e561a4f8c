// Reading a GCG game record back for review: the players and their moves,
// replayed on an empty board so that every play is known to fit. The whole
// text is read and checked first; an error names its line.
//
// Read: "#player<n> NICK NAME" lines, other "#" lines (ignored), and the
// move lines as the export writes them:
//   >NICK: RACK POSITION TILES +SCORE TOTAL     a play ('.' a tile already there)
//   >NICK: RACK - +0 TOTAL                      a pass
//   >NICK: RACK -TILES +0 TOTAL                 an exchange
//   >NICK: (RACK) +POINTS TOTAL                 the other racks' points at the end
//   >NICK: RACK (RACK) -POINTS TOTAL            the points of a rack left at the end
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "mobrix/engine/board.h"
#include "mobrix/engine/history.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

class GcgImportError : public std::runtime_error {
 public:
  GcgImportError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
  int line;
};

struct GcgPlayer {
  std::string nick, name;
};

struct GcgGame {
  std::vector<GcgPlayer> players;  // seat n is players[n - 1]
  MoveHistory history;             // Word filled from the replayed board
};

// Parses and replays `text` on the board of `config` (its premium squares
// and walls). Throws GcgImportError.
GcgGame ParseGcg(const std::string& text, const RuleSetFile& config);

}  // namespace mobrix
