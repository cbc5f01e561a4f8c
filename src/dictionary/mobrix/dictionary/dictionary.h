// One ".mbd" word graph in memory: a flat table of 32-bit nodes.
//
// Node bits, from the least significant: 0-7 the letter, 8 end of word,
// 9 last sibling, 10-31 index of the first child (0: no children). The
// root's list starts at NodeCount - 26. The file stores each node big-endian.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mobrix/dictionary/graph_check.h"

namespace mobrix {

class EFileNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that exists but cannot be read or is not a sound word graph.
class EDictionaryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace node {
constexpr std::uint32_t kLetterMask = 0xFF;
constexpr std::uint32_t kEndOfWord = 1u << 8;
constexpr std::uint32_t kLastSibling = 1u << 9;
constexpr int kChildShift = 10;
constexpr std::uint32_t kMaxIndex = (1u << 22) - 1;
// A child index reaches at most entry kMaxIndex, and the root list takes the
// last 26 entries: any table longer than this holds entries no lookup reads.
constexpr std::uint32_t kMaxEntries = kMaxIndex + 1 + 26;
inline std::uint8_t Letter(std::uint32_t n) { return static_cast<std::uint8_t>(n & kLetterMask); }
inline bool EndOfWord(std::uint32_t n) { return (n & kEndOfWord) != 0; }
inline bool LastSibling(std::uint32_t n) { return (n & kLastSibling) != 0; }
inline std::uint32_t Child(std::uint32_t n) { return n >> kChildShift; }
}  // namespace node

class TScrabbleDictionary {
 public:
  // Loads a file; EFileNotFound ("Could not open " + path) when there is none,
  // EDictionaryError when it cannot be read, is not a whole number of
  // entries, is larger than kMaxEntries entries, or fails CheckWordGraph.
  explicit TScrabbleDictionary(const std::filesystem::path& path);
  // A graph already in memory (host order), checked like a file.
  explicit TScrabbleDictionary(std::vector<std::uint32_t> nodes);

  // True when s is a complete word; sets PrefixFound when every letter of s
  // was matched along a path (s is a word or the beginning of one).
  // Allocates nothing and reads one sibling list per letter.
  bool Lookup(std::string_view s);

  bool PrefixFound = false;
  std::int32_t WordLength = 0;

  std::int32_t NodeCount() const { return static_cast<std::int32_t>(nodes_.size()) - 1; }
  // Entries 0..NodeCount-1, then a 0 entry.
  std::span<const std::uint32_t> Nodes() const { return nodes_; }
  // Index of the root's list; a loaded table always holds one.
  std::uint32_t Root() const { return NodeCount() > 26 ? static_cast<std::uint32_t>(NodeCount() - 26) : 0; }
  // Index of the entry for letter c in the list starting at `list`, 0 if absent.
  // The loader's checks keep every list a lookup enters inside the table.
  std::uint32_t FindInList(std::uint32_t list, std::uint8_t c) const {
    if (list == 0) return 0;
    for (std::uint32_t n = list;; ++n) {
      std::uint32_t e = nodes_[n];
      if (node::Letter(e) == c) return n;
      if (node::LastSibling(e)) return 0;
    }
  }

  // Big-endian bytes of a table, as a ".mbd" file holds it.
  static std::vector<std::uint8_t> Encode(std::span<const std::uint32_t> nodes);
  static std::vector<std::uint32_t> Decode(std::span<const std::uint8_t> bytes);

 private:
  void ReadFile(const std::filesystem::path& path);
  void Validate(const std::string& source) const;
  std::vector<std::uint32_t> nodes_;  // NodeCount + 1 entries, the last one 0
};

}  // namespace mobrix
