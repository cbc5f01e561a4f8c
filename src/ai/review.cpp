/*
 * Replays a recorded game and, for each turn whose rack is known, ranks every move that was
 * possible from the position before it, keeping the best few plus the move actually made.
 * BoardAfter rebuilds the board after a prefix of the history. ReviewGame carries one board
 * forward record by record and hands each position to ReviewPosition. ReviewPosition finds the
 * played move by comparing boards, not by matching the record's text.
 */
#include "mobrix/ai/review.h"

#include <algorithm>

#include "mobrix/ai/expert.h"
#include "mobrix/ai/play_out.h"

namespace mobrix {

// Starts from the rule file's layout and lays only the plays among the first count records; passes
// and exchanges leave the board unchanged, and a count past the end stops at the history's size.
Board BoardAfter(const MoveHistory& history, std::size_t count, const RuleSetFile& config) {
  Board board;
  board.ApplyLayout(config);
  for (std::size_t i = 0; i < count && i < history.size(); ++i)
    if (history[i].Kind == MoveKind::Play) LayRecordedPlay(board, config.Rules, history[i]);
  return board;
}

ReviewedTurn ReviewPosition(const Board& board, const RuleSet& rules, const std::string& rack, int bagLeft,
                            MoveGenerator& generator, const LeaveTable& table, int limit, const Board* after) {
  ReviewedTurn turn;
  turn.board = board;
  turn.rack = rack;
  turn.bagLeft = bagLeft;
  const std::vector<CandidateMove>& all = generator.FindMoves(board, rules, rack, 7);
  const std::vector<RankedMove> ranked = ExpertRanking(all, board, rules, rack, bagLeft, table);
  int playedAt = -1;
  // Lays each ranked move on a copy of the board in rank order and stops at the first whose result
  // equals the board after the record; playedAt is that zero-based rank, or -1 when nothing
  // matches or no after board is given.
  for (std::size_t i = 0; after && i < ranked.size() && playedAt < 0; ++i) {
    Board b = board;
    PlaceMove(b, rules, all[static_cast<std::size_t>(ranked[i].index)]);
    if (b == *after) playedAt = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const bool isPlayed = static_cast<int>(i) == playedAt;
    // With limit 10 and the played move ranked 40th, the first ten are kept and the played one
    // becomes an eleventh entry.
    if (static_cast<int>(i) >= limit && !isPlayed) continue;
    RankedMove r = ranked[i];
    // Renumbers the index so it points into turn.moves rather than into the generator's full list.
    r.index = static_cast<int>(turn.moves.size());
    turn.moves.push_back(all[static_cast<std::size_t>(ranked[i].index)]);
    turn.ranked.push_back(r);
    if (isPlayed) turn.played = r.index;
  }
  // One-based rank; 0 means the played move was not found.
  turn.playedRank = playedAt + 1;
  return turn;
}

std::vector<ReviewedTurn> ReviewGame(const MoveHistory& history, const RuleSetFile& config, int players,
                                     MoveGenerator& generator, const LeaveTable& table, int limit) {
  std::vector<ReviewedTurn> turns;
  Board board;
  board.ApplyLayout(config);
  for (std::size_t i = 0; i < history.size(); ++i) {
    const MoveRecord& r = history[i];
    Board after = board;
    const bool play = r.Kind == MoveKind::Play && LayRecordedPlay(after, config.Rules, r);
    if ((play || r.Kind == MoveKind::Pass || r.Kind == MoveKind::Exchange) && !r.Rack.empty()) {
      const int unseen = static_cast<int>(UnseenTiles(board, config.Rules, r.Rack).size());
      // Estimates the bag as unseen tiles less seven per opponent, counting at least one opponent:
      // 30 unseen with 2 players gives 23, with 4 players 9, and a negative result becomes 0.
      const int bag = std::max(0, unseen - 7 * std::max(1, players - 1));
      turns.push_back(ReviewPosition(board, config.Rules, r.Rack, bag, generator, table, limit, play ? &after : nullptr));
      turns.back().record = static_cast<int>(i);
    }
    // Advances even on turns that were not reviewed, so later positions stay in step with the
    // history.
    board = after;
  }
  return turns;
}

}  // namespace mobrix
