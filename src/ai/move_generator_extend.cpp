// Laying tiles along the line of a move, one square after another.
#include <algorithm>
#include <bit>

#include "mobrix/ai/move_generator.h"

namespace mobrix {

// Lays each letter the rack, the cross-check and the word graph allow on
// the empty square `square`, in alphabet order, each distinct letter once.
// A letter is laid as a real tile while the rack has one and as a blank
// otherwise; which tiles of a word may be blanks is worked out once the
// word is found (see Designate), so a word is walked once however many
// ways the blanks can make it. The tiles right after the square are
// followed once for each letter.
template <int Step>
void MoveGenerator::Extend(int square, Node node, int laid, std::uint32_t mainSum, std::uint32_t wordFactor,
                           std::uint32_t crossTotal) {
  const auto s = static_cast<std::size_t>(square);
  if (letter_[s] == kWall) return;
  std::uint32_t wanted = graph_->Letters(node) & crossMask_[dir_][s] & Playable();
  if (!wanted) return;
  const int next = runEnd_[dir_][s];
  std::uint32_t complete = graph_->Ends(node) & wanted;
  mainSum += runSum_[dir_][s];
  if (next == square + Step) {
    // Mostly no tile follows, and the word goes on from the letter's own
    // node: no table of nodes to fill first.
    LayEach<Step>(square, wanted, complete, [&](int l) { return graph_->Child(node, l); }, laid, mainSum, wordFactor,
                  crossTotal);
    return;
  }
  std::array<Node, 26> after;
  FollowTiles<Step>(square, next, node, wanted, complete, after);
  LayEach<Step>(square, wanted, complete, [&](int l) { return after[static_cast<std::size_t>(l)]; }, laid, mainSum,
                wordFactor, crossTotal);
}

// Follows the tiles between `square` and `next` from each wanted letter:
// drops the letters they do not continue, marks in `complete` those after
// which they end a word, and leaves in `after` the node each letter reaches.
// No branch depends on the graph, so the walks of the letters overlap
// instead of waiting for one another's nodes.
template <int Step>
void MoveGenerator::FollowTiles(int square, int next, Node node, std::uint32_t& wanted, std::uint32_t& complete,
                                std::array<Node, 26>& after) const {
  std::uint32_t alive = 0, ending = 0;
  for (std::uint32_t m = wanted; m; m &= m - 1) {
    const int l = std::countr_zero(m);
    Node n = graph_->Child(node, l);
    bool ok = true, ends = false;
    for (int q = square + Step; q != next; q += Step) {
      const unsigned c = letter_[static_cast<std::size_t>(q)];  // kNoLetter continues no word
      const std::uint32_t letters = graph_->Letters(n);
      ends = (graph_->Ends(n) >> c) & 1u;
      ok &= (letters >> c) & 1u;
      n = ok ? graph_->Child(n, static_cast<int>(c)) : n;
    }
    after[static_cast<std::size_t>(l)] = n;
    alive |= static_cast<std::uint32_t>(ok) << l;
    ending |= static_cast<std::uint32_t>(ok && ends) << l;
  }
  wanted = alive;
  complete = ending;
}

// Lays the letters of `wanted` one after another, the word going on from
// nodeOf(letter).
template <int Step, typename NodeOf>
void MoveGenerator::LayEach(int square, std::uint32_t wanted, std::uint32_t complete, NodeOf nodeOf, int laid,
                            std::uint32_t mainSum, std::uint32_t wordFactor, std::uint32_t crossTotal) {
  for (std::uint32_t m = wanted; m; m &= m - 1) {
    const int l = std::countr_zero(m);
    Lay<Step>(square, l, nodeOf(l), (complete >> l) & 1u, laid, mainSum, wordFactor, crossTotal);
  }
}

// One trial tile, the main word having reached `after` through it and the
// tiles after it: record the word when it is complete, then go on. Scores
// count every tile as a real one; a blank's share is taken off later.
template <int Step>
void MoveGenerator::Lay(int square, int letter, Node after, bool complete, int laid, std::uint32_t mainSum,
                        std::uint32_t wordFactor, std::uint32_t crossTotal) {
  const auto s = static_cast<std::size_t>(square);
  const std::uint32_t points = letterValue_[static_cast<std::size_t>(letter)] * letterFactor_[s];
  mainSum += points;
  wordFactor *= wordFactor_[s];
  if (hasCross_[dir_][s]) crossTotal += (crossSum_[dir_][s] + points) * wordFactor_[s];
  laid_ = WithTile(laid_, laid, letter, false);
  ++laid;
  if (complete && (startLengths_ & (1u << laid)))
    Record(laid, mainSum * wordFactor + crossTotal + bonus_[static_cast<std::size_t>(laid)],
           rackCount_[static_cast<std::size_t>(letter)] ? forced_ : WithNeed(forced_, letter));
  // Go on only if the word graph can end a word where a longer move may end.
  const int next = runEnd_[dir_][s];
  const int length = (next - startSquare_) / Step;
  if (laid >= maxLetters_ || laid >= rackLength_ || !(graph_->EndDepths(after) & (endLengths_ >> length))) return;
  const bool blank = TakeTile(letter);
  Extend<Step>(next, after, laid, mainSum, wordFactor, crossTotal);
  PutBack(letter, blank);
}

void MoveGenerator::Record(int laid, std::uint32_t score, Needs needs) {
  if (keepNeeds_) wordNeeds_.push_back(needs);
  words_.push_back({laid_, static_cast<std::int32_t>(score), bucket_, static_cast<std::uint8_t>(laid)});
}

template void MoveGenerator::Extend<MoveGenerator::kStride>(int, Node, int, std::uint32_t, std::uint32_t,
                                                            std::uint32_t);
template void MoveGenerator::Extend<1>(int, Node, int, std::uint32_t, std::uint32_t, std::uint32_t);

template void MoveGenerator::Lay<MoveGenerator::kStride>(int, int, Node, bool, int, std::uint32_t, std::uint32_t,
                                                         std::uint32_t);
template void MoveGenerator::Lay<1>(int, int, Node, bool, int, std::uint32_t, std::uint32_t, std::uint32_t);

}  // namespace mobrix
