/*
 * Plays whole self-play games and averages, for each leave kept after a move, the score of the
 * same player's next move. TrainLeaves runs the games one after another with one generator, one
 * random engine and one table of sums. Each TrainingGame fills and shuffles a bag, then alternates
 * two racks through Turn. Turn pays the pending leave with the move just chosen, then sets the
 * next pending leave. At the end the sums are filtered by minCount, put in a fixed order and
 * turned into means.
 */
#include "mobrix/ai/leave_training.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>

#include "mobrix/ai/equity.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/play_out.h"

namespace mobrix {

namespace {

// Running total of next-move scores for one leave text. Any entry holds at least one score,
// because Turn creates it and counts it in the same step.
struct Sum {
  double total = 0;
  std::uint32_t count = 0;
};

class TrainingGame {
 public:
  TrainingGame(const LeaveTraining& t, MoveGenerator& generator, std::mt19937& random,
               std::unordered_map<std::string, Sum>& sums)
      : t_(t), generator_(generator), random_(random), sums_(sums) {}

  void Play() {
    board_.ApplyLayout(t_.config);
    for (int c = 0; c < 27; ++c)
      bag_.insert(bag_.end(), t_.config.Rules.LetterCount[static_cast<std::size_t>(c)], static_cast<std::uint8_t>(c));
    std::shuffle(bag_.begin(), bag_.end(), random_);
    for (std::string& rack : racks_) DrawTiles(rack, bag_);
    // idle counts consecutive turns without a move. Six in a row, three per player, end the game.
    // p alternates 0, 1, 0, and so on.
    for (int idle = 0, p = 0; idle < 6; p ^= 1) {
      if (!Turn(p)) {
        ++idle;
        continue;
      }
      idle = 0;
      // The game ends once the player who just moved has an empty rack and the bag is empty.
      if (racks_[p].empty() && bag_.empty()) break;
    }
  }

 private:
  // False when the player could only pass or exchange.
  bool Turn(int p) {
    std::string& rack = racks_[static_cast<std::size_t>(p)];
    const auto& moves = generator_.FindMoves(board_, t_.config.Rules, rack, 7);
    if (moves.empty()) {
      // The leave kept last turn gets no observation, because the turn that should score it found
      // no move.
      pending_[static_cast<std::size_t>(p)].reset();
      if (bag_.size() >= 7) Exchange(rack);
      return false;
    }
    // The generator sorts moves best first, so index 0 is the top score. With a policy, the top
    // move by equity is taken instead.
    int chosen = 0;
    if (t_.policy) {
      const TilesOut out{static_cast<int>(bag_.size()), 0};
      chosen = RankByEquity(moves, rack, *t_.policy, t_.config.Rules, out).front().index;
    }
    const CandidateMove move = moves[static_cast<std::size_t>(chosen)];
    auto& pending = pending_[static_cast<std::size_t>(p)];
    if (pending) {
      Sum& s = sums_[*pending];
      s.total += move.Score;
      ++s.count;
      pending.reset();
    }
    std::string leave = RackLeave(rack, move);
    // Only a leave the bag can fully refill is remembered. For example, a bag of 3 and a 4-tile
    // move give no observation.
    if (bag_.size() >= static_cast<std::size_t>(move.TileCount) && leave.size() <= LeaveTable::kMaxTiles) pending = LeaveText(CountTiles(leave));
    PlaceMove(board_, t_.config.Rules, move);
    rack = leave;
    DrawTiles(rack, bag_);
    return true;
  }

  void Exchange(std::string& rack) {
    for (char c : rack) bag_.push_back(static_cast<std::uint8_t>(c == '*' ? kBlankCode : c - 'A'));
    rack.clear();
    std::shuffle(bag_.begin(), bag_.end(), random_);
    DrawTiles(rack, bag_);
  }

  const LeaveTraining& t_;
  MoveGenerator& generator_;
  std::mt19937& random_;
  std::unordered_map<std::string, Sum>& sums_;
  Board board_;
  std::vector<std::uint8_t> bag_;
  std::array<std::string, 2> racks_;
  std::array<std::optional<std::string>, 2> pending_;
};

}  // namespace

LeaveRecords TrainLeaves(const LeaveTraining& training) {
  MoveGenerator generator;
  generator.UseGraph(training.graph);
  // Every game draws from this one engine, so the records depend on both the seed and the number
  // of games.
  std::mt19937 random(training.seed);
  std::unordered_map<std::string, Sum> sums;
  for (int g = 1; g <= training.games; ++g) {
    TrainingGame(training, generator, random, sums).Play();
    if (training.progress) training.progress(g);
  }
  // Shorter leaves first, then in letter order, so files compare line by line.
  std::map<std::pair<std::size_t, std::string>, Sum> ordered;
  for (const auto& [leave, sum] : sums)
    if (sum.count >= training.minCount || leave == "-") ordered[{leave == "-" ? 0 : leave.size(), leave}] = sum;
  LeaveRecords records;
  records.games = static_cast<std::uint64_t>(training.games);
  records.seed = training.seed;
  for (const auto& [key, sum] : ordered) records.observations.push_back({key.second, sum.total / sum.count, sum.count});
  return records;
}

}  // namespace mobrix
