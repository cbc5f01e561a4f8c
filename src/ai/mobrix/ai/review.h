// The review of a game's moves: for every turn of the history whose rack
// is known, the position before it, the best moves the expert sees there
// by equity and which of them was played.
#pragma once

#include <string>
#include <vector>

#include "mobrix/ai/equity.h"
#include "mobrix/ai/leave_table.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/history.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

struct ReviewedTurn {
  int record = 0;                    // index in the history
  Board board;                       // before the move
  std::string rack;
  int bagLeft = 0;
  std::vector<CandidateMove> moves;  // the best by equity, then the move played when it was not among them
  std::vector<RankedMove> ranked;    // one per move, `index` into `moves`
  int played = -1;                   // index in `moves` of the play made; -1 for a pass, an exchange or an unknown play
  int playedRank = 0;                // its rank among all the moves (1 the best), 0 when none
};

// The board after the first `count` records of `history`, from the empty
// board of `config`.
Board BoardAfter(const MoveHistory& history, std::size_t count, const RuleSetFile& config);

// Every turn of `history` with a known rack, each with its `limit` best moves.
std::vector<ReviewedTurn> ReviewGame(const MoveHistory& history, const RuleSetFile& config, int players,
                                     MoveGenerator& generator, const LeaveTable& table, int limit);

// One position: the best `limit` moves of `rack` on `board`, and the one
// that leads to `after` marked (when given).
ReviewedTurn ReviewPosition(const Board& board, const RuleSet& rules, const std::string& rack, int bagLeft,
                            MoveGenerator& generator, const LeaveTable& table, int limit,
                            const Board* after = nullptr);

}  // namespace mobrix
