// The word graph in the form the move search walks fastest. Every node is a
// 16-byte record: a 26-bit mask of the letters that may follow, a mask of
// those that complete a word, where its children start, and the lengths of
// the words that can still be finished from it. The children of a node are
// consecutive records in letter order, so following a letter is a mask test
// and a population count, and one cache line serves several siblings. The
// search also asks which letters can stand some steps further on, and looks
// the words' beginnings up by their last letters (PrefixIndex).
//
// Built once from a dictionary (about a tenth of a second for a large one
// in a warm process, about 20 MB with its beginnings), or read back from the
// form stored beside the dictionary file (see search_form.h), and never
// changed; it does not refer to the dictionary afterwards.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "mobrix/ai/prefix_index.h"
#include "mobrix/dictionary/dictionary.h"

namespace mobrix {

class SearchGraph {
 public:
  using Node = std::uint32_t;
  // Every letter a..z as a mask.
  static constexpr std::uint32_t kAllLetters = (1u << 26) - 1;
  // Deepest look-ahead kept for DepthsOf.
  static constexpr int kLookAhead = 8;

  // One node record; the stored form keeps them as they are in memory.
  struct Record {
    std::uint32_t letters = 0;
    std::uint32_t ends = 0;
    std::uint32_t firstChild = 0;
    std::uint32_t endDepths = 0;
  };
  // Of a node: the letters that can stand 1..kLookAhead letters further on.
  using LookAhead = std::array<std::uint32_t, kLookAhead>;

  // The graph of no word.
  SearchGraph();
  // Converts the dictionary's word graph.
  explicit SearchGraph(const TScrabbleDictionary& dictionary);
  // Tables kept by `keep` (a stored form read back), already checked: every
  // child of every node lies within `nodes`, and `lookAhead` has one entry
  // per node.
  SearchGraph(std::span<const Record> nodes, std::span<const LookAhead> lookAhead, PrefixIndex prefixes,
              std::shared_ptr<const void> keep);
  // The tables point into the graph's own storage.
  SearchGraph(const SearchGraph&) = delete;
  SearchGraph& operator=(const SearchGraph&) = delete;

  // The node of the empty word.
  static constexpr Node Root() { return 0; }
  // Letters a..z (bit 0 = a) that continue the word.
  std::uint32_t Letters(Node n) const { return nodes_[n].letters; }
  // Letters whose addition completes a word.
  std::uint32_t Ends(Node n) const { return nodes_[n].ends; }
  // The node after `letter`, which must be one of Letters(n).
  Node Child(Node n, int letter) const {
    const Record& r = nodes_[n];
    return r.firstChild + static_cast<Node>(std::popcount(r.letters & ((1u << letter) - 1)));
  }
  // Moves `n` on by `letter` (a tile code: 0..25 a letter, anything else
  // no letter); false, leaving `n`, when no word goes on with it.
  bool Follow(Node& n, unsigned letter) const {
    if (letter >= 26 || !(Letters(n) & (1u << letter))) return false;
    n = Child(n, static_cast<int>(letter));
    return true;
  }
  // Bit k - 1 set: some word is finished from here with exactly k more letters.
  std::uint32_t EndDepths(Node n) const { return nodes_[n].endDepths; }
  // Bit k - 1 set (k = 1..kLookAhead): one of `letters` can stand k
  // letters further on.
  std::uint32_t DepthsOf(Node n, std::uint32_t letters) const {
    const auto& at = lookAhead_[n];
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi32(static_cast<int>(letters));
    // Bit i: lane i of at[first..first + 3] has none of the letters.
    const auto none = [&](std::size_t first) {
      const __m128i masks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&at[first]));
      const __m128i empty = _mm_cmpeq_epi32(_mm_and_si128(masks, want), _mm_setzero_si128());
      return _mm_movemask_ps(_mm_castsi128_ps(empty));
    };
    return ~static_cast<std::uint32_t>(none(0) | (none(4) << 4)) & 0xFFu;
#else
    std::uint32_t depths = 0;
    for (std::size_t k = 0; k < kLookAhead; ++k) depths |= static_cast<std::uint32_t>((at[k] & letters) != 0) << k;
    return depths;
#endif
  }
  std::size_t NodeCount() const { return nodeCount_; }
  std::span<const Record> Nodes() const { return {nodes_, nodeCount_}; }
  std::span<const LookAhead> LookAheads() const { return {lookAhead_, nodeCount_}; }
  // The beginnings of words by their length and last letters.
  const PrefixIndex& Prefixes() const { return prefixes_; }

 private:
  void PointAtOwnTables();

  std::vector<Record> ownNodes_;
  std::vector<LookAhead> ownLookAhead_;
  std::shared_ptr<const void> keep_;
  const Record* nodes_ = nullptr;
  const LookAhead* lookAhead_ = nullptr;
  std::size_t nodeCount_ = 0;
  PrefixIndex prefixes_;
};

}  // namespace mobrix
