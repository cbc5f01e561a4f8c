/*
 * Generates every move for a rack by trying tiles on a working copy of the board and asking the
 * dictionary after each one. FindMoves first fills the cross-check tables by laying each letter on
 * each free square and looking up the perpendicular word. Then, from every free square that may
 * start a move, Extend lays rack tiles one after another, Trial scores the main word and its cross
 * words, and AppendCandidate records the new tiles. These share work_, trialBlank_, tilesLaid_,
 * EvaluatedScore and the dictionary's PrefixFound, so a Trial must follow each laying and precede
 * its recording.
 */
#include "mobrix/ai/reference_generator.h"

#include "mobrix/ai/candidate_sort.h"
#include "mobrix/ai/search_rack.h"
#include "mobrix/ai/working_board.h"

namespace mobrix {

namespace {

// Walks a line of the board: `along` moves in the main direction, the other
// coordinate stays.
struct Square {
  int x, y;
  bool down;
  // Along is the coordinate that Step changes: y on a down line, x on an across one.
  int Along() const { return down ? y : x; }
  Square Step(int d) const { return down ? Square{x, y + d, down} : Square{x + d, y, down}; }
  bool Inside() const { return Board::Inside(x, y); }
};

}  // namespace

// Tiles fixed before this move count at face value; a new tile takes its square's premium: value 3
// on a LightBlue square with multiplier 2 adds 6, while on a Pink square it adds 3 and doubles
// factor.
void ReferenceMoveGenerator::SquareScore(const BoardCell& cell, std::uint32_t& sum, std::uint32_t& factor) const {
  const std::uint32_t value = static_cast<std::uint32_t>(cell.Value);
  if (cell.Fixed) {
    sum += value;
    return;
  }
  switch (cell.Kind) {
    case LightBlue: sum += value * rules_->PremiumMultiplier[0]; break;
    case Pink: sum += value; factor *= rules_->PremiumMultiplier[1]; break;
    case DarkBlue: sum += value * rules_->PremiumMultiplier[2]; break;
    case Red: sum += value; factor *= rules_->PremiumMultiplier[3]; break;
    default: sum += value; break;
  }
}

// last is the position along the line of the tile whose cross word must be looked up.
bool ReferenceMoveGenerator::TrialAcross(int x, int y, int lastX) { return Trial(x, y, lastX, false); }
bool ReferenceMoveGenerator::TrialDown(int x, int y, int lastY) { return Trial(x, y, lastY, true); }

// The perpendicular word through the trial tile on (x, y): its premium
// counts, the other tiles at face value. Returns 0 and leaves PrefixFound
// alone when the tile has no perpendicular neighbour.
std::uint32_t ReferenceMoveGenerator::CrossWordScore(int x, int y, bool down) const {
  Square first{x, y, !down};
  while (first.Step(-1).Inside() && work_.At(first.Step(-1).x, first.Step(-1).y).Occupied) first = first.Step(-1);
  std::uint32_t sum = 0, factor = 1;
  for (Square s = first; s.Inside() && work_.At(s.x, s.y).Occupied; s = s.Step(1)) {
    const BoardCell& c = work_.At(s.x, s.y);
    // Only the trial tile takes its premium; the other tiles of the perpendicular word count at
    // face value.
    if (s.x == x && s.y == y) SquareScore(c, sum, factor);
    else sum += static_cast<std::uint32_t>(c.Value);
  }
  return sum * factor;
}

bool ReferenceMoveGenerator::Trial(int x, int y, int last, bool down) {
  EvaluatedScore = 0;
  Square first{x, y, down};
  while (first.Along() > 1 && work_.At(first.Step(-1).x, first.Step(-1).y).Occupied) first = first.Step(-1);
  std::string word;
  std::uint32_t sum = 0, factor = 1;
  for (Square s = first; s.Inside() && work_.At(s.x, s.y).Occupied; s = s.Step(1)) {
    word += work_.At(s.x, s.y).Shown;
    SquareScore(work_.At(s.x, s.y), sum, factor);
  }
  // Only the first 16 letters are looked up; when PrefixFound is false after the lookup, no word
  // begins with them and the caller stops extending.
  const bool found = dictionary_->Lookup(word.substr(0, 16));
  if (!dictionary_->PrefixFound) return false;
  std::uint32_t total = sum * factor;
  EvaluatedScore = static_cast<std::int32_t>(total);
  // The cross-check pass needs only whether the word exists, not its cross words or bonus.
  if (buildingCrossChecks_) return found;
  for (Square s = first; s.Inside() && work_.At(s.x, s.y).Occupied; s = s.Step(1)) {
    if (work_.At(s.x, s.y).Fixed) continue;
    Square before = Square{s.x, s.y, !down}.Step(-1), after = Square{s.x, s.y, !down}.Step(1);
    bool neighbour = (before.Inside() && work_.At(before.x, before.y).Occupied) ||
                     (after.Inside() && work_.At(after.x, after.y).Occupied);
    if (!neighbour) continue;
    // Only the tile at last, the one just laid, has its cross word looked up; a bad cross word
    // also clears PrefixFound so Extend goes no further along this branch.
    if (s.Along() == last) {
      Square top{s.x, s.y, !down};
      while (top.Step(-1).Inside() && work_.At(top.Step(-1).x, top.Step(-1).y).Occupied) top = top.Step(-1);
      std::string cross;
      for (Square c = top; c.Inside() && work_.At(c.x, c.y).Occupied; c = c.Step(1)) cross += work_.At(c.x, c.y).Shown;
      if (!dictionary_->Lookup(cross)) {
        dictionary_->PrefixFound = false;
        return false;
      }
    }
    // Every new tile with a perpendicular neighbour adds its cross word's score, earlier ones too,
    // since the total is computed afresh on each trial.
    total += CrossWordScore(s.x, s.y, down);
  }
  // tilesLaid_ counts the tiles of this move, at least 1 when Extend calls, so a single tile takes
  // LengthBonus[0].
  total += static_cast<std::uint32_t>(rules_->LengthBonus[static_cast<std::size_t>(tilesLaid_ - 1)]);
  EvaluatedScore = static_cast<std::int32_t>(total);
  return found;
}

void ReferenceMoveGenerator::ComputeCrossChecks() {
  // Makes each Trial below return only whether the word exists.
  buildingCrossChecks_ = true;
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      BoardCell& cell = work_.At(x, y);
      if (cell.Occupied || cell.IsWall()) continue;
      const bool vertical = (y > 1 && work_.At(x, y - 1).Occupied) || (y < kBoardSize && work_.At(x, y + 1).Occupied);
      const bool horizontal =
          (x > 1 && work_.At(x - 1, y).Occupied) || (x < kBoardSize && work_.At(x + 1, y).Occupied);
      const BoardCell saved = cell;
      for (int l = 0; l < 26; ++l) {
        cell.Occupied = 1;
        cell.Shown = static_cast<char>('a' + l);
        cell.Fixed = 0;
        // A letter is forbidden across when a tile above or below makes a down word that Trial
        // rejects, and likewise for down; with no neighbour on that side it stays allowed.
        crossForbiddenAcross_[x][y][l] = vertical && !TrialDown(x, y, y);
        crossForbiddenDown_[x][y][l] = horizontal && !TrialAcross(x, y, x);
        // Restoring after each letter leaves the square free for the next letter and for the move
        // search.
        cell = saved;
      }
    }
  }
  buildingCrossChecks_ = false;
}

void ReferenceMoveGenerator::AppendCandidate(int x, int y, bool down) {
  CandidateMove m;
  m.Direction = down ? 1 : 0;
  m.Column = static_cast<std::uint8_t>(x);
  m.Row = static_cast<std::uint8_t>(y);
  // Collects the tiles of this move, those not fixed, in line order from the start square; Column
  // and Row name that square, where Extend lays the first tile.
  for (Square s{x, y, down}; s.Inside(); s = s.Step(1)) {
    const BoardCell& c = work_.At(s.x, s.y);
    if (!c.Occupied || c.Fixed) continue;
    m.Letters[m.TileCount] = c.Shown;
    m.BlankFlags[m.TileCount] = trialBlank_[s.x][s.y] ? 1 : 0;
    ++m.TileCount;
  }
  // The score is the one left by the Trial that accepted this move.
  m.Score = EvaluatedScore;
  candidates_.push_back(m);
}

// Lays each distinct rack character on the next free square after `from`
// (along the move's line) and goes on from there while the main word is the
// beginning of some word.
void ReferenceMoveGenerator::Extend(int x, int y, int from, const std::string& rack, bool down) {
  int k = from;
  while (k <= kBoardSize && Cell(k, down ? x : y, down).Occupied) ++k;
  if (k > kBoardSize || Cell(k, down ? x : y, down).IsWall()) return;
  const int fixedLine = down ? x : y;
  // The line from the start square to the edge is saved because the recursion below lays more
  // tiles further along; restoring it after each letter undoes all of them.
  std::array<BoardCell, kBoardSize + 1> saved{};
  std::array<bool, kBoardSize + 1> savedBlank{};
  const int first = down ? y : x;
  for (int a = first; a <= kBoardSize; ++a) {
    saved[a] = Cell(a, fixedLine, down);
    savedBlank[a] = down ? trialBlank_[x][a] : trialBlank_[a][y];
  }
  const int sx = down ? x : k, sy = down ? k : y;
  auto& forbidden = down ? crossForbiddenDown_ : crossForbiddenAcross_;
  const std::uint8_t allowed = down ? start_[x][y].Down : start_[x][y].Across;
  // t is the number of tiles laid once this one is down: with a rack of 7 and 5 characters still
  // in rack, this is the third.
  const int t = rackLength_ - static_cast<int>(rack.size()) + 1;
  for (std::size_t i = 0; i < rack.size(); ++i) {
    // A character equal to the one before it is skipped, so equal tiles next to each other in rack
    // are tried once.
    if (i > 0 && rack[i] == rack[i - 1]) continue;
    // A blank is tried as each of a..z and is worth 0.
    const bool blank = rack[i] == '*';
    const char firstLetter = blank ? 'a' : rack[i], lastLetter = blank ? 'z' : rack[i];
    for (char letter = firstLetter; letter <= lastLetter; ++letter) {
      if (forbidden[sx][sy][letter - 'a']) continue;
      BoardCell& cell = work_.At(sx, sy);
      cell.Occupied = 1;
      cell.Shown = letter;
      cell.Value = blank ? 0 : rules_->LetterValue[static_cast<std::size_t>(letter - 'a')];
      cell.Fixed = 0;
      trialBlank_[sx][sy] = blank;
      dictionary_->PrefixFound = true;
      tilesLaid_ = t;
      // A move is recorded when Trial accepts it and bit t of the start square's allowed lengths
      // is set.
      if (Trial(x, y, k, down) && (allowed & (1u << t))) AppendCandidate(x, y, down);
      // Goes on while some word begins with the main word and the letter limit is not reached,
      // with this character taken out of the rack.
      if (dictionary_->PrefixFound && t < maxLetters_) {
        std::string rest = rack;
        rest.erase(i, 1);
        Extend(x, y, k + 1, rest, down);
      }
      for (int a = first; a <= kBoardSize; ++a) {
        Cell(a, fixedLine, down) = saved[a];
        (down ? trialBlank_[x][a] : trialBlank_[a][y]) = savedBlank[a];
      }
    }
  }
}

const std::vector<CandidateMove>& ReferenceMoveGenerator::FindMoves(const Board& board, const RuleSet& rules,
                                                                    TScrabbleDictionary& computerDictionary,
                                                                    std::string_view rackText, int maxLettersPerMove) {
  candidates_.clear();
  rules_ = &rules;
  dictionary_ = &computerDictionary;
  maxLetters_ = maxLettersPerMove;
  const std::string rack = SearchRack(rackText);
  rackLength_ = static_cast<int>(rack.size());
  // No square holds a trial blank at the start.
  trialBlank_ = {};
  work_ = WorkingBoard(board);
  ComputeCrossChecks();
  // The board is copied again so the move search starts from the given board, whatever the
  // cross-check trials left in work_.
  work_ = WorkingBoard(board);
  // It is a first move while the start square is off the board or holds no fixed tile.
  const bool firstMove = !(Board::Inside(rules.StartColumn, rules.StartRow) &&
                           work_.At(rules.StartColumn, rules.StartRow).Fixed);
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      // Start lengths are stored for every square, but only free squares start a search.
      start_[x][y] = ComputeStartLengths(work_, rules, firstMove, x, y);
      if (work_.At(x, y).Occupied) continue;
      if (start_[x][y].Across) Extend(x, y, x, rack, false);
      if (start_[x][y].Down) Extend(x, y, y, rack, true);
    }
  }
  SortCandidates(candidates_);
  return candidates_;
}

}  // namespace mobrix
