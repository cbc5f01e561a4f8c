#include "mobrix/dictionary/graph_builder.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "mobrix/dictionary/dictionary.h"

namespace mobrix {

namespace {

struct TrieNode {
  std::vector<std::pair<char, std::uint32_t>> children;  // sorted by letter (input is sorted)
  bool endOfWord = false;
};

struct ListHash {
  std::size_t operator()(const std::vector<std::uint32_t>& v) const {
    std::size_t h = v.size();
    for (auto x : v) h = h * 1000003u ^ x;
    return h;
  }
};

class Builder {
 public:
  explicit Builder(std::vector<std::string>& words) {
    for (const auto& w : words) {
      // The graph is emitted depth first, one recursion level per letter.
      if (w.size() > kMaxGraphWordLength)
        throw std::invalid_argument("a word of more than " + std::to_string(kMaxGraphWordLength) + " letters");
      if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        throw std::invalid_argument("not a word of lowercase letters a to z: \"" + w + "\"");
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    trie_.emplace_back();
    for (const auto& w : words) Insert(w);
    out_.push_back(0);  // entry 0 is never a list start
  }

  std::vector<std::uint32_t> Build() {
    // The root list must start at NodeCount - 26; with fewer than 26 first
    // letters the zero entries after its last sibling are never read.
    // An empty graph is the lone entry 0: too short to hold a root list.
    std::vector<std::uint32_t> root = Entries(0);
    if (root.empty()) return std::move(out_);
    out_.insert(out_.end(), root.begin(), root.end());
    out_.insert(out_.end(), 26 - root.size(), 0);
    if (out_.size() > node::kMaxIndex) throw GraphTooLarge("the word graph needs more than 2^22 entries");
    return std::move(out_);
  }

 private:
  void Insert(const std::string& w) {
    std::uint32_t n = 0;
    for (char c : w) {
      auto& ch = trie_[n].children;
      if (!ch.empty() && ch.back().first == c) {
        n = ch.back().second;
      } else {
        auto next = static_cast<std::uint32_t>(trie_.size());
        trie_[n].children.emplace_back(c, next);
        trie_.emplace_back();
        n = next;
      }
    }
    if (!w.empty()) trie_[n].endOfWord = true;
  }

  // The entries of node n's child list, its children's lists emitted first.
  std::vector<std::uint32_t> Entries(std::uint32_t n) {
    std::vector<std::uint32_t> entries;
    for (const auto& [letter, child] : trie_[n].children) {
      std::uint32_t e = static_cast<std::uint8_t>(letter);
      if (trie_[child].endOfWord) e |= node::kEndOfWord;
      e |= ListIndex(child) << node::kChildShift;
      entries.push_back(e);
    }
    if (!entries.empty()) entries.back() |= node::kLastSibling;
    return entries;
  }

  std::uint32_t ListIndex(std::uint32_t n) {
    if (trie_[n].children.empty()) return 0;
    std::vector<std::uint32_t> entries = Entries(n);
    auto it = lists_.find(entries);
    if (it != lists_.end()) return it->second;
    auto start = static_cast<std::uint32_t>(out_.size());
    if (start + entries.size() > node::kMaxIndex) throw GraphTooLarge("the word graph needs more than 2^22 entries");
    out_.insert(out_.end(), entries.begin(), entries.end());
    lists_.emplace(std::move(entries), start);
    return start;
  }

  std::vector<TrieNode> trie_;
  std::vector<std::uint32_t> out_;
  std::unordered_map<std::vector<std::uint32_t>, std::uint32_t, ListHash> lists_;
};

}  // namespace

std::vector<std::uint32_t> BuildWordGraph(std::vector<std::string> words) {
  Builder b(words);
  return b.Build();
}

}  // namespace mobrix
