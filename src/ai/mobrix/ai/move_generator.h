// The computer's move search: every legal placement of a rack on a board,
// scored and sorted best first.
//
// Moves are searched from every empty square, across then down, laying rack
// tiles one after another and following the word graph letter by letter, so
// the main word is never looked up again from its start. Cross-checks are
// 26-bit masks of the letters a square accepts; scores are carried along
// the line as tiles are laid. A word is walked once, whichever of its tiles
// blanks may stand for; the moves it makes with them are worked out after
// the walk. The list (moves, order and scores) is the one
// ReferenceMoveGenerator produces.
//
// A generator owns all of its search state: one instance per thread. It
// reads the board, the rules and the dictionary and writes none of them, so
// a search may run on another thread with its own board copy while the
// game goes on with the other dictionary.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "mobrix/ai/candidate_sort.h"
#include "mobrix/ai/found_move.h"
#include "mobrix/ai/needs.h"
#include "mobrix/ai/search_graph.h"
#include "mobrix/dictionary/dictionary.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/candidate.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

class MoveGenerator {
 public:
  MoveGenerator();
  // A generator for this computer dictionary; it keeps its own form of the
  // word graph and no reference to the dictionary.
  explicit MoveGenerator(const TScrabbleDictionary& computerDictionary);
  // Searches with another dictionary from now on, converting its word
  // graph (a quarter of a second or more in a fresh process for a large
  // one; LoadSearchGraph and UseGraph read a stored form instead).
  void UseDictionary(const TScrabbleDictionary& computerDictionary);
  // Searches with a word graph already converted, which generators on other
  // threads may share: it never changes.
  void UseGraph(std::shared_ptr<const SearchGraph> graph);

  // Every legal move of the rack ("A".."Z", "*" for a blank; lowercase
  // accepted), sorted by score, best first. The list lives until the next
  // search. A move lays at most `maxLettersPerMove` tiles.
  const std::vector<CandidateMove>& FindMoves(const Board& board, const RuleSet& rules, std::string_view rackText,
                                              int maxLettersPerMove);

  const std::vector<CandidateMove>& Candidates() const { return candidates_; }
  // The best move of the last search; Score -1 when it found none.
  const CandidateMove& ComputerMove() const { return computerMove_; }

  // The padded board: squares (x, y) for x, y = 0..16, the frame being wall.
  static constexpr int kStride = kBoardSize + 2;
  static constexpr int kSquares = kStride * kStride;
  static constexpr int Index(int x, int y) { return x * kStride + y; }

 private:
  enum Direction { kAcross = 0, kDown = 1 };
  // Codes of `letter_`: 0..25 a tile a..z, then these.
  static constexpr std::uint8_t kNoLetter = 26;  // a tile whose letter no word has
  static constexpr std::uint8_t kEmpty = 27;
  static constexpr std::uint8_t kWall = 28;
  // One bucket per start square and direction, in the order of the search.
  static constexpr int kBuckets = kBoardSize * kBoardSize * 2;

  using Node = SearchGraph::Node;

  // move_generator_tables.cpp
  void ReadBoard(const Board& board, const RuleSet& rules);
  void ComputeCrossChecks();
  void CrossCheck(int square, int step, Direction dir);
  void ComputeRuns(int square, int step, Direction dir);
  void ComputeStartLengths(const Board& board, const RuleSet& rules);
  void ReadRack(std::string_view rackText);

  // move_generator.cpp: where the search starts
  void PlanStart(int x, int y, Direction dir);
  int AnchorOf(int square, int step, Direction dir) const;
  void StartAt(int square, Direction dir);
  std::uint32_t EndLengths(int square, int step, std::uint8_t lengths) const;
  void SearchFrom(int square, Direction dir);
  void SearchBeforeAnchor(int anchor, Direction dir);
  template <int Step>
  void LeftPart(int anchor, Node node, int laid, std::uint8_t starts);
  std::uint32_t ReachAnchor(Node node, std::uint32_t letters, int laid, std::uint8_t starts,
                            std::array<std::uint8_t, 26>& reach) const;
  template <int Step>
  void FromAnchor(int anchor, Node node, int laid);
  // move_generator_runs.cpp: before an anchor the board's tiles follow.
  template <int Step>
  void SearchBeforeRun(int anchor, std::uint8_t starts);
  template <int Step>
  void FromPrefix(int anchor, int before, const PrefixIndex::Entry& prefix);
  // move_generator_extend.cpp: laying tiles from a square on
  template <int Step>
  void Extend(int square, Node node, int laid, std::uint32_t mainSum, std::uint32_t wordFactor,
              std::uint32_t crossTotal);
  template <int Step>
  void FollowTiles(int square, int next, Node node, std::uint32_t& wanted, std::uint32_t& complete,
                   std::array<Node, 26>& after) const;
  template <int Step, typename NodeOf>
  void LayEach(int square, std::uint32_t wanted, std::uint32_t complete, NodeOf nodeOf, int laid,
               std::uint32_t mainSum, std::uint32_t wordFactor, std::uint32_t crossTotal);
  template <int Step>
  void Lay(int square, int letter, Node after, bool complete, int laid, std::uint32_t mainSum,
           std::uint32_t wordFactor, std::uint32_t crossTotal);
  void Record(int laid, std::uint32_t score, Needs needs);
  // The letters the rack can lay: all of them while it holds a blank.
  std::uint32_t Playable() const { return rackBlanks_ ? SearchGraph::kAllLetters : rackMask_; }
  // Takes a tile for `letter` off the rack: a real one while there is one,
  // else a blank (true), which `forced_` then lists.
  bool TakeTile(int letter) {
    auto& count = rackCount_[static_cast<std::size_t>(letter)];
    if (count == 0) {
      --rackBlanks_;
      forced_ = WithNeed(forced_, letter);
      return true;
    }
    if (--count == 0) rackMask_ &= ~(1u << letter);
    return false;
  }
  void PutBack(int letter, bool blank) {
    if (blank) {
      ++rackBlanks_;
      forced_ = WithoutLastNeed(forced_);
    } else if (rackCount_[static_cast<std::size_t>(letter)]++ == 0) {
      rackMask_ |= 1u << letter;
    }
  }
  // move_generator_order.cpp: the words found, as moves in their order.
  // With up to kQuickBlanks blanks on the rack, the moves a word makes are
  // told by the letters it needs the blanks for (see needs.h).
  static constexpr int kQuickBlanks = 2;
  void Order();
  bool HeldFrom(const FoundMove& word, int depth);
  void SortWordsByStart();
  void SortBucket(std::uint32_t begin, std::uint32_t end);
  void PrepareStart(std::uint16_t bucket);
  // The tiles of a move being designated and what its blanks take off:
  // the letters they stand for, and their points in the main word (before
  // its premium) and in the cross words.
  struct Made {
    LaidTiles tiles = 0;
    Needs blanks = 0;
    std::uint32_t blankMain = 0;
    std::uint32_t blankCross = 0;
  };
  void Designate(std::uint32_t begin, std::uint32_t end, int depth, const Made& made);
  void RealTail(std::uint32_t begin, std::uint32_t end, int depth, const Made& made);
  void Emit(const FoundMove& word, const Made& made);

  std::shared_ptr<const SearchGraph> graphOwner_;
  const SearchGraph* graph_;

  // Per search: the board and the rules as the search needs them.
  std::array<std::uint8_t, kSquares> letter_{};
  std::array<std::uint32_t, kSquares> value_{};         // a tile's points
  std::array<std::uint32_t, kSquares> letterFactor_{};  // premiums of an empty square
  std::array<std::uint32_t, kSquares> wordFactor_{};
  // [dir]: letters a tile laid in that direction may carry; the points of
  // the tiles of its perpendicular word; whether there is such a word.
  std::array<std::array<std::uint32_t, kSquares>, 2> crossMask_{};
  std::array<std::array<std::uint32_t, kSquares>, 2> crossSum_{};
  std::array<std::array<bool, kSquares>, 2> hasCross_{};
  // [dir]: the square after the tiles that follow an empty square, and
  // their points.
  std::array<std::array<std::int16_t, kSquares>, 2> runEnd_{};
  std::array<std::array<std::uint32_t, kSquares>, 2> runSum_{};
  // [dir]: bit t set when a move of t tiles may begin on the square.
  std::array<std::array<std::uint8_t, kSquares>, 2> lengths_{};
  // [dir]: the end lengths (see endLengths_) of moves from the square.
  std::array<std::array<std::uint32_t, kSquares>, 2> startEnds_{};
  // [dir]: bit j set when the square j squares before this anchor starts
  // moves whose first j tiles touch nothing (see SearchBeforeAnchor).
  std::array<std::array<std::uint8_t, kSquares>, 2> beforeAnchor_{};
  std::array<std::uint32_t, 26> letterValue_{};
  std::array<std::uint32_t, 8> bonus_{};  // [t]: bonus for t tiles laid

  // The rack and the tiles laid so far.
  std::array<int, 26> rackCount_{};
  std::uint32_t rackMask_ = 0;
  int rackBlanks_ = 0;
  int rackLength_ = 0;
  int maxLetters_ = 7;
  LaidTiles laid_ = 0;
  Needs forced_ = 0;  // the letters laid as blanks because the rack had no such tile left

  // The start square searched: its moves of t tiles are recorded when bit
  // t of startLengths_ is set, and may end where bit k - 1 of endLengths_
  // is set, k being the length of the main word from the start square on.
  int startX_ = 0, startY_ = 0, startSquare_ = 0;
  Direction dir_ = kAcross;
  std::uint8_t startLengths_ = 0;
  std::uint32_t endLengths_ = 0;
  std::uint16_t bucket_ = 0;
  // Before an anchor: the letters the anchor takes, and the letters (tile
  // codes) of the board's tiles right after it.
  std::uint32_t anchorLetters_ = 0;
  std::array<std::uint8_t, kBoardSize> anchorRun_{};
  int anchorRunLength_ = 0;

  // The words in the order they were found, each with its start square and
  // direction (its bucket), every tile counted as a real one; the same in
  // the order of the start squares; and, when the rack has blanks, the
  // moves they make, in the order of the plain search.
  std::vector<FoundMove> words_;
  std::vector<FoundMove> byStart_;
  // Of words_ and byStart_, kept when the rack has 1..kQuickBlanks blanks.
  bool keepNeeds_ = false;
  std::vector<Needs> wordNeeds_, byStartNeeds_;
  std::vector<FoundMove> found_;
  std::array<std::uint32_t, kBuckets + 1> bucketStart_{};
  // The start squares whose words were not found in the order of a walk
  // from them (see SearchBeforeRun), to be sorted.
  std::array<bool, kBuckets> unsorted_{};
  std::vector<std::pair<std::uint64_t, std::uint32_t>> sortKeys_;
  std::vector<FoundMove> sortWords_;
  std::vector<Needs> sortNeeds_;
  // The start square being designated: its empty squares in order, and the
  // product of their word premiums over the first t of them.
  std::array<int, 7> tileSquare_{};
  std::array<std::uint32_t, 8> wordFactorUpTo_{};
  std::uint8_t designatedDir_ = 0;
  std::vector<CandidateKey> keys_;
  std::vector<CandidateMove> candidates_;
  CandidateMove computerMove_;
};

}  // namespace mobrix
