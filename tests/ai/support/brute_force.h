// The slow, obviously correct move list: every line segment of the board is
// tried with every word of the list that fits its tiles and the rack (each
// way of spending the blanks), and the game's own move check (placement
// rules, every word looked up, the score) decides whether it is a move.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fake_view.h"
#include "mobrix/dictionary/dictionary.h"
#include "mobrix/dictionary/graph_builder.h"
#include "mobrix/engine/candidate.h"
#include "mobrix/engine/game.h"

namespace mobrix::test {

struct PlacedTile {
  int x, y;
  char letter;
  bool blank;
  auto operator<=>(const PlacedTile&) const = default;
};
// The tiles of a move in board order; the same tiles found twice are the
// same move, whichever direction found them.
using Placement = std::vector<PlacedTile>;

inline Placement PlacementOf(const CandidateMove& m, const Board& board) {
  Placement p;
  const int dx = m.Direction == 0 ? 1 : 0, dy = 1 - dx;
  for (int x = m.Column, y = m.Row, i = 0; i < m.TileCount && Board::Inside(x, y); x += dx, y += dy) {
    if (board.At(x, y).Occupied) continue;
    p.push_back({x, y, m.Letters[static_cast<std::size_t>(i)], m.BlankFlags[static_cast<std::size_t>(i)] != 0});
    ++i;
  }
  return p;
}

// A single tile with no tile beside it in either direction: only the first
// move can lay one, and its word of one letter is where the search and the
// move check of a person's move differ.
inline bool IsLoneTile(const Placement& p, const Board& board) {
  if (p.size() != 1) return false;
  const int x = p[0].x, y = p[0].y;
  const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
  for (int k = 0; k < 4; ++k)
    if (Board::Inside(nx[k], ny[k]) && board.At(nx[k], ny[k]).Occupied) return false;
  return true;
}

class BruteForce {
 public:
  explicit BruteForce(const std::vector<std::string>& words) : game_(view_, random_, time_) {
    for (const auto& w : words)
      if (w.size() <= kBoardSize) byLength_[w.size()].push_back(w);
    game_.validationDictionary = std::make_unique<TScrabbleDictionary>(BuildWordGraph(words));
    game_.EvaluateOnly = true;
    game_.QuietWords = true;
  }

  // Every move (but lone tiles) with the score the move check gives it.
  std::map<Placement, std::int32_t> Moves(const Board& board, const RuleSet& rules, const std::string& rack,
                                          int maxLetters) {
    game_.rules = rules;
    game_.board = board;
    game_.options.MaxLettersPerMove = static_cast<std::uint8_t>(maxLetters);
    firstMove_ = !board.At(rules.StartColumn, rules.StartRow).Fixed;
    // A board with tiles is a later move of some game, even when its start
    // square is still empty (a loaded position).
    bool tiles = false;
    for (int x = 1; x <= kBoardSize; ++x)
      for (int y = 1; y <= kBoardSize; ++y) tiles = tiles || board.At(x, y).Occupied;
    game_.state.MovesPlayed = tiles ? 1 : 0;
    count_.fill(0);
    blanks_ = 0;
    for (char c : rack) (c == '*' ? blanks_ : count_[static_cast<std::size_t>(c - 'A')]) += 1;
    limit_ = std::min<int>(static_cast<int>(rack.size()), maxLetters);
    moves_.clear();
    for (int down = 0; down <= 1; ++down)
      for (int line = 1; line <= kBoardSize; ++line) Segments(line, down != 0);
    return moves_;
  }

 private:
  const BoardCell& At(int along, int line, bool down) const {
    return down ? game_.board.At(line, along) : game_.board.At(along, line);
  }
  BoardCell& At(int along, int line, bool down) { return down ? game_.board.At(line, along) : game_.board.At(along, line); }
  bool OccupiedAt(int along, int line, bool down) const {
    return along >= 1 && along <= kBoardSize && line >= 1 && line <= kBoardSize && At(along, line, down).Occupied;
  }

  // Segments [s, e] of a line that a whole word can fill: empty or wall-free
  // squares bounded by no tile on either side.
  void Segments(int line, bool down) {
    for (int s = 1; s <= kBoardSize; ++s) {
      if (OccupiedAt(s - 1, line, down)) continue;
      int empty = 0;
      bool touches = false;
      for (int e = s; e <= kBoardSize; ++e) {
        const BoardCell& c = At(e, line, down);
        if (c.IsWall()) break;
        if (!c.Occupied) {
          ++empty;
          touches = touches || OccupiedAt(line - 1, e, !down) || OccupiedAt(line + 1, e, !down);
          const int x = down ? line : e, y = down ? e : line;
          touches = touches || (firstMove_ && x == game_.rules.StartColumn && y == game_.rules.StartRow);
        } else {
          touches = true;
        }
        if (empty > limit_) break;
        if (e == s || empty == 0 || !touches || OccupiedAt(e + 1, line, down)) continue;
        for (const std::string& w : byLength_[static_cast<std::size_t>(e - s + 1)]) TryWord(w, s, line, down);
      }
    }
  }

  void TryWord(const std::string& word, int s, int line, bool down) {
    std::array<int, 7> at{};
    std::string laid;
    for (int i = 0; i < static_cast<int>(word.size()); ++i) {
      const BoardCell& c = At(s + i, line, down);
      if (c.Occupied) {
        if (c.Shown != word[static_cast<std::size_t>(i)]) return;
      } else {
        at[laid.size()] = s + i;
        laid += word[static_cast<std::size_t>(i)];
      }
    }
    // Every choice of which laid letters are blanks.
    const int n = static_cast<int>(laid.size());
    for (unsigned blanks = 0; blanks < (1u << n); ++blanks) {
      if (std::popcount(blanks) > blanks_) continue;
      std::array<int, 26> need{};
      bool fits = true;
      for (int i = 0; i < n && fits; ++i)
        if (!(blanks & (1u << i))) fits = ++need[static_cast<std::size_t>(laid[i] - 'a')] <= count_[static_cast<std::size_t>(laid[i] - 'a')];
      if (fits) Check(laid, at, blanks, line, down);
    }
  }

  void Check(const std::string& laid, const std::array<int, 7>& at, unsigned blanks, int line, bool down) {
    Placement p;
    for (std::size_t i = 0; i < laid.size(); ++i) {
      const bool blank = blanks & (1u << i);
      BoardCell& c = At(at[i], line, down);
      c.Occupied = 1;
      c.Fixed = 0;
      c.Shown = laid[i];
      c.Value = blank ? 0 : game_.rules.LetterValue[static_cast<std::size_t>(laid[i] - 'a')];
      p.push_back({down ? line : at[i], down ? at[i] : line, laid[i], blank});
    }
    std::sort(p.begin(), p.end(), [](const PlacedTile& a, const PlacedTile& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    // The Play command refuses every move while the start square is empty.
    const bool startCovered = game_.board.At(game_.rules.StartColumn, game_.rules.StartRow).Occupied;
    if (startCovered && game_.ValidateMove()) moves_[p] = game_.EvaluatedScore;
    for (std::size_t i = 0; i < laid.size(); ++i) {
      BoardCell& c = At(at[i], line, down);
      c.Occupied = 0;
      c.Shown = ' ';
      c.Value = 0;
    }
  }

  FakeView view_;
  ScriptedRandom random_;
  FakeTime time_;
  Game game_;
  std::array<std::vector<std::string>, kBoardSize + 1> byLength_;
  std::array<int, 26> count_{};
  int blanks_ = 0;
  int limit_ = 7;
  bool firstMove_ = false;
  std::map<Placement, std::int32_t> moves_;
};

}  // namespace mobrix::test
