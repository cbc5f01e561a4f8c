// From the words found to the sorted list of moves.
//
// The search walks each word once and counts all its tiles as real ones.
// A rack with blanks makes several moves of one word (each tile of it may
// be the blank, as far as the rack allows); they are worked out here, in
// the order in which a search that tried a blank's letters before the
// real tiles at every square would have found them. Then the quicksort.
#include <algorithm>
#include <bit>
#include <utility>

#include "mobrix/ai/move_generator.h"

namespace mobrix {

void MoveGenerator::Order() {
  SortWordsByStart();
  keys_.resize(0);
  const std::vector<FoundMove>* listed = nullptr;
  if (rackBlanks_ == 0) {
    keys_.reserve(words_.size());
    for (std::uint32_t i = 0; i < byStart_.size(); ++i) keys_.push_back({byStart_[i].Score, i});
    listed = &byStart_;
  } else {
    found_.clear();
    for (int b = 0; b < kBuckets; ++b) {
      const std::uint32_t begin = bucketStart_[static_cast<std::size_t>(b)];
      const std::uint32_t end = bucketStart_[static_cast<std::size_t>(b) + 1];
      if (begin == end) continue;
      PrepareStart(static_cast<std::uint16_t>(b));
      Designate(begin, end, 0, {});
    }
    keys_.reserve(found_.size());
    for (std::uint32_t i = 0; i < found_.size(); ++i) keys_.push_back({found_[i].Score, i});
    listed = &found_;
  }
  SortByScore(keys_, [](const CandidateKey& k) { return k.Score; });
  // The records are read in score order, that is, all over the list: ask
  // for each one some moves ahead.
  constexpr std::size_t kAhead = 16;
  candidates_.resize(keys_.size());
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (i + kAhead < keys_.size()) __builtin_prefetch(&(*listed)[keys_[i + kAhead].Index]);
    Expand((*listed)[keys_[i].Index], candidates_[i]);
  }
  if (candidates_.empty()) {
    computerMove_ = CandidateMove{};
    computerMove_.Score = -1;
  } else {
    computerMove_ = candidates_.front();
  }
}

// The words of each start square in the order its search found them (that
// is, in alphabet order, a word before its longer continuations), the
// start squares column by column, across before down. Start square b's
// words are byStart_[bucketStart_[b], bucketStart_[b + 1]).
void MoveGenerator::SortWordsByStart() {
  bucketStart_.fill(0);
  for (const FoundMove& w : words_) ++bucketStart_[w.Bucket + 1u];
  for (int b = 0; b < kBuckets; ++b) bucketStart_[b + 1u] += bucketStart_[static_cast<std::size_t>(b)];
  auto next = bucketStart_;
  byStart_.resize(words_.size());
  byStartNeeds_.resize(keepNeeds_ ? words_.size() : 0);
  for (std::size_t i = 0; i < words_.size(); ++i) {
    const std::uint32_t p = next[words_[i].Bucket]++;
    byStart_[p] = words_[i];
    if (keepNeeds_) byStartNeeds_[p] = wordNeeds_[i];
  }
  for (std::size_t b = 0; b < kBuckets; ++b)
    if (unsorted_[b]) SortBucket(bucketStart_[b], bucketStart_[b + 1]);
}

// Puts the words of one start square in the order of a walk from it: by
// their letters in alphabet order, a word before its continuations.
void MoveGenerator::SortBucket(std::uint32_t begin, std::uint32_t end) {
  if (end - begin < 2) return;
  sortKeys_.clear();
  for (std::uint32_t i = begin; i < end; ++i) {
    const FoundMove& w = byStart_[i];
    std::uint64_t key = 0;
    for (int t = 0; t < w.TileCount; ++t)
      key |= static_cast<std::uint64_t>(LetterOf(w.Tiles, t) + 1) << (kTileBits * (6 - t));
    sortKeys_.push_back({key, i});
  }
  std::sort(sortKeys_.begin(), sortKeys_.end());
  sortWords_.assign(byStart_.begin() + begin, byStart_.begin() + end);
  if (keepNeeds_) sortNeeds_.assign(byStartNeeds_.begin() + begin, byStartNeeds_.begin() + end);
  for (std::uint32_t i = begin; i < end; ++i) {
    const std::uint32_t from = sortKeys_[i - begin].second - begin;
    byStart_[i] = sortWords_[from];
    if (keepNeeds_) byStartNeeds_[i] = sortNeeds_[from];
  }
}

// The squares the tiles of the start square's moves lie on.
void MoveGenerator::PrepareStart(std::uint16_t bucket) {
  designatedDir_ = static_cast<std::uint8_t>(bucket & 1u);
  const int column = (bucket >> 1) / kBoardSize + 1, row = (bucket >> 1) % kBoardSize + 1;
  const int step = designatedDir_ == kAcross ? kStride : 1;
  wordFactorUpTo_[0] = 1;
  int q = Index(column, row);
  for (int t = 0; t < 7; ++t) {
    while (letter_[static_cast<std::size_t>(q)] < kEmpty) q += step;
    if (letter_[static_cast<std::size_t>(q)] == kWall) break;
    tileSquare_[static_cast<std::size_t>(t)] = q;
    wordFactorUpTo_[static_cast<std::size_t>(t) + 1] = wordFactorUpTo_[static_cast<std::size_t>(t)] * wordFactor_[static_cast<std::size_t>(q)];
    q += step;
  }
}

inline void MoveGenerator::Emit(const FoundMove& word, const Made& made) {
  const std::uint32_t score = static_cast<std::uint32_t>(word.Score) -
                              made.blankMain * wordFactorUpTo_[word.TileCount] - made.blankCross;
  found_.push_back({made.tiles, static_cast<std::int32_t>(score), word.Bucket, word.TileCount});
}

// The words of byStart_[begin, end) share their first `depth` letters,
// laid as `made` says. The moves go to found_ as the plain search finds
// them: the word that ends here, then, letter by letter in alphabet order,
// the continuations with the blank on the next square, then those with a
// real tile there.
void MoveGenerator::Designate(std::uint32_t begin, std::uint32_t end, int depth, const Made& made) {
  const FoundMove& first = byStart_[begin];
  if (first.TileCount == depth) {
    Emit(first, made);
    if (++begin == end) return;
  }
  if (rackBlanks_ == 0) {
    RealTail(begin, end, depth, made);
    return;
  }
  // The runs of words with the same next letter.
  std::array<std::uint32_t, 27> runStart;
  std::array<std::uint8_t, 26> runLetter;
  int runs = 0;
  for (std::uint32_t i = begin; i < end; ++i) {
    const auto l = static_cast<std::uint8_t>(LetterOf(byStart_[i].Tiles, depth));
    if (runs == 0 || runLetter[static_cast<std::size_t>(runs - 1)] != l) {
      runLetter[static_cast<std::size_t>(runs)] = l;
      runStart[static_cast<std::size_t>(runs++)] = i;
    }
  }
  runStart[static_cast<std::size_t>(runs)] = end;
  const auto q = static_cast<std::size_t>(tileSquare_[static_cast<std::size_t>(depth)]);
  const std::uint32_t letterFactor = letterFactor_[q];
  const std::uint32_t crossFactor = hasCross_[designatedDir_][q] ? wordFactor_[q] : 0;
  --rackBlanks_;
  for (int r = 0; r < runs; ++r) {
    const int l = runLetter[static_cast<std::size_t>(r)];
    const std::uint32_t points = letterValue_[static_cast<std::size_t>(l)] * letterFactor;
    const Made blank{WithTile(made.tiles, depth, l, true), WithNeed(made.blanks, l), made.blankMain + points,
                     made.blankCross + points * crossFactor};
    Designate(runStart[static_cast<std::size_t>(r)], runStart[static_cast<std::size_t>(r) + 1], depth + 1, blank);
  }
  ++rackBlanks_;
  for (int r = 0; r < runs; ++r) {
    const int l = runLetter[static_cast<std::size_t>(r)];
    int& count = rackCount_[static_cast<std::size_t>(l)];
    if (count == 0) continue;
    --count;
    Made real = made;
    real.tiles = WithTile(made.tiles, depth, l, false);
    Designate(runStart[static_cast<std::size_t>(r)], runStart[static_cast<std::size_t>(r) + 1], depth + 1, real);
    ++count;
  }
}

// With no blank left every word goes on with real tiles only: each one
// that the rack still holds makes one move, and they come in the order of
// the words. With few blanks, a word is held when the letters the blanks
// stand for include those it needs; otherwise its letters are counted.
void MoveGenerator::RealTail(std::uint32_t begin, std::uint32_t end, int depth, const Made& made) {
  const std::uint64_t before = (std::uint64_t{1} << (depth * kTileBits)) - 1;
  Made move = made;
  // Read through plain pointers: found_ grows meanwhile, and the compiler
  // would otherwise fetch these vectors' data again for every word.
  const FoundMove* words = byStart_.data();
  const Needs* needs = keepNeeds_ ? byStartNeeds_.data() : nullptr;
  for (std::uint32_t i = begin; i < end; ++i) {
    const FoundMove& w = words[i];
    if (needs ? !Covers(made.blanks, needs[i]) : !HeldFrom(w, depth)) continue;
    move.tiles = (made.tiles & before) | (w.Tiles & ~before);
    Emit(w, move);
  }
}

// Whether the rack holds the word's letters from `depth` on.
bool MoveGenerator::HeldFrom(const FoundMove& w, int depth) {
  bool held = true;
  for (int t = depth; t < w.TileCount; ++t) held &= rackCount_[static_cast<std::size_t>(LetterOf(w.Tiles, t))]-- > 0;
  for (int t = depth; t < w.TileCount; ++t) ++rackCount_[static_cast<std::size_t>(LetterOf(w.Tiles, t))];
  return held;
}

}  // namespace mobrix
