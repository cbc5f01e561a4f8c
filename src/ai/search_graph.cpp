#include "mobrix/ai/search_graph.h"

namespace mobrix {

namespace {

constexpr int kMaxWord = 15;

// The dictionary's graph with each list of entries as one state: its
// letters, the letters ending a word, and the state after each letter.
// A lookup takes the first entry of a letter in a list, so a repeated
// letter is ignored; an entry that is not a..z can never match a tile.
struct StateGraph {
  struct State {
    std::uint32_t letters = 0, ends = 0;
    std::array<std::uint32_t, 26> next{};
  };
  std::vector<State> states{State{}};  // state 0: no letters
  std::uint32_t root = 0;

  explicit StateGraph(const TScrabbleDictionary& dictionary) {
    const auto nodes = dictionary.Nodes();
    // By the index of a list's first entry; 0 until the list gets its state.
    std::vector<std::uint32_t> stateOfList(nodes.size(), 0);
    std::vector<std::uint32_t> lists{0};
    auto stateOf = [&](std::uint32_t list) {
      if (list == 0) return std::uint32_t{0};
      std::uint32_t& state = stateOfList[list];
      if (state == 0) {
        state = static_cast<std::uint32_t>(lists.size());
        lists.push_back(list);
      }
      return state;
    };
    root = stateOf(dictionary.Root());
    for (std::size_t s = 1; s < lists.size(); ++s) {
      State st;
      for (std::uint32_t n = lists[s];; ++n) {
        const std::uint32_t e = nodes[n];
        const unsigned l = static_cast<unsigned>(node::Letter(e)) - 'a';
        if (l < 26 && !(st.letters & (1u << l))) {
          st.letters |= 1u << l;
          if (node::EndOfWord(e)) st.ends |= 1u << l;
          st.next[l] = stateOf(node::Child(e));
        }
        if (node::LastSibling(e)) break;
      }
      states.push_back(st);
    }
  }
};

}  // namespace

SearchGraph::SearchGraph() : ownNodes_(1), ownLookAhead_(1) { PointAtOwnTables(); }

SearchGraph::SearchGraph(std::span<const Record> nodes, std::span<const LookAhead> lookAhead, PrefixIndex prefixes,
                         std::shared_ptr<const void> keep)
    : keep_(std::move(keep)),
      nodes_(nodes.data()),
      lookAhead_(lookAhead.data()),
      nodeCount_(nodes.size()),
      prefixes_(std::move(prefixes)) {}

void SearchGraph::PointAtOwnTables() {
  nodes_ = ownNodes_.data();
  lookAhead_ = ownLookAhead_.data();
  nodeCount_ = ownNodes_.size();
}

SearchGraph::SearchGraph(const TScrabbleDictionary& dictionary) {
  const StateGraph g(dictionary);
  // Lay out the children of each state once, depth first from the root so
  // that the nodes a search walks through lie close together.
  std::vector<std::uint32_t> firstChild(g.states.size(), 0), stateOfNode{g.root};
  ownNodes_.assign(1, {});
  std::vector<std::uint32_t> pending{g.root};
  while (!pending.empty()) {
    const std::uint32_t s = pending.back();
    pending.pop_back();
    if (!g.states[s].letters || firstChild[s]) continue;
    firstChild[s] = static_cast<std::uint32_t>(ownNodes_.size());
    for (std::uint32_t m = g.states[s].letters; m; m &= m - 1) {
      const std::uint32_t t = g.states[s].next[static_cast<std::size_t>(std::countr_zero(m))];
      ownNodes_.emplace_back();
      stateOfNode.push_back(t);
    }
    // Highest letter first, so that the children are laid out from a.
    for (std::uint32_t m = g.states[s].letters; m;) {
      const int l = 31 - std::countl_zero(m);
      pending.push_back(g.states[s].next[static_cast<std::size_t>(l)]);
      m &= ~(1u << l);
    }
  }
  // Depth by depth: a word graph is acyclic and no word is longer than the
  // board, so kMaxWord rounds settle every mask.
  std::vector<std::uint32_t> endDepths(g.states.size(), 0);
  std::vector<std::array<std::uint32_t, kLookAhead>> at(g.states.size());
  for (std::size_t s = 0; s < g.states.size(); ++s) {
    at[s][0] = g.states[s].letters;
    endDepths[s] = g.states[s].ends ? 1u : 0u;
  }
  for (int k = 1; k < kMaxWord; ++k) {
    for (std::size_t s = 0; s < g.states.size(); ++s) {
      std::uint32_t letters = 0, ends = g.states[s].ends ? 1u : 0u;
      for (std::uint32_t m = g.states[s].letters; m; m &= m - 1) {
        const std::uint32_t t = g.states[s].next[static_cast<std::size_t>(std::countr_zero(m))];
        if (k < kLookAhead) letters |= at[t][static_cast<std::size_t>(k - 1)];
        ends |= endDepths[t] << 1;
      }
      if (k < kLookAhead) at[s][static_cast<std::size_t>(k)] = letters;
      endDepths[s] = ends & ((1u << kMaxWord) - 1);
    }
  }
  ownLookAhead_.resize(ownNodes_.size());
  for (std::size_t n = 0; n < ownNodes_.size(); ++n) {
    const std::uint32_t s = stateOfNode[n];
    ownNodes_[n] = {g.states[s].letters, g.states[s].ends, firstChild[s], endDepths[s]};
    ownLookAhead_[n] = at[s];
  }
  PointAtOwnTables();
  prefixes_ = PrefixIndex(*this);
}

}  // namespace mobrix
