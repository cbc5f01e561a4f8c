// The model of laying tiles: drops on the board and the rack, the arrow
// keys, the shuffle, the blank's letter and the joker exchange.
#include <algorithm>

#include "mobrix/engine/game.h"

namespace mobrix {

namespace {
constexpr int kRackSlotWidth = 35;
// A drop counts on the board inside these pixel edges above kOnBoardBelowTop, and on the rack
// below that line and left of 265.
bool InBoardArea(int left, int top) { return left > 10 && left < 380 && top > 48 && top < kOnBoardBelowTop; }
bool InRackArea(int left, int top) { return top > kOnBoardBelowTop && left < 265; }
}  // namespace

// Squares are 24 pixels: left 100, top 101 give column 112/24 = 4 and row 48/24 + 1 = 3; callers
// check the board bounds.
void Game::SquareAtPixel(int left, int top, int& column, int& row) {
  column = (left + 12) / 24;
  row = (top - 53) / 24 + 1;
}

// Copies the tile's letter and value (0 for a blank) into an empty, unfixed square and makes that
// square the arrow-key anchor; a refusal changes nothing.
bool Game::LayTile(int tile, int column, int row) {
  // Between the two presses of Pass the rack only marks tiles for the exchange.
  if (state.ExchangeMode || !Board::Inside(column, row) || RoundTableWaits()) return false;
  BoardCell& c = board.At(column, row);
  if (c.Occupied || c.Fixed) return false;
  RackTile& t = tiles[tile];
  t.Left = SquareLeft(column);
  t.Top = SquareTop(row);
  t.Selected = settings.SelFrame;
  c.Occupied = 1;
  c.Shown = t.ShownLetter();
  c.Value = t.IsBlank() ? 0 : rules.LetterValue[t.Code];
  state.KeyColumn = static_cast<std::uint8_t>(column);
  state.KeyRow = static_cast<std::uint8_t>(row);
  ++state.TilesLaid;
  if (settings.LetterClick) view_->PlaySound(Sound::Tick);
  view_->Changed(kViewBoard | kViewRack);
  return true;
}

void Game::LiftTile(int tile) {
  RackTile& t = tiles[tile];
  if (!t.OnBoard()) return;
  BoardCell& c = board.At(TileColumn(t), TileRow(t));
  // Only a square laid this turn is emptied, so a fixed letter stays on the board.
  if (c.LaidThisTurn()) {
    c.Occupied = 0;
    c.Shown = ' ';
    if (state.TilesLaid) --state.TilesLaid;
  }
  ReturnTileHome(tile);
}

void Game::ReturnTileHome(int tile) {
  tiles[tile].Left = rackHome[tile];
  tiles[tile].Top = kRackTop;
  tiles[tile].Selected = false;
  view_->Changed(kViewBoard | kViewRack);
}

int Game::TileAtHome(int left) const {
  for (int i = 1; i <= 7; ++i)
    if (rackHome[i] == left) return i;
  return 0;
}

// The square the tile left is emptied first, so a drop back on it can succeed; then joker
// exchange, laying and rack reorder are tried in turn, and if all refuse the saved cell and count
// come back.
void Game::lettreMouseUp(int tile, int left, int top) {
  if (tile < 1 || tile > 7) return;
  if (RoundTableWaits()) {
    view_->Changed(kViewRack);  // the dragged tile goes back where it was
    return;
  }
  RackTile& t = tiles[tile];
  if (state.ExchangeMode) {
    view_->Changed(kViewRack);  // the tile goes back where the drag started
    return;
  }
  const bool fromBoard = t.OnBoard();
  const int fromLeft = t.Left, fromTop = t.Top;
  BoardCell before{};
  if (fromBoard) {
    BoardCell& old = board.At(TileColumn(t), TileRow(t));
    before = old;
    old.Occupied = 0;
    old.Shown = ' ';
    if (state.TilesLaid) --state.TilesLaid;
  }
  int column = 0, row = 0;
  SquareAtPixel(left, top, column, row);
  if (InBoardArea(left, top) && options.JokerExchangeRule && JokerExchange(tile, column, row)) return;
  if (InBoardArea(left, top) && LayTile(tile, column, row)) return;
  if (InRackArea(left, top)) {
    // Snaps to a 35-pixel slot: left 100 gives (80/35)*35 + 30 = 100; the tile already at that
    // home, if any, swaps homes with the dragged one.
    int home = std::clamp(((left - 20) / kRackSlotWidth) * kRackSlotWidth + 30, kRackHomeLeft[1], kRackHomeLeft[7]);
    int other = TileAtHome(home);
    if (other && other != tile) {
      rackHome[other] = rackHome[tile];
      if (!tiles[other].OnBoard()) tiles[other].Left = rackHome[other];
    }
    rackHome[tile] = home;
    ReturnTileHome(tile);
    return;
  }
  // Refused: the tile goes back where the drag started, its square as it was.
  t.Left = fromLeft;
  t.Top = fromTop;
  if (fromBoard) {
    board.At(TileColumn(t), TileRow(t)) = before;
    ++state.TilesLaid;
  }
  view_->Changed(kViewBoard | kViewRack);
}

// Steps from the last laid square past occupied or fixed ones; KeyColumn 0 means no anchor. The
// search runs before lifting, so the tile's own square is jumped too.
bool Game::PlaceByArrow(int tile, int dx, int dy) {
  if (state.ExchangeMode || state.KeyColumn == 0 || tile < 1 || tile > 7 || RoundTableWaits()) return false;
  int x = state.KeyColumn, y = state.KeyRow;
  do {
    x += dx;
    y += dy;
    if (!Board::Inside(x, y)) return false;
  } while (board.At(x, y).Occupied || board.At(x, y).Fixed);
  if (tiles[tile].OnBoard()) LiftTile(tile);
  return LayTile(tile, x, y);
}

void Game::shufflebtnClick() {
  if (RoundTableWaits()) return;
  random_.Reseed();
  for (int i = 1; i <= 7; ++i) std::swap(rackHome[i], rackHome[random_.Uniform(6) + 1]);
  // Tiles on the board keep their place and take their new home when they return.
  for (int i = 1; i <= 7; ++i)
    if (!tiles[i].OnBoard()) tiles[i].Left = rackHome[i];
  view_->Changed(kViewRack);
}

void Game::SetBlankLetter(int tile, char letter) {
  RackTile& t = tiles[tile];
  if (!t.IsBlank() || RoundTableWaits()) return;
  // Lower case is raised; anything else outside A..Z is ignored.
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return;
  t.BlankLetter = letter;
  if (t.OnBoard()) {
    BoardCell& c = board.At(TileColumn(t), TileRow(t));
    c.Occupied = 1;
    c.Shown = t.ShownLetter();
    c.Value = rules.LetterValue[kBlankCode];
  }
  view_->Changed(kViewBoard | kViewRack);
}

bool Game::JokerExchange(int tile, int column, int row) {
  if (!options.JokerExchangeRule || !options.OnlineGame || options.DuplicateMode || state.ExchangeMode) return false;
  if (state.CurrentSeat != state.LocalSeat || !Board::Inside(column, row)) return false;
  RackTile& t = tiles[tile];
  BoardCell& c = board.At(column, row);
  // A fixed square worth 0 that is not a wall is a blank, since a letter in the bag needs at least
  // 1 point; it must also show the rack tile's letter.
  bool boardBlank = c.Occupied && c.Fixed && c.Value == 0 && c.Kind != Wall;
  if (t.IsBlank() || !boardBlank || c.Shown != t.ShownLetter()) return false;
  // The square takes the letter's value and the rack tile becomes the blank.
  c.Value = rules.LetterValue[t.Code];
  if (settings.SoundJoker) view_->PlaySound(Sound::OverBlank);
  t.Code = kBlankCode;
  t.Value = 0;
  t.BlankLetter = ' ';
  t.Visible = true;
  ReturnTileHome(tile);
  SendJokerExchange(column, row, tile);
  return true;
}

}  // namespace mobrix
