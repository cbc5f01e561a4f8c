// Where the search starts, and the order of what it finds.
#include "mobrix/ai/move_generator.h"

#include <algorithm>
#include <bit>

#include "mobrix/ai/working_board.h"

namespace mobrix {

namespace {

// Bits 1..n.
constexpr std::uint8_t LengthsUpTo(int n) { return static_cast<std::uint8_t>(((1u << (n + 1)) - 1) & ~1u); }

}  // namespace

MoveGenerator::MoveGenerator() : graphOwner_(std::make_shared<const SearchGraph>()), graph_(graphOwner_.get()) {
  computerMove_.Score = -1;
}

MoveGenerator::MoveGenerator(const TScrabbleDictionary& computerDictionary) : MoveGenerator() {
  UseDictionary(computerDictionary);
}

void MoveGenerator::UseDictionary(const TScrabbleDictionary& computerDictionary) {
  UseGraph(std::make_shared<const SearchGraph>(computerDictionary));
}

void MoveGenerator::UseGraph(std::shared_ptr<const SearchGraph> graph) {
  graphOwner_ = std::move(graph);
  graph_ = graphOwner_.get();
}

const std::vector<CandidateMove>& MoveGenerator::FindMoves(const Board& board, const RuleSet& rules,
                                                           std::string_view rackText, int maxLettersPerMove) {
  words_.clear();
  wordNeeds_.clear();
  forced_ = 0;
  maxLetters_ = maxLettersPerMove;
  ReadRack(rackText);
  keepNeeds_ = rackBlanks_ > 0 && rackBlanks_ <= kQuickBlanks;
  const Board work = WorkingBoard(board);
  ReadBoard(work, rules);
  ComputeCrossChecks();
  ComputeStartLengths(work, rules);
  for (auto& b : beforeAnchor_) b.fill(0);
  unsorted_.fill(false);
  if (rackLength_ > 0) {
    for (int x = 1; x <= kBoardSize; ++x) {
      for (int y = 1; y <= kBoardSize; ++y) {
        PlanStart(x, y, kAcross);
        PlanStart(x, y, kDown);
      }
    }
    for (int x = 1; x <= kBoardSize; ++x) {
      for (int y = 1; y <= kBoardSize; ++y) {
        SearchBeforeAnchor(Index(x, y), kAcross);
        SearchBeforeAnchor(Index(x, y), kDown);
      }
    }
  }
  Order();
  return candidates_;
}

// A start square either is searched at once, or, when its first tiles
// touch nothing, joins the other start squares before the same anchor.
void MoveGenerator::PlanStart(int x, int y, Direction dir) {
  const int square = Index(x, y);
  if (letter_[static_cast<std::size_t>(square)] != kEmpty) return;
  const std::uint8_t lengths = lengths_[dir][static_cast<std::size_t>(square)];
  // Longer moves than the rack or the limit allows can never be recorded.
  if (!(lengths & LengthsUpTo(std::min(rackLength_, std::max(1, maxLetters_))))) return;
  const int step = dir == kAcross ? kStride : 1;
  startEnds_[dir][static_cast<std::size_t>(square)] = EndLengths(square, step, lengths);
  const int anchor = AnchorOf(square, step, dir);
  if (anchor == 0) {
    SearchFrom(square, dir);
  } else if (letter_[static_cast<std::size_t>(anchor)] == kEmpty) {
    beforeAnchor_[dir][static_cast<std::size_t>(anchor)] |= static_cast<std::uint8_t>(1u << ((anchor - square) / step));
  }
}

// The anchor of a start square whose moves lay their first tiles on squares
// that touch nothing: the square of the first tile that touches the board
// (or covers the start square). 0 when the first tile already touches.
int MoveGenerator::AnchorOf(int square, int step, Direction dir) const {
  const std::uint8_t lengths = lengths_[dir][static_cast<std::size_t>(square)];
  if (lengths & 2u) return 0;
  // The walk before an anchor starts from the root with nothing on the
  // squares it fills: tiles right before the start square (which begin the
  // main word) or on the anchor itself leave it to the start square's own
  // search. Only moves that must cover an empty start square can meet them.
  if (letter_[static_cast<std::size_t>(square - step)] < kEmpty) return 0;
  const int before = std::countr_zero(lengths) - 1;
  for (int d = 0; d < before; ++d) {
    const auto q = static_cast<std::size_t>(square + d * step);
    if (letter_[q] != kEmpty || hasCross_[dir][q]) return 0;
  }
  const int anchor = square + before * step;
  return letter_[static_cast<std::size_t>(anchor)] < kEmpty ? 0 : anchor;
}

// What every move of a start square shares: where it is, which tile counts
// it may have and where its main word may end.
void MoveGenerator::StartAt(int square, Direction dir) {
  startX_ = square / kStride;
  startY_ = square % kStride;
  startSquare_ = square;
  dir_ = dir;
  bucket_ = BucketOf(startX_, startY_, dir);
  startLengths_ = lengths_[dir][static_cast<std::size_t>(square)];
  endLengths_ = startEnds_[dir][static_cast<std::size_t>(square)];
}

// The word lengths, counted from the start square, at which a move from it
// may end: after each number of tiles the rack, the limit and the start
// lengths allow, the squares up to that tile and the tiles right after it.
std::uint32_t MoveGenerator::EndLengths(int square, int step, std::uint8_t lengths) const {
  const int most = std::min({rackLength_, maxLetters_, 7});
  std::uint32_t ends = 0;
  for (int t = 1, length = 0; t <= most && letter_[static_cast<std::size_t>(square)] != kWall; ++t) {
    do {
      ++length;
      square += step;
    } while (letter_[static_cast<std::size_t>(square)] < kEmpty);
    if (lengths & (1u << t)) ends |= 1u << (length - 1);
  }
  return ends;
}

// The moves whose first tile lies on `square`, in direction `dir`; the
// tiles just before the square begin the main word.
void MoveGenerator::SearchFrom(int square, Direction dir) {
  StartAt(square, dir);
  const int step = dir == kAcross ? kStride : 1;
  int first = square;
  while (letter_[static_cast<std::size_t>(first - step)] < kEmpty) first -= step;
  Node node = SearchGraph::Root();
  std::uint32_t sum = 0;
  for (int q = first; q != square; q += step) {
    if (!graph_->Follow(node, letter_[static_cast<std::size_t>(q)])) return;
    sum += value_[static_cast<std::size_t>(q)];
  }
  if (dir == kAcross) Extend<kStride>(square, node, 0, sum, 1, 0);
  else Extend<1>(square, node, 0, sum, 1, 0);
}

// The start squares 1..6 squares before an anchor lay their first tiles on
// squares that touch nothing, so those tiles only have to begin a word: the
// letters laid there are tried once for all of them, the start square j
// squares before the anchor going on from the anchor after j letters. Each
// start square still gets its moves in the order of its own search. When
// two or more of the board's tiles follow the anchor, the words' beginnings
// are looked up by those tiles instead (see SearchBeforeRun).
void MoveGenerator::SearchBeforeAnchor(int anchor, Direction dir) {
  const std::uint8_t starts = beforeAnchor_[dir][static_cast<std::size_t>(anchor)];
  if (!starts) return;
  const int step = dir == kAcross ? kStride : 1;
  anchorLetters_ = crossMask_[dir][static_cast<std::size_t>(anchor)];
  anchorRunLength_ = 0;
  for (int q = anchor + step; letter_[static_cast<std::size_t>(q)] < kEmpty; q += step) {
    const std::uint8_t c = letter_[static_cast<std::size_t>(q)];
    if (c == kNoLetter) anchorLetters_ = 0;
    anchorRun_[static_cast<std::size_t>(anchorRunLength_++)] = c;
  }
  dir_ = dir;
  if (anchorRunLength_ >= 2) {
    if (dir == kAcross) SearchBeforeRun<kStride>(anchor, starts);
    else SearchBeforeRun<1>(anchor, starts);
    return;
  }
  if (dir == kAcross) LeftPart<kStride>(anchor, SearchGraph::Root(), 0, starts);
  else LeftPart<1>(anchor, SearchGraph::Root(), 0, starts);
}

// `laid` letters are laid before the anchor; `starts` holds the start
// squares this path can still serve (bit j: j squares before the anchor).
// The one `laid` squares before it goes on from the anchor, the others need
// more letters.
template <int Step>
void MoveGenerator::LeftPart(int anchor, Node node, int laid, std::uint8_t starts) {
  if ((starts & (1u << laid)) &&
      (graph_->Letters(node) & anchorLetters_ & Playable()))
    FromAnchor<Step>(anchor, node, laid);
  if (!(starts >> (laid + 1))) return;
  std::array<std::uint8_t, 26> reach;
  const std::uint32_t wanted = ReachAnchor(node, graph_->Letters(node) & Playable(), laid, starts, reach);
  for (std::uint32_t m = wanted; m; m &= m - 1) {
    const int l = std::countr_zero(m);
    laid_ = WithTile(laid_, laid, l, false);
    const bool blank = TakeTile(l);
    LeftPart<Step>(anchor, graph_->Child(node, l), laid + 1, reach[static_cast<std::size_t>(l)]);
    PutBack(l, blank);
  }
}

// Of `letters` laid after `laid` letters, those after which some word can
// put a letter the anchor takes on the anchor and the board's tile after
// it, if any, for one of the waiting start squares; `reach` gets, for each of
// them, the start squares it can still serve. The look-ahead is the union
// over all the words, so this only filters; the search itself decides.
std::uint32_t MoveGenerator::ReachAnchor(Node node, std::uint32_t letters, int laid, std::uint8_t starts,
                                         std::array<std::uint8_t, 26>& reach) const {
  const std::uint32_t anchorLetters = anchorLetters_ & Playable();
  // The walk comes here with at most one tile after the anchor.
  const std::uint32_t tileAfter = anchorRunLength_ == 1 ? 1u << anchorRun_[0] : 0;
  // Every child is tested without branching: with a blank on the rack most
  // letters are tried, and which of them pass is unpredictable.
  std::uint32_t reaching = 0;
  for (std::uint32_t m = letters; m; m &= m - 1) {
    const int l = std::countr_zero(m);
    const Node child = graph_->Child(node, l);
    // Bit k - 1: the anchor's letter can stand k letters after the child,
    // and the tile after the anchor k + 1 letters after it (beyond the
    // look-ahead, assumed it can).
    std::uint32_t fits = graph_->DepthsOf(child, anchorLetters);
    if (tileAfter) fits &= (graph_->DepthsOf(child, tileAfter) >> 1) | 0x80u;
    // The start square j = laid + k needs the anchor's letter k letters on.
    const auto served = static_cast<std::uint8_t>((fits << (laid + 1)) & starts);
    reach[static_cast<std::size_t>(l)] = served;
    reaching |= static_cast<std::uint32_t>(served != 0) << l;
  }
  return reaching;
}

template <int Step>
void MoveGenerator::FromAnchor(int anchor, Node node, int laid) {
  const int start = anchor - laid * Step;
  StartAt(start, dir_);
  std::uint32_t sum = 0, factor = 1;
  for (int i = 0; i < laid; ++i) {
    const auto q = static_cast<std::size_t>(start + i * Step);
    sum += letterValue_[static_cast<std::size_t>(LetterOf(laid_, i))] * letterFactor_[q];
    factor *= wordFactor_[q];
  }
  Extend<Step>(anchor, node, laid, sum, factor, 0);
}

}  // namespace mobrix
