/*
 * Refines the order of the top candidate moves by random play-outs. Each round shuffles the unseen
 * tiles and deals seven to the other player. Every candidate is then played, the mover draws, and
 * the other player answers with its best move by equity. The mover's own next best equity is
 * added. The averages are stored on the ranked entries, and the first width entries are re-sorted
 * by them once enough rounds have run.
 */
#include "mobrix/ai/simulation.h"

#include <algorithm>
#include <random>

#include "mobrix/ai/play_out.h"

namespace mobrix {

namespace {

// The best move by equity of `rack` on `board`: its score and its equity;
// {0, leave of the whole rack} when it has none.
struct Reply {
  int score = 0;
  double equity = 0;
  CandidateMove move;
  bool found = false;
};

// Equity is score plus the leave's value; with no moves found stays false and both score and
// equity are 0.
Reply BestReply(MoveGenerator& generator, const LeaveTable& table, const SimulationSetup& s, const Board& board,
                const std::string& rack, int bagLeft) {
  const auto& moves = generator.FindMoves(board, s.rules, rack, s.maxLetters);
  Reply r;
  if (moves.empty()) return r;
  const TilesOut out{bagLeft, 0};
  for (const CandidateMove& m : moves) {
    const double equity = m.Score + LeaveEquity(RackLeave(rack, m), table, s.rules, out);
    // Strict comparison keeps the earliest of equally valued moves.
    if (!r.found || equity > r.equity) r = {m.Score, equity, m, true};
  }
  return r;
}

// One candidate on one draw: its score, less the reply, plus the next move.
double PlayOut(MoveGenerator& generator, const LeaveTable& table, const SimulationSetup& s,
               const CandidateMove& move, std::vector<std::uint8_t> bag, std::string other) {
  Board board = s.board;
  PlaceMove(board, s.rules, move);
  std::string rack = RackLeave(s.rack, move);
  DrawTiles(rack, bag);
  const int bagAfter = static_cast<int>(bag.size());
  const Reply reply = BestReply(generator, table, s, board, other, bagAfter);
  if (reply.found) {
    PlaceMove(board, s.rules, reply.move);
    // The game ends here: the mover's remaining tiles count twice against it and there is no next
    // move. A move of 20 answered by 30, with 5 points left on the rack, gives 20 - 30 - 10 = -20.
    if (RackLeave(other, reply.move).empty() && bag.empty())  // the other player went out
      return move.Score - reply.score - 2.0 * RackPoints(rack, s.rules);
  }
  const Reply next = BestReply(generator, table, s, board, rack, bagAfter);
  // When the mover has no next move, next.equity is 0.
  return move.Score - reply.score + next.equity;
}

}  // namespace

int Simulate(MoveGenerator& generator, const LeaveTable& table, const SimulationSetup& s,
             const std::vector<CandidateMove>& candidates, std::vector<RankedMove>& ranked,
             const std::function<bool()>& stop) {
  // Width is capped by the ranked list; fewer than two candidates leaves nothing to compare.
  const int width = std::min<int>(s.width, static_cast<int>(ranked.size()));
  if (width < 2) return 0;
  const std::vector<std::uint8_t> unseen = UnseenTiles(s.board, s.rules, s.rack);
  std::mt19937_64 random(s.seed);
  int rounds = 0;
  std::vector<double> totals(static_cast<std::size_t>(width), 0.0);
  // stop is checked before each round, so a round once started always finishes for every
  // candidate.
  while (rounds < s.maxRounds && !stop()) {
    std::vector<std::uint8_t> tiles = unseen;
    std::shuffle(tiles.begin(), tiles.end(), random);
    // The other rack is the first seven unseen tiles; the bag the rest.
    std::string other;
    DrawTiles(other, tiles);
    for (int i = 0; i < width; ++i) {
      const CandidateMove& move = candidates[static_cast<std::size_t>(ranked[static_cast<std::size_t>(i)].index)];
      totals[static_cast<std::size_t>(i)] += PlayOut(generator, table, s, move, tiles, other);
    }
    ++rounds;
  }
  if (rounds == 0) return 0;
  for (int i = 0; i < width; ++i) {
    RankedMove& r = ranked[static_cast<std::size_t>(i)];
    r.simulated = totals[static_cast<std::size_t>(i)] / rounds;
    r.rounds = rounds;
  }
  // Below minRounds the averages are recorded but the order is kept; stable_sort keeps equal
  // averages in their earlier order and leaves entries past width untouched.
  if (rounds < s.minRounds) return rounds;
  std::stable_sort(ranked.begin(), ranked.begin() + width,
                   [](const RankedMove& a, const RankedMove& b) { return a.simulated > b.simulated; });
  return rounds;
}

}  // namespace mobrix
