// What a search prepares before laying any tile: the board in the padded
// layout, the cross-check masks, the start lengths and the rack.
#include <algorithm>
#include <bit>

#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/search_rack.h"
#include "mobrix/ai/start_tables.h"

namespace mobrix {

// Every padded square starts as a wall with value 0 and factors 1, so squares outside
// 1..kBoardSize stay walls. A tile keeps its letter code (kNoLetter when Shown is not a..z) and
// its value but no premium, since factors are set only on empty squares; a wall inside the board
// keeps kWall.
void MoveGenerator::ReadBoard(const Board& board, const RuleSet& rules) {
  letter_.fill(kWall);
  value_.fill(0);
  letterFactor_.fill(1);
  wordFactor_.fill(1);
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      const BoardCell& c = board.At(x, y);
      const int s = Index(x, y);
      if (c.Occupied) {
        letter_[s] = c.Shown >= 'a' && c.Shown <= 'z' ? static_cast<std::uint8_t>(c.Shown - 'a') : kNoLetter;
        value_[s] = static_cast<std::uint32_t>(c.Value);
        continue;
      }
      if (c.IsWall()) continue;
      letter_[s] = kEmpty;
      switch (c.Kind) {
        case LightBlue: letterFactor_[s] = rules.PremiumMultiplier[0]; break;
        case Pink: wordFactor_[s] = rules.PremiumMultiplier[1]; break;
        case DarkBlue: letterFactor_[s] = rules.PremiumMultiplier[2]; break;
        case Red: wordFactor_[s] = rules.PremiumMultiplier[3]; break;
        default: break;
      }
    }
  }
  for (int l = 0; l < 26; ++l) letterValue_[static_cast<std::size_t>(l)] = rules.LetterValue[static_cast<std::size_t>(l)];
  // bonus_ is indexed by tiles laid: bonus_[1] is LengthBonus[0] and bonus_[7] is LengthBonus[6];
  // laying no tile earns nothing.
  bonus_[0] = 0;
  for (int t = 1; t <= 7; ++t)
    bonus_[static_cast<std::size_t>(t)] = static_cast<std::uint32_t>(rules.LengthBonus[static_cast<std::size_t>(t - 1)]);
}

void MoveGenerator::ComputeCrossChecks() {
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      const int s = Index(x, y);
      // Only empty squares get checks and runs; the entries of other squares keep whatever they
      // held.
      if (letter_[s] != kEmpty) continue;
      CrossCheck(s, 1, kAcross);      // a tile laid across forms a word down
      CrossCheck(s, kStride, kDown);  // and one laid down a word across
      // Runs follow the move's own line, so across uses kStride, the reverse of the cross-check
      // steps above.
      ComputeRuns(s, kStride, kAcross);
      ComputeRuns(s, 1, kDown);
    }
  }
}

// The letters that make the perpendicular word through an empty square a
// word: the graph is followed through the tiles before the square, then
// each letter it allows there is followed through the tiles after it.
void MoveGenerator::CrossCheck(int square, int step, Direction dir) {
  const auto d = static_cast<std::size_t>(dir);
  const auto s = static_cast<std::size_t>(square);
  auto letterAt = [&](int q) { return letter_[static_cast<std::size_t>(q)]; };
  // Only codes below kEmpty count as tiles, so a tile holding kNoLetter also joins the word and
  // then fails the c < 26 test below.
  const bool before = letterAt(square - step) < kEmpty;
  const bool after = letterAt(square + step) < kEmpty;
  hasCross_[d][s] = before || after;
  crossSum_[d][s] = 0;
  // With no neighbour no perpendicular word forms: any letter may go here and nothing is added.
  crossMask_[d][s] = SearchGraph::kAllLetters;
  if (!before && !after) return;
  std::uint32_t sum = 0, mask = 0;
  int top = square;
  while (letterAt(top - step) < kEmpty) top -= step;
  std::uint32_t state = graph_->Root();
  bool alive = true;
  // alive turns false at the first tile the graph cannot follow; from then on state is not
  // advanced and no letter is allowed.
  for (int q = top; q != square; q += step) {
    alive = alive && graph_->Follow(state, letterAt(q));
    // sum holds the face values of the perpendicular word's tiles on both sides, not of the tile
    // that will be laid.
    sum += value_[static_cast<std::size_t>(q)];
  }
  int end = square + step;
  while (letterAt(end) < kEmpty) {
    sum += value_[static_cast<std::size_t>(end)];
    end += step;
  }
  for (std::uint32_t m = alive ? graph_->Letters(state) : 0; m; m &= m - 1) {
    const int l = std::countr_zero(m);
    // ends starts as whether the prefix plus l is a word, which stands when no tile follows; each
    // later tile replaces it with whether the word ends on that tile.
    bool ends = (graph_->Ends(state) >> l) & 1u, alongGraph = true;
    std::uint32_t st = graph_->Child(state, l);
    for (int q = square + step; q != end && alongGraph; q += step) {
      const std::uint8_t c = letterAt(q);
      // With C above and T below, for l = a, ends first tells whether CA is a word, then whether
      // CAT ends at T; only then is bit a set.
      ends = c < 26 && ((graph_->Ends(st) >> c) & 1u);
      alongGraph = graph_->Follow(st, c);
    }
    if (alongGraph && ends) mask |= 1u << l;
  }
  crossSum_[d][s] = sum;
  crossMask_[d][s] = mask;
}

// Records where the run of tiles right after the square along step ends and the sum of their face
// values: with tiles worth 2 and 3 after s, runEnd is s + 3*step and runSum is 5.
void MoveGenerator::ComputeRuns(int square, int step, Direction dir) {
  std::uint32_t sum = 0;
  int end = square + step;
  for (; letter_[static_cast<std::size_t>(end)] < kEmpty; end += step) sum += value_[static_cast<std::size_t>(end)];
  runEnd_[dir][static_cast<std::size_t>(square)] = static_cast<std::int16_t>(end);
  runSum_[dir][static_cast<std::size_t>(square)] = sum;
}

void MoveGenerator::ComputeStartLengths(const Board& board, const RuleSet& rules) {
  // It is a first move while the start square is off the board or holds no fixed tile.
  const bool firstMove =
      !(Board::Inside(rules.StartColumn, rules.StartRow) && board.At(rules.StartColumn, rules.StartRow).Fixed);
  // Squares holding a tile keep length 0, because the loop below skips them.
  for (auto& l : lengths_) l.fill(0);
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      if (letter_[static_cast<std::size_t>(Index(x, y))] != kEmpty) continue;
      // Qualified so that it reaches the free function rather than this member.
      const StartLengths s = mobrix::ComputeStartLengths(board, rules, firstMove, x, y);
      lengths_[kAcross][static_cast<std::size_t>(Index(x, y))] = s.Across;
      lengths_[kDown][static_cast<std::size_t>(Index(x, y))] = s.Down;
    }
  }
}

// Blanks are counted apart and set no bit in rackMask_, while rackLength_ includes them: "aab*"
// from SearchRack gives two a, one b, bits 0 and 1, one blank and length 4.
void MoveGenerator::ReadRack(std::string_view rackText) {
  rackCount_.fill(0);
  rackMask_ = 0;
  rackBlanks_ = 0;
  const std::string rack = SearchRack(rackText);
  rackLength_ = static_cast<int>(rack.size());
  for (char c : rack) {
    if (c == '*') {
      ++rackBlanks_;
    } else {
      ++rackCount_[static_cast<std::size_t>(c - 'a')];
      rackMask_ |= 1u << (c - 'a');
    }
  }
}

}  // namespace mobrix
