// Every beginning of three to fifteen letters of the dictionary's words,
// found by its length and its last letters.
//
// A move whose first tiles lie on free squares before an anchor that the
// board's tiles follow at once spells a word beginning with those tiles,
// the anchor's letter and the board's tiles, in that order. Walking the
// word graph from the first letter cannot tell early which beginnings will
// meet the board's tiles; looking the beginnings up by their last three
// letters (the board's tiles, or the anchor's letter and two tiles) lists
// those that do.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mobrix {

class SearchGraph;

class PrefixIndex {
 public:
  static constexpr int kShortest = 3;
  static constexpr int kLongest = 15;

  // One beginning: its letters (0..25, five bits each), whether it is a
  // whole word, and the graph node reached after it.
  struct Entry {
    std::uint64_t low;   // letters 0..11
    std::uint32_t high;  // letters 12..14; bit 31: a whole word
    std::uint32_t node;
    int Letter(int i) const {
      return static_cast<int>((i < 12 ? low >> (5 * i) : std::uint64_t{high} >> (5 * (i - 12))) & 31u);
    }
    bool IsWord() const { return (high >> 31) != 0; }
  };

  // Lists of beginnings: (length - kShortest) * 26^3 + the last three letters.
  static constexpr std::size_t kLists = (kLongest - kShortest + 1) * 26 * 26 * 26;

  PrefixIndex() = default;
  explicit PrefixIndex(const SearchGraph& graph);
  // Tables kept elsewhere (a stored form read back), already checked:
  // `start` has kLists + 1 entries, rises from 0 to entries.size(), and
  // every entry's letters are 0..25 and its node one of the graph's.
  PrefixIndex(std::span<const Entry> entries, std::span<const std::uint32_t> start)
      : entries_(entries), start_(start) {}
  // The tables may point into the index's own storage; moving keeps them.
  PrefixIndex(const PrefixIndex&) = delete;
  PrefixIndex& operator=(const PrefixIndex&) = delete;
  PrefixIndex(PrefixIndex&&) = default;
  PrefixIndex& operator=(PrefixIndex&&) = default;

  // The beginnings of `length` (kShortest..kLongest) letters that end in
  // the letters x, y, z (0..25), in alphabet order.
  std::span<const Entry> Ending(int length, int x, int y, int z) const {
    if (entries_.empty()) return {};
    const std::size_t k = Key(length, x, y, z);
    return {entries_.data() + start_[k], entries_.data() + start_[k + 1]};
  }
  std::size_t Size() const { return entries_.size(); }
  std::span<const Entry> Entries() const { return entries_; }
  std::span<const std::uint32_t> Starts() const { return start_; }

 private:
  static std::size_t Key(int length, int x, int y, int z) {
    const auto letters = static_cast<std::size_t>((x * 26 + y) * 26 + z);
    return static_cast<std::size_t>(length - kShortest) * 26 * 26 * 26 + letters;
  }
  template <typename List>
  static void Walk(const SearchGraph& graph, List list);

  std::vector<Entry> ownEntries_;
  std::vector<std::uint32_t> ownStart_;
  std::span<const Entry> entries_;
  std::span<const std::uint32_t> start_;  // list k is entries_[start_[k], start_[k + 1])
};

}  // namespace mobrix
