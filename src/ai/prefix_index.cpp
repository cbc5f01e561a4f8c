#include "mobrix/ai/prefix_index.h"

#include <bit>

#include "mobrix/ai/search_graph.h"

namespace mobrix {

namespace {

constexpr std::uint32_t kWordBit = 1u << 31;

// A beginning waiting to be listed, and its last three letters.
struct Pending {
  PrefixIndex::Entry entry;
  int length;
  int x, y, z;
};

}  // namespace

// Calls list(entry, key) for every beginning of kShortest letters or more,
// depth first, letters in alphabet order.
template <typename List>
void PrefixIndex::Walk(const SearchGraph& graph, List list) {
  std::vector<Pending> pending{{{0, 0, SearchGraph::Root()}, 0, 0, 0, 0}};
  while (!pending.empty()) {
    const Pending p = pending.back();
    pending.pop_back();
    if (p.length >= kShortest) list(p.entry, Key(p.length, p.x, p.y, p.z));
    if (p.length == kLongest) continue;
    const SearchGraph::Node node = p.entry.node;
    // From z down to a, so that a comes off the stack first.
    for (std::uint32_t m = graph.Letters(node); m;) {
      const int l = 31 - std::countl_zero(m);
      m &= ~(1u << l);
      Entry e{p.entry.low, p.entry.high & ~kWordBit, graph.Child(node, l)};
      if (p.length < 12) e.low |= static_cast<std::uint64_t>(l) << (5 * p.length);
      else e.high |= static_cast<std::uint32_t>(l) << (5 * (p.length - 12));
      if ((graph.Ends(node) >> l) & 1u) e.high |= kWordBit;
      pending.push_back({e, p.length + 1, p.y, p.z, l});
    }
  }
}

PrefixIndex::PrefixIndex(const SearchGraph& graph) {
  // The beginnings as walked, then list by list, each list keeping the
  // order walked: alphabet order.
  std::vector<Entry> walked;
  std::vector<std::uint32_t> keys;
  Walk(graph, [&](const Entry& e, std::size_t key) {
    walked.push_back(e);
    keys.push_back(static_cast<std::uint32_t>(key));
  });
  ownStart_.assign(kLists + 1, 0);
  for (const std::uint32_t key : keys) ++ownStart_[key + 1];
  for (std::size_t k = 0; k < kLists; ++k) ownStart_[k + 1] += ownStart_[k];
  std::vector<std::uint32_t> next(ownStart_.begin(), ownStart_.end() - 1);
  ownEntries_.resize(walked.size());
  for (std::size_t i = 0; i < walked.size(); ++i) ownEntries_[next[keys[i]]++] = walked[i];
  entries_ = ownEntries_;
  start_ = ownStart_;
}

}  // namespace mobrix
