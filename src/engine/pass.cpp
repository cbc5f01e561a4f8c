// Passing, exchanging tiles and cancelling a move.
#include "mobrix/engine/game.h"

namespace mobrix {

// Passing takes two presses: the first asks for confirmation and enters exchange mode so tiles can
// be marked; the second, through FinishPass, exchanges the marked tiles and ends the turn.
void Game::btnpasserClick() {
  if (RoundTableWaits()) {
    view_->ShowMessage(Text("enattente"));
    return;
  }
  if (!state.GameRunning || !CanPlayNow() || state.SpectatorMode) return;
  if (state.GameOver) {
    view_->ShowMessage(Text("endgame"));
    return;
  }
  if (state.PlayerCount == 1 && !options.PassAllowed) {
    if (!view_->AskYesNo(Text("solopass"))) return;
    state.GameOver = true;
    // PassCount 2 is the count MaybeEndByPasses needs to end a one-player game.
    state.PassCount = 2;
    EndGame();
    return;
  }
  if (!options.DuplicateMode && state.CurrentSeat != state.LocalSeat) {
    view_->ShowMessage(Text("notturn"));
    return;
  }
  if (!state.ExchangeMode) {
    std::uint32_t turn = turnsBegun_;
    if (!view_->AskYesNo(Text("passconfirm"))) return;
    // The clock may have run out while the question was open: that turn is over.
    if (state.GameOver || turn != turnsBegun_) return;
    // A pass lays nothing: tiles put on the board this turn go back first.
    if (state.TilesLaid) TakeBackTiles();
    state.ExchangeMode = true;
    state.ExchangeCount = 0;
    if (options.DuplicateMode) {
      DuplicatePass();
      return;
    }
    view_->Changed(kViewRack);  // the rack is locked until the second press
    view_->ShowMessage(Text("changelettres"));
  } else {
    FinishPass();
  }
  // Reached after the second press: NextSeatAfterPass may have handed the turn to a computer seat,
  // whose turns run here; an online game returns instead.
  if (options.OnlineGame || MaybeEndByPasses()) return;
  if (state.CurrentSeat > 1) RunComputerTurns();
}

void Game::FinishPass() {
  ++state.PassCount;
  if (!options.BlitzMode) StopClock();
  // RecordPass runs before ExchangeTiles, so the record keeps the rack as it was before the swap.
  if (options.WholeGameClock && options.ClockOn && !options.BlitzMode) StoreLocalRemainingTime();
  RecordPass(state.LocalSeat, SeatRack(state.LocalSeat), ExchangeSelection());
  ExchangeTiles(1, 7);
  state.ExchangeMode = false;
  if (options.OnlineGame && !options.BlitzMode) SendPass();
  AppendMoveList(SeatName(state.LocalSeat) + Text("passturn"));
  AppendMoveList(kSeparatorLine);
  // In blitz mode neither the clock nor the turn moves here.
  if (!options.BlitzMode) NextSeatAfterPass();
}

// Every seat passed or exchanged twice in a row: the game ends.
bool Game::MaybeEndByPasses() {
  if (state.GameOver) return true;  // already ended by the clocks
  // Two players end the game after 4 passes, three players after 6.
  if (state.PassCount < 2 * state.PlayerCount) return false;
  state.GameOver = true;
  EndGame();
  return true;
}

void Game::lettre1Click(int tile) {
  if (!state.ExchangeMode || tile < 1 || tile > 7 || RoundTableWaits()) return;
  RackTile& t = tiles[tile];
  // Empty slots and tiles lying on the board cannot be marked.
  if (t.EmptySlot || t.OnBoard()) return;
  if (!t.Visible) {
    // Unmarking is always allowed, so that a full selection can change.
    t.Visible = true;
    --state.ExchangeCount;
  } else if (state.ExchangeCount < BagLeft()) {
    t.Visible = false;
    ++state.ExchangeCount;
  }
  view_->Changed(kViewRack);
}

// The rack tiles marked for an exchange.
std::string Game::ExchangeSelection() const {
  std::string chosen;
  for (int i = 1; i <= 7 && state.ExchangeCount > 0; ++i)
    if (!tiles[i].Visible && !tiles[i].EmptySlot) chosen += kRackAlphabet[tiles[i].Code % 27];
  return chosen;
}

void Game::ExchangeTiles(int first, int last) {
  if (state.ExchangeCount <= 0) return;
  for (int i = first; i <= last; ++i) {
    RackTile& t = tiles[i];
    if (t.Visible || t.EmptySlot || BagLeft() <= 0) continue;
    // The index falls in [TilesDrawn, TilesDrawn + BagLeft()), the undealt part; the returned tile
    // takes the drawn one's place, so the bag size and TilesDrawn do not change.
    int entry = state.TilesDrawn + random_.Uniform(BagLeft());
    std::swap(t.Code, bag[entry].Code);
    t.Value = rules.LetterValue[t.Code];
    t.BlankLetter = ' ';
    // Only rack tiles 1..7 are shown again; computer tiles 8..14 stay hidden.
    if (i <= 7) t.Visible = true;
    if (options.OnlineGame && !options.DuplicateMode && !options.BlitzMode) SendExchange(entry, bag[entry].Code);
  }
  state.ExchangeCount = 0;
  view_->Changed(kViewRack);
}

void Game::btnannulerClick() {
  if (!state.GameRunning || state.GameOver || RoundTableWaits() || !CanPlayNow() || state.SpectatorMode) return;
  if (state.ExchangeMode) {
    CancelExchange();
    return;
  }
  TakeBackTiles();
}

void Game::CancelExchange() {
  state.ExchangeMode = false;
  state.ExchangeCount = 0;
  // Undoes every mark: each slot that holds a tile is shown again.
  for (int i = 1; i <= 7; ++i) tiles[i].Visible = !tiles[i].EmptySlot;
  view_->Changed(kViewRack);
}

void Game::TakeBackTiles() {
  state.TilesLaid = 0;
  for (int i = 1; i <= 7; ++i) {
    tiles[i].Left = rackHome[i];
    tiles[i].Top = kRackTop;
    tiles[i].Selected = false;
  }
  state.ExchangeCount = 0;
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      BoardCell& c = board.At(x, y);
      // Tiles of earlier moves and the walls (Kind at or above Wall) stay; only this turn's tiles
      // are lifted off.
      if (c.Fixed || c.Kind >= Wall) continue;
      c.Occupied = 0;
      c.Shown = ' ';
    }
  view_->Changed(kViewBoard | kViewRack);
}

void Game::ComputerPasses(bool forAid) {
  if (options.DuplicateMode) {
    // The duplicate computer's move is reset and its first five letters are set to '-'.
    DuplicateComputerMove = CandidateMove{};
    for (int i = 0; i < 5; ++i) DuplicateComputerMove.Letters[i] = '-';
    return;
  }
  if (forAid) {
    // An aid only reports that no move was found; the turn does not change.
    view_->ShowMessage(Text("nomove"));
    return;
  }
  // A computer that cannot play exchanges its whole rack while the bag has tiles, and plainly
  // passes (empty string) in a demonstration or when the bag is empty.
  ComputerPassTurn(!options.DemoMode && BagLeft() > 0 ? state.RackText[state.CurrentSeat] : "");
}

void Game::ComputerExchanges(const std::string& exchanged) {
  // Asking for more tiles than the bag holds, such as 4 with 3 left, becomes a plain pass.
  if (options.DuplicateMode || options.DemoMode || static_cast<int>(exchanged.size()) > BagLeft()) {
    ComputerPasses();
    return;
  }
  ComputerPassTurn(exchanged);
}

// The computer's rack goes through tiles 8..14, hidden: the marked ones are
// swapped with tiles of the bag.
void Game::ComputerPassTurn(const std::string& exchanged) {
  int seat = state.CurrentSeat;
  ChargeThinkingTime();
  std::string& rack = state.RackText[seat];
  std::string marked;
  if (!exchanged.empty()) {
    std::string left = exchanged;
    state.ExchangeCount = 0;
    for (int i = 8; i <= 14; ++i) {
      RackTile& t = tiles[i];
      std::size_t k = static_cast<std::size_t>(i - 8);
      t.Top = kRackTop;
      t.EmptySlot = k >= rack.size();
      // Each match uses up one letter of `left`, so rack "AAB" with exchanged "A" marks only the
      // first A.
      const auto at = t.EmptySlot ? std::string::npos : left.find(rack[k]);
      t.Visible = at == std::string::npos;
      if (t.EmptySlot) continue;
      // '*' is the blank; 'A'..'Z' map to codes 0..25.
      t.Code = rack[k] == '*' ? kBlankCode : static_cast<std::uint8_t>(rack[k] - 'A');
      if (t.Visible) continue;
      left.erase(at, 1);
      marked += rack[k];
      ++state.ExchangeCount;
    }
  }
  RecordPass(seat, rack, marked);
  if (!marked.empty()) {
    ExchangeTiles(8, 14);
    // The rack text is rebuilt from the swapped codes of tiles 8..14.
    for (std::size_t k = 0; k < rack.size(); ++k) rack[k] = kRackAlphabet[tiles[8 + k].Code];
    for (int i = 8; i <= 14; ++i) tiles[i].Visible = false;
  }
  std::string line = SeatName(seat) + Text("passturn");
  if (!options.DemoMode) view_->ShowMessage(line);
  AppendMoveList(line);
  AppendMoveList(kSeparatorLine);
  ++state.PassCount;
  if (!MaybeEndByPasses()) NextSeat();
}

}  // namespace mobrix
