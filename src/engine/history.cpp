// The structured history of the moves: entries are made where the move
// list lines are written.
#include <algorithm>

#include "mobrix/engine/game.h"

namespace mobrix {

namespace {

// A tile of an earlier move that counts nothing although its letter has a
// value is a blank.
bool IsBlankCell(const BoardCell& c, const RuleSet& rules) {
  // A cell shows a blank when it holds a letter worth 0 points although the rule set values that
  // letter above 0; a letter the rule set itself values at 0 therefore counts as an ordinary tile.
  return c.Shown >= 'a' && c.Shown <= 'z' && c.Value == 0 && rules.LetterValue[c.Shown - 'a'] != 0;
}

}  // namespace

std::string Game::SeatRack(int seat) const {
  // Local games keep the other seats' racks as text; otherwise only the local seat's rack can be
  // rebuilt, from slots 1..7, with any code above kBlankCode written as '*'.
  if (!options.OnlineGame && seat > 1 && seat <= kMaxSeats) return state.RackText[seat];
  if (seat != state.LocalSeat) return {};
  std::string rack;
  for (int i = 1; i <= 7; ++i)
    if (!tiles[i].EmptySlot) rack += kRackAlphabet[tiles[i].Code <= kBlankCode ? tiles[i].Code : kBlankCode];
  return rack;
}

void Game::RecordLaidMove(const std::string& rackBefore) {
  PlacedSquares squares;
  // Scanning column by column collects only the tiles laid this turn (occupied, not fixed).
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y)
      if (board.At(x, y).LaidThisTurn())
        squares.emplace_back(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
  const int seat = state.CurrentSeat;
  if (squares.empty()) {
    RecordPass(seat, rackBefore, "");
    return;
  }
  // In a local duplicate game, seat 1's entry is the rise of its score since seat1ScoreBefore_
  // rather than LastMoveScore.
  bool localDuplicate = !options.OnlineGame && options.DuplicateMode;
  RecordPlacedWord(seat, rackBefore, squares,
                   localDuplicate && seat == 1 ? state.Seats[1].Score - seat1ScoreBefore_ : state.LastMoveScore);
}

void Game::RecordPlacedWord(int seat, const std::string& rackBefore, const PlacedSquares& squares,
                            std::int32_t score) {
  if (squares.empty()) return;
  auto placed = [&](int x, int y) {
    const std::pair<std::uint8_t, std::uint8_t> square(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
    return std::find(squares.begin(), squares.end(), square) != squares.end();
  };
  // The first square in reading order: the smallest column, then row.
  const auto [firstX, firstY] = *std::min_element(squares.begin(), squares.end());
  // Several tiles read down only when all of them share the first tile's column.
  bool down = squares.size() > 1 &&
              std::all_of(squares.begin(), squares.end(), [x = firstX](auto sq) { return sq.first == x; });
  // One tile reads across when it touches a tile across, as the scan does.
  if (squares.size() == 1)
    down = !((firstX > 1 && board.At(firstX - 1, firstY).Occupied) ||
             (firstX < kBoardSize && board.At(firstX + 1, firstY).Occupied));
  const int dx = down ? 0 : 1, dy = down ? 1 : 0;
  int x = firstX, y = firstY;
  while (Board::Inside(x - dx, y - dy) && board.At(x - dx, y - dy).Occupied) x -= dx, y -= dy;
  MoveRecord r;
  r.Seat = seat;
  r.Rack = rackBefore;
  r.Column = static_cast<std::uint8_t>(x);
  r.Row = static_cast<std::uint8_t>(y);
  r.Down = down;
  // Example: "at" fixed at columns 5-6 of row 8 and 'c' laid at column 4 gives Column 4, Word
  // "CAT", Tiles "C..".
  for (; Board::Inside(x, y) && board.At(x, y).Occupied; x += dx, y += dy) {
    const BoardCell& c = board.At(x, y);
    bool letter = c.Shown >= 'a' && c.Shown <= 'z';
    // Non-letters become '?', and a blank keeps its lowercase letter.
    r.Word += !letter ? '?' : IsBlankCell(c, rules) ? c.Shown : static_cast<char>(c.Shown - 'a' + 'A');
    r.Tiles += placed(x, y) ? r.Word.back() : '.';
  }
  r.Score = score;
  r.Total = seat >= 1 && seat <= kMaxSeats ? state.Seats[seat].Score : 0;
  state.History.push_back(r);
}

void Game::RecordPass(int seat, const std::string& rackBefore, const std::string& exchanged) {
  MoveRecord r;
  // An empty exchange string marks a plain pass.
  r.Kind = exchanged.empty() ? MoveKind::Pass : MoveKind::Exchange;
  r.Seat = seat;
  r.Rack = rackBefore;
  r.Exchanged = exchanged;
  r.Total = seat >= 1 && seat <= kMaxSeats ? state.Seats[seat].Score : 0;
  state.History.push_back(r);
}

void Game::RecordRackPoints(int seat, const std::string& rack, std::int32_t points) {
  MoveRecord r;
  r.Kind = MoveKind::RackPoints;
  r.Seat = seat;
  r.Rack = rack;
  r.Score = points;
  r.Total = state.Seats[seat].Score;
  state.History.push_back(r);
}

}  // namespace mobrix
