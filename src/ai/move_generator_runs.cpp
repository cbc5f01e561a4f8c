// Start squares before an anchor that two or more of the board's tiles
// follow at once.
//
// Their moves spell a word that begins with the tiles laid before the
// anchor, the anchor's letter and the board's tiles after it. Laying the
// first letters one by one, a walk of the word graph learns only at the
// anchor whether the board's tiles fit, and most of its paths fail there;
// the beginnings of the right length that end in those tiles are looked up
// instead, and each one the rack can lay goes on from the anchor as the
// walk would have. The words they lead to come out of alphabet order and
// are sorted back by start square (see SortBucket).
#include <bit>

#include "mobrix/ai/move_generator.h"

namespace mobrix {

namespace {

// The letters a beginning must have from one of its letters on: a value
// and a mask over PrefixIndex::Entry's two words of letters.
struct Pattern {
  std::uint64_t low = 0, lowMask = 0;
  std::uint32_t high = 0, highMask = 0;

  void Set(int i, int letter) {
    if (i < 12) {
      low |= static_cast<std::uint64_t>(letter) << (5 * i);
      lowMask |= std::uint64_t{31} << (5 * i);
    } else {
      high |= static_cast<std::uint32_t>(letter) << (5 * (i - 12));
      highMask |= 31u << (5 * (i - 12));
    }
  }
  bool Matches(const PrefixIndex::Entry& e) const { return (e.low & lowMask) == low && (e.high & highMask) == high; }
};

}  // namespace

// `starts` holds the start squares (bit j: j squares before the anchor).
// The beginnings of each length that end in the run's last three letters,
// or in a letter the anchor takes and a run of two, are few and nearly all
// fit the run, where the walk tries many first letters in vain. Before a
// single tile the lists are long, most of their beginnings need letters the
// rack lacks, and the walk is the cheaper: such anchors are left to it.
template <int Step>
void MoveGenerator::SearchBeforeRun(int anchor, std::uint8_t starts) {
  // anchorLetters_ is empty when a tile of the run continues no word.
  const std::uint32_t anchorLetters = anchorLetters_ & Playable();
  if (!anchorLetters) return;
  const auto& run = anchorRun_;
  const int runLength = anchorRunLength_;
  const PrefixIndex& prefixes = graph_->Prefixes();
  for (std::uint32_t m = starts; m; m &= m - 1) {
    const int before = std::countr_zero(m);
    const int length = before + 1 + runLength;
    if (length > PrefixIndex::kLongest) continue;
    StartAt(anchor - before * Step, dir_);
    unsorted_[bucket_] = true;
    Pattern pattern;
    for (int r = 0; r < runLength; ++r) pattern.Set(before + 1 + r, run[static_cast<std::size_t>(r)]);
    const auto each = [&](std::span<const PrefixIndex::Entry> list) {
      for (const PrefixIndex::Entry& e : list) {
        if (!pattern.Matches(e) || !((anchorLetters >> e.Letter(before)) & 1u)) continue;
        // Each letter the rack lacks takes a blank at least.
        std::uint32_t letters = 0;
        for (int i = 0; i <= before; ++i) letters |= 1u << e.Letter(i);
        if (std::popcount(letters & ~rackMask_) <= rackBlanks_) FromPrefix<Step>(anchor, before, e);
      }
    };
    const int y = run[static_cast<std::size_t>(runLength - 2)], z = run[static_cast<std::size_t>(runLength - 1)];
    if (runLength >= 3) {
      each(prefixes.Ending(length, run[static_cast<std::size_t>(runLength - 3)], y, z));
    } else {
      for (std::uint32_t a = anchorLetters; a; a &= a - 1) each(prefixes.Ending(length, std::countr_zero(a), y, z));
    }
  }
}

// Lays the first `before` letters of the beginning on the squares before
// the anchor, if the rack holds them and the anchor's letter, and goes on
// with the anchor's letter.
template <int Step>
void MoveGenerator::FromPrefix(int anchor, int before, const PrefixIndex::Entry& prefix) {
  std::array<bool, 7> blank{};
  std::uint32_t sum = 0, factor = 1;
  int laid = 0;
  for (; laid < before; ++laid) {
    const int l = prefix.Letter(laid);
    if (rackCount_[static_cast<std::size_t>(l)] == 0 && rackBlanks_ == 0) break;
    const auto q = static_cast<std::size_t>(anchor - (before - laid) * Step);
    sum += letterValue_[static_cast<std::size_t>(l)] * letterFactor_[q];
    factor *= wordFactor_[q];
    laid_ = WithTile(laid_, laid, l, false);
    blank[static_cast<std::size_t>(laid)] = TakeTile(l);
  }
  const int c = prefix.Letter(before);
  if (laid == before && (rackCount_[static_cast<std::size_t>(c)] > 0 || rackBlanks_ > 0))
    Lay<Step>(anchor, c, prefix.node, prefix.IsWord(), before, sum + runSum_[dir_][static_cast<std::size_t>(anchor)],
              factor, 0);
  while (laid > 0) {
    --laid;
    PutBack(prefix.Letter(laid), blank[static_cast<std::size_t>(laid)]);
  }
}

template void MoveGenerator::SearchBeforeRun<MoveGenerator::kStride>(int, std::uint8_t);
template void MoveGenerator::SearchBeforeRun<1>(int, std::uint8_t);

}  // namespace mobrix
