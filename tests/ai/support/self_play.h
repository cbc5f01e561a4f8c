// Positions from games the move generator plays against itself: the board
// before a move and the rack of the seat to play. Deterministic for a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mobrix/ai/choice.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/dictionary/dictionary.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/rules.h"
#include "mobrix/engine/services.h"

namespace mobrix::test {

// One snapshot taken before a turn: movesPlayed counts every turn so far, passes included, and
// bagLeft is the bag size at that moment.
struct Position {
  Board board;
  std::string rack;  // "A".."Z", "*" for a blank
  int movesPlayed = 0;
  int bagLeft = 0;
};

struct SelfPlaySetup {
  int walls = 0;           // walls put on random empty squares before the game
  int weakerEvery = 0;     // when > 0, one move in this many is taken at a random level
};

class SelfPlay {
 public:
  SelfPlay(const Board& layout, const RuleSet& rules, const TScrabbleDictionary& dictionary, std::uint32_t seed)
      : layout_(layout), rules_(rules), random_(seed), generator_(dictionary) {}

  // One whole game of two seats; the position before every move.
  std::vector<Position> PlayGame(const SelfPlaySetup& setup = {}) {
    // Every game starts again from a copy of the layout, so walls and tiles from an earlier
    // PlayGame call never carry over.
    board_ = layout_;
    board_.Clear();
    PlaceWalls(setup.walls);
    FillBag();
    racks_[0] = racks_[1] = "";
    Refill(racks_[0]);
    Refill(racks_[1]);
    std::vector<Position> positions;
    int passes = 0;
    // The game ends after four passes in a row (two per seat), after 80 turns, or when a seat's
    // rack is still empty after refilling, which can only happen once the bag is empty.
    for (int seat = 0, moves = 0; passes < 4 && moves < 80; seat = 1 - seat, ++moves) {
      positions.push_back({board_, racks_[seat], moves, static_cast<int>(bag_.size())});
      const auto& candidates = generator_.FindMoves(board_, rules_, racks_[seat], 7);
      // Level 0 is used unless weakerEvery is set and this turn's draw hits 0; then a level from 1
      // upward is drawn. With weakerEvery = 5, about one turn in five is played at a random level.
      int level = setup.weakerEvery > 0 && random_.Uniform(setup.weakerEvery) == 0 ? 1 + random_.Uniform(9) : 0;
      int chosen = ChooseMove(candidates, level, false, static_cast<int>(bag_.size()), "", random_);
      // A negative choice counts as a pass: the board and the racks are left as they are.
      if (chosen < 0) {
        ++passes;
        continue;
      }
      passes = 0;
      Lay(candidates[static_cast<std::size_t>(chosen)], racks_[seat]);
      Refill(racks_[seat]);
      if (racks_[seat].empty()) break;
    }
    return positions;
  }

 private:
  // Retries until the requested count is placed, skipping squares that are already walls and the
  // start square. The count must not exceed the squares left, or the loop never ends.
  void PlaceWalls(int walls) {
    for (int placed = 0; placed < walls;) {
      int x = 1 + random_.Uniform(kBoardSize), y = 1 + random_.Uniform(kBoardSize);
      BoardCell& c = board_.At(x, y);
      if (c.IsWall() || (x == rules_.StartColumn && y == rules_.StartRow)) continue;
      c = {0, Wall, '*', 0, 1};
      ++placed;
    }
  }

  // Puts LetterCount copies of each code's rack character into the bag, then shuffles it with a
  // Fisher-Yates pass driven by the seeded generator, so the same seed gives the same bag order.
  void FillBag() {
    bag_.clear();
    for (int code = 0; code <= kBlankCode; ++code)
      bag_.append(rules_.LetterCount[static_cast<std::size_t>(code)], kRackAlphabet[code]);
    for (int i = static_cast<int>(bag_.size()) - 1; i > 0; --i)
      std::swap(bag_[static_cast<std::size_t>(i)], bag_[static_cast<std::size_t>(random_.Uniform(i + 1))]);
  }

  void Refill(std::string& rack) {
    while (rack.size() < 7 && !bag_.empty()) {
      rack += bag_.back();
      bag_.pop_back();
    }
  }

  // Direction 0 steps along x, any other value along y. Occupied squares are stepped over without
  // using a letter, so i indexes only the new tiles. Letters are lowercase, and the rack holds the
  // uppercase letter or '*' for a blank.
  void Lay(const CandidateMove& m, std::string& rack) {
    const int dx = m.Direction == 0 ? 1 : 0, dy = 1 - dx;
    int x = m.Column, y = m.Row;
    for (int i = 0; i < m.TileCount; x += dx, y += dy) {
      BoardCell& c = board_.At(x, y);
      if (c.Occupied) continue;
      const char letter = m.Letters[static_cast<std::size_t>(i)];
      const bool blank = m.BlankFlags[static_cast<std::size_t>(i)] != 0;
      c.Occupied = 1;
      c.Fixed = 1;
      c.Shown = letter;
      c.Value = blank ? 0 : rules_.LetterValue[static_cast<std::size_t>(letter - 'a')];
      rack.erase(rack.find(blank ? '*' : static_cast<char>(letter - 'a' + 'A')), 1);
      ++i;
    }
  }

  Board layout_;
  // Held by reference: the RuleSet passed in must outlive this object.
  const RuleSet& rules_;
  StdRandom random_;
  MoveGenerator generator_;
  Board board_;
  std::string bag_;
  std::string racks_[2];
};

}  // namespace mobrix::test
