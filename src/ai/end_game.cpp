#include "mobrix/ai/end_game.h"

#include <algorithm>

#include "mobrix/ai/play_out.h"

namespace mobrix {

namespace {

// The best move of `rack` for a player who may go out: its score, plus
// twice the points of `otherRack` when it empties the rack, else less the
// points it keeps. `found` false (and `value` minus the rack's points) when
// there is none.
struct Answer {
  double value = 0;
  CandidateMove move;
  bool found = false;
  bool out = false;
};

Answer BestAnswer(MoveGenerator& generator, const EndGameSetup& s, const Board& board, const std::string& rack,
                  const std::string& otherRack) {
  Answer best;
  best.value = -RackPoints(rack, s.rules);
  const int otherPoints = RackPoints(otherRack, s.rules);
  for (const CandidateMove& m : generator.FindMoves(board, s.rules, rack, s.maxLetters)) {
    const bool out = m.TileCount == static_cast<int>(rack.size());
    const double value = m.Score + (out ? 2.0 * otherPoints : -RackPoints(RackLeave(rack, m), s.rules));
    if (!best.found || value > best.value) best = {value, m, true, out};
  }
  return best;
}

}  // namespace

double EndGameValue(MoveGenerator& generator, const EndGameSetup& s, const CandidateMove& move) {
  const std::string kept = RackLeave(s.rack, move);
  if (kept.empty()) return move.Score + 2.0 * RackPoints(s.other, s.rules);
  Board board = s.board;
  PlaceMove(board, s.rules, move);
  const Answer answer = BestAnswer(generator, s, board, s.other, kept);
  if (answer.out) return move.Score - answer.move.Score - 2.0 * RackPoints(kept, s.rules);
  const std::string other = answer.found ? RackLeave(s.other, answer.move) : s.other;
  if (answer.found) PlaceMove(board, s.rules, answer.move);
  const double taken = answer.found ? answer.move.Score : 0;
  return move.Score - taken + BestAnswer(generator, s, board, kept, other).value;
}

void RankEndGame(MoveGenerator& generator, const EndGameSetup& s, const std::vector<CandidateMove>& candidates,
                 std::vector<RankedMove>& ranked) {
  const int width = std::min<int>(s.width, static_cast<int>(ranked.size()));
  if (width < 1) return;
  // A candidate that goes out, if any, takes the last place looked at.
  const auto goesOut = [&](const RankedMove& r) {
    return candidates[static_cast<std::size_t>(r.index)].TileCount == static_cast<int>(s.rack.size());
  };
  const auto out = std::find_if(ranked.begin(), ranked.end(), goesOut);
  if (out != ranked.end() && out - ranked.begin() >= width) std::rotate(ranked.begin() + width - 1, out, out + 1);
  for (int i = 0; i < width; ++i) {
    RankedMove& r = ranked[static_cast<std::size_t>(i)];
    r.simulated = EndGameValue(generator, s, candidates[static_cast<std::size_t>(r.index)]);
    r.rounds = 1;
  }
  std::stable_sort(ranked.begin(), ranked.begin() + width,
                   [](const RankedMove& a, const RankedMove& b) { return a.simulated > b.simulated; });
}

}  // namespace mobrix
