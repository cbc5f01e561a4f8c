#include "mobrix/dictionary/graph_check.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "mobrix/dictionary/dictionary.h"

namespace mobrix {

namespace {

constexpr std::uint32_t kRootLength = 26;

// A depth-first walk over the lists a lookup can reach, each list visited
// once; what is known of a list is kept by the entry it starts at.
class GraphCheck {
 public:
  GraphCheck(std::span<const std::uint32_t> nodes, const std::string& source)
      : nodes_(nodes), count_(static_cast<std::uint32_t>(nodes.size())), source_(source) {}

  GraphSummary Run() {
    if (count_ <= kRootLength)
      Fail(std::to_string(count_) + " entries, too few for a word graph (its root list alone takes " +
           std::to_string(kRootLength) + ")");
    const std::uint32_t root = count_ - kRootLength;
    lists_.resize(count_);
    const std::uint32_t rootEnd = Visit(root, 0, 0);
    // The root list is the end of the table: after its last sibling only
    // unused, empty entries may follow. A table cut short ends elsewhere.
    for (std::uint32_t i = rootEnd + 1; i < count_; ++i)
      if (nodes_[i] != 0)
        Fail("entry " + std::to_string(i) + " follows the root list's last entry " + std::to_string(rootEnd) +
             " but is not empty: the file is cut short or is not a word graph");
    const ListInfo& info = lists_[root];
    if (!info.hasWord) Fail("the graph holds no word");
    return {info.beginnings, info.height, info.hasWord};
  }

 private:
  enum State : std::uint8_t { kNew, kOpen, kDone };
  struct ListInfo {
    State state = kNew;
    std::uint8_t height = 0;  // letters of the longest path from the list
    bool hasWord = false;
    std::uint32_t beginnings = 0;  // at most kMaxWordBeginnings
  };

  [[noreturn]] void Fail(const std::string& why) const { throw EDictionaryError(source_ + ": " + why); }

  std::string ListName(std::uint32_t list, std::uint32_t from) const {
    if (from == 0) return "the root list at entry " + std::to_string(list);
    return "the list at entry " + std::to_string(list) + " (child of entry " + std::to_string(from) + ")";
  }

  // Reads the list at `list`, reached from entry `from` (0: the root) after
  // `depth` letters, and what lies below it; returns its last entry. Each
  // list is read once, and every entry read is a word beginning, so the
  // whole walk reads at most kMaxWordBeginnings entries.
  std::uint32_t Visit(std::uint32_t list, std::uint32_t from, std::uint32_t depth) {
    ListInfo& info = lists_[list];
    std::bitset<256> seen;
    std::uint32_t height = 1;
    std::uint64_t beginnings = 0;
    bool hasWord = false;
    info.state = kOpen;
    std::uint32_t n = list;
    for (;; ++n) {
      if (n >= count_) Fail(ListName(list, from) + " has no last-sibling bit before the end of the table");
      if (++read_ > kMaxWordBeginnings)
        Fail("the graph spells more than " + std::to_string(kMaxWordBeginnings) + " word beginnings");
      const std::uint32_t e = nodes_[n];
      if (seen.test(node::Letter(e)))
        Fail(ListName(list, from) + " holds the letter byte " + std::to_string(node::Letter(e)) + " twice");
      seen.set(node::Letter(e));
      ++beginnings;
      hasWord = hasWord || node::EndOfWord(e);
      if (const std::uint32_t child = node::Child(e)) {
        const ListInfo& below = Enter(n, child, depth + 1);
        height = std::max<std::uint32_t>(height, 1u + below.height);
        beginnings += below.beginnings;
        hasWord = hasWord || below.hasWord;
      }
      if (node::LastSibling(e)) break;
    }
    if (beginnings > kMaxWordBeginnings)
      Fail("the graph spells more than " + std::to_string(kMaxWordBeginnings) + " word beginnings");
    info = {kDone, static_cast<std::uint8_t>(height), hasWord, static_cast<std::uint32_t>(beginnings)};
    return n;
  }

  // The list at `child`, reached from entry `from` after `depth` letters.
  const ListInfo& Enter(std::uint32_t from, std::uint32_t child, std::uint32_t depth) {
    if (child >= count_)
      Fail("entry " + std::to_string(from) + " points to entry " + std::to_string(child) +
           ", past the end of the table (" + std::to_string(count_) + " entries)");
    const ListInfo& info = lists_[child];
    if (info.state == kOpen)
      Fail("entry " + std::to_string(from) + " leads back to the list at entry " + std::to_string(child) +
           ", which is on its own path: the graph has a cycle");
    if (info.state == kNew && depth < kMaxBoardWordLength) Visit(child, from, depth);
    if (info.state == kNew || depth + info.height > kMaxBoardWordLength)
      Fail("the words through entry " + std::to_string(from) + " run longer than " +
           std::to_string(kMaxBoardWordLength) + " letters, the longest a board holds");
    return info;
  }

  std::span<const std::uint32_t> nodes_;
  std::uint32_t count_;
  const std::string& source_;
  std::vector<ListInfo> lists_;
  std::uint64_t read_ = 0;
};

}  // namespace

GraphSummary CheckWordGraph(std::span<const std::uint32_t> nodes, const std::string& source) {
  return GraphCheck(nodes, source).Run();
}

}  // namespace mobrix
