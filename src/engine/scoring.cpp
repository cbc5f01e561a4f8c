// The word scans of a move: the main word and the cross words are read off
// the board, looked up and scored square by square.
#include <algorithm>
#include <cctype>

#include "mobrix/engine/game.h"

namespace mobrix {

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Walks a line across (down = false) or down: `along` steps the main
// direction, the other coordinate stays.
struct Line {
  // The square being visited; down selects which coordinate Along and Step use.
  int column, row;
  bool down;
  int Along() const { return down ? row : column; }
  void Step(int d) { (down ? row : column) += d; }
};

}  // namespace

// Across gives the row's letter then the column, down the column then the letter: column 8 across
// reads letter + "8", down "8" + letter.
std::string Game::PositionText(int column, int row, bool down) {
  std::string r(1, kRowNames[row]);
  return down ? std::to_string(column) + r : r + std::to_string(column);
}

// Fixed squares count their face value only; a square laid this turn gets its letter premium or
// multiplies wordFactor, with PremiumMultiplier 1 and 3 being the word ones.
void Game::ScoreSquare(const BoardCell& cell, std::int64_t& sum, std::int64_t& wordFactor) const {
  const std::int64_t value = cell.Value;
  if (cell.Fixed) {
    sum += value;
    return;
  }
  // A factor beyond any score stops growing, so that sum * factor stays
  // inside 64 bits however many word squares a line holds.
  auto multiplyWord = [&](std::uint8_t m) { wordFactor = std::min<std::int64_t>(wordFactor * m, INT32_MAX); };
  switch (cell.Kind) {
    case LightBlue: sum += value * rules.PremiumMultiplier[0]; break;
    case Pink: sum += value; multiplyWord(rules.PremiumMultiplier[1]); break;
    case DarkBlue: sum += value * rules.PremiumMultiplier[2]; break;
    case Red: sum += value; multiplyWord(rules.PremiumMultiplier[3]); break;
    default: sum += value; break;
  }
}

bool Game::EvaluateAcross(int column, int row) { return EvaluateLine(column, row, false); }
bool Game::EvaluateDown(int column, int row) { return EvaluateLine(column, row, true); }

void Game::ListWord(const std::string& word, const std::string& position, std::int32_t score) {
  if (QuietWords) return;
  std::string item = Upper(word) + (position.empty() ? "" : "  (" + position + ")") + " :" + std::to_string(score);
  state.MoveLines.push_back(item);
  state.MoveSummary += item + ",";
}

bool Game::EvaluateLine(int column, int row, bool down) {
  // An evaluate-only pass leaves the last move's summary alone.
  if (!EvaluateOnly) state.MoveSummary.clear();
  Line start{column, row, down};
  // Walks back to the first occupied square of the line, so the word is read whole even when the
  // given square lies inside it.
  while (start.Along() > 1) {
    Line prev = start;
    prev.Step(-1);
    if (!board.At(prev.column, prev.row).Occupied) break;
    start = prev;
  }
  std::string word;
  std::int64_t sum = 0, factor = 1;
  for (Line l = start; l.Along() <= kBoardSize && board.At(l.column, l.row).Occupied; l.Step(1)) {
    const BoardCell& c = board.At(l.column, l.row);
    word += c.Shown;
    ScoreSquare(c, sum, factor);
  }
  // The given square is recorded, not the word's start, with the word cut to 15 characters.
  state.LastWord = {word.substr(0, 15), static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row),
                    static_cast<std::uint8_t>(down)};
  std::int32_t mainScore = 0;
  // A single letter is neither looked up nor scored, but its cross words still are; with no
  // dictionary every word is refused.
  if (word.size() >= 2) {
    if (!validationDictionary || !validationDictionary->Lookup(word)) return false;
    mainScore = ClampScore(sum * factor);
    ListWord(word, PositionText(start.column, start.row, down), mainScore);
  }
  std::int64_t wordsTotal = mainScore;
  // Any refused word returns false before the bonus, so no score is added.
  if (!ScanCrossWords(column, row, down, wordsTotal)) return false;
  if (!ApplyingRetainedMove) AddMoveBonus(wordsTotal);
  return true;
}

// The perpendicular word through every tile laid this turn, from the first
// laid tile onwards along the main word.
bool Game::ScanCrossWords(int column, int row, bool down, std::int64_t& wordsTotal) {
  // Starts at the given square, not the word's start, and stops at the first empty square; fixed
  // squares add no new cross word.
  for (Line l{column, row, down}; l.Along() <= kBoardSize && board.At(l.column, l.row).Occupied; l.Step(1)) {
    const BoardCell& laid = board.At(l.column, l.row);
    if (laid.Fixed) continue;
    Line cross{l.column, l.row, !down};
    while (cross.Along() > 1) {
      Line prev = cross;
      prev.Step(-1);
      if (!board.At(prev.column, prev.row).Occupied) break;
      cross = prev;
    }
    std::string word;
    std::int64_t sum = 0, factor = 1;
    // Only the laid square takes its premium and word factor; the others add face value: a 2 on a
    // word square of multiplier 2 between a 1 and a 3 scores (2 + 1 + 3) * 2 = 12.
    ScoreSquare(laid, sum, factor);
    for (Line c = cross; c.Along() <= kBoardSize && board.At(c.column, c.row).Occupied; c.Step(1)) {
      const BoardCell& cell = board.At(c.column, c.row);
      word += cell.Shown;
      if (&cell != &laid) sum += cell.Value;
    }
    // A laid tile with no perpendicular neighbour forms no cross word.
    if (word.size() < 2) continue;
    if (!validationDictionary || !validationDictionary->Lookup(word)) return false;
    const std::int32_t score = ClampScore(sum * factor);
    ListWord(word, "", score);
    wordsTotal += score;
  }
  return true;
}

void Game::AddMoveBonus(std::int64_t wordsTotal) {
  // The bonus index is the tile count clamped to 1..7, so a move of 0 tiles uses LengthBonus[0].
  int laid = std::clamp<int>(state.TilesLaid, 1, 7);
  std::int32_t bonus = rules.LengthBonus[laid - 1];
  if (!EvaluateOnly) {
    if (state.TilesLaid == 7 && settings.SoundBonus) view_->PlaySound(Sound::Applause);
    if (bonus > 0)
      state.MoveLines.push_back(Text("bonus") + std::to_string(state.TilesLaid) + " " + Text("lettre") + "s: " +
                                std::to_string(bonus));
  }
  const std::int32_t total = ClampScore(wordsTotal + bonus);
  // Evaluate-only stores the total in EvaluatedScore and changes no seat.
  if (EvaluateOnly) {
    EvaluatedScore = total;
    return;
  }
  state.LastMoveScore = total;
  // The online duplicate host keeps LastMoveScore but adds nothing to a seat.
  if (IsOnlineDuplicateHost()) return;
  state.MoveSummary += "Score total : " + std::to_string(total) + ",";
  std::int32_t& score = state.Seats[state.CurrentSeat].Score;
  score = ClampScore(std::int64_t{score} + total);
  // Duplicate games add the score without writing the move list.
  if (!options.DuplicateMode) {
    for (const auto& line : state.MoveLines) state.MoveList.push_back(line);
    state.MoveList.push_back(Text("scoretotal") + std::to_string(total));
    state.MoveList.push_back(kSeparatorLine);
    view_->Changed(kViewMoveList | kViewScores);
  }
}

}  // namespace mobrix
