// The Play command: the checks before a move, the placement rules and the
// choice of the direction to scan.
#include <algorithm>

#include "mobrix/engine/game.h"

namespace mobrix {

// False too when no rule set has named a start square on the board.
bool Game::StartSquareOccupied() const {
  return Board::Inside(rules.StartColumn, rules.StartRow) && board.At(rules.StartColumn, rules.StartRow).Occupied;
}

bool Game::CanPlayNow() {
  if (state.Seats[state.LocalSeat].PlayedMark) {
    view_->ShowMessage(Text("dejajoue"));
    return false;
  }
  return true;
}

void Game::btnvaliderClick() {
  if (RoundTableWaits()) {
    view_->ShowMessage(Text("enattente"));
    return;
  }
  if (state.ExchangeMode) {
    view_->ShowMessage(Text("clickpass"));
    return;
  }
  if (!state.GameRunning || !CanPlayNow() || state.SpectatorMode) return;
  if (state.GameOver) {
    view_->ShowMessage(Text("endgame"));
    return;
  }
  if (!options.OnlineGame && options.DuplicateMode && !options.ComputerThinksAfterHuman) {
    WaitForComputer();
    // The window's events run during the wait: a time-out there may have
    // ended this round already.
    if (RoundTableWaits() || state.GameOver) return;
  }
  if (!options.DuplicateMode && state.CurrentSeat != state.LocalSeat) {
    view_->ShowMessage(Text("Notturn"));
    return;
  }
  state.CurrentSeat = state.LocalSeat;
  if (!StartSquareOccupied()) {
    view_->ShowMessage(Text("CaseCentrale"));
    return;
  }
  for (int i = 1; i <= 7; ++i) {
    const RackTile& t = tiles[i];
    if (t.Visible && t.OnBoard() && t.IsBlank() && t.BlankLetter == ' ') {
      view_->ShowMessage(Text("blankerrormsg"));
      return;
    }
  }
  PlayMove();
  if (options.OnlineGame && !options.WholeGameClock && options.LiveTimersActive) LiveClockHandOver();
}

void Game::PlayMove() {
  seat1ScoreBefore_ = state.Seats[1].Score;
  if (state.MovesPlayed == 0 && state.TilesLaid == 1) {
    view_->ShowMessage(Text("Firstword"));
    return;
  }
  if (state.ExchangeMode) {
    state.LastWord = {"---", 0, 0, 0};
  } else if (state.TilesLaid == 0) {
    return;
  } else if (!ValidateMove()) {
    view_->ShowMessage(Text("Nonvalide") + "\r\n" + state.RefusalText);
    return;
  }
  CommitMove();
}

namespace {

// What the column-by-column scan of the laid tiles found.
struct Placement {
  int count = 0;
  int minX = 17, minY = 17;
  int lastX = 0, lastY = 0;
  int dir = 2;  // 0 across, 1 down, 2 undecided
  bool valid = true;
  bool connected = false;
  bool refused = false;
};

}  // namespace

bool Game::ValidateMove() {
  state.RefusalText.clear();
  state.MoveLines.clear();
  state.TilesLaid = 0;
  Placement p;
  int prevDir = 2;
  for (int x = 1; x <= kBoardSize && !p.refused; ++x) {
    for (int y = 1; y <= kBoardSize && !p.refused; ++y) {
      if (!board.At(x, y).LaidThisTurn()) continue;
      ++p.count;
      p.minX = std::min(p.minX, x);
      p.minY = std::min(p.minY, y);
      if (p.lastX) {
        if (x != p.lastX) p.dir = 0;
        if (y != p.lastY) p.dir = 1;
        if (x != p.lastX && y != p.lastY) p.valid = false;
      }
      if (p.dir != prevDir && prevDir != 2) p.refused = true;  // not in one line
      for (int gx = p.minX + 1; gx < x && !p.refused; ++gx)
        if (!board.At(gx, y).Occupied) p.refused = true;
      for (int gy = p.minY + 1; gy < y && !p.refused; ++gy)
        if (!board.At(x, gy).Occupied) p.refused = true;
      if (!p.refused && p.count > options.MaxLettersPerMove) {
        state.RefusalText = Text("maxlettresmsg") + std::to_string(options.MaxLettersPerMove);
        p.refused = true;
      }
      const int nx[4] = {x - 1, x + 1, x, x};
      const int ny[4] = {y, y, y - 1, y + 1};
      for (int k = 0; k < 4; ++k)
        if (Board::Inside(nx[k], ny[k]) && board.At(nx[k], ny[k]).Occupied && board.At(nx[k], ny[k]).Fixed)
          p.connected = true;
      // Covering the empty start square connects a move, be it the first
      // of the game or a later one on a position whose start square is
      // still free; the Play command refuses every other move until then.
      if (StartSquareOccupied() && !board.At(rules.StartColumn, rules.StartRow).Fixed) p.connected = true;
      p.lastX = x;
      p.lastY = y;
      prevDir = p.dir;
    }
  }
  // A refused placement still leaves the true count of the tiles laid.
  int laid = 0;
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) laid += board.At(x, y).LaidThisTurn();
  state.TilesLaid = static_cast<std::uint8_t>(laid);
  if (p.refused) return false;
  if (p.count == 1) {
    bool left = p.lastX > 1 && board.At(p.lastX - 1, p.lastY).Occupied;
    bool right = p.lastX < kBoardSize && board.At(p.lastX + 1, p.lastY).Occupied;
    if (left || right) p.dir = 0;
  }
  if (!p.connected || !p.valid) return false;
  if (!QuietWords)
    state.MoveLines.push_back(ApplyingRetainedMove ? Text("coupretenu")
                                                   : SeatName(state.CurrentSeat) + Text("hasplayed"));
  if (!ChooseBlankLetters()) return false;
  if (p.dir == 0) return EvaluateAcross(p.minX, p.lastY);
  return EvaluateDown(p.lastX, p.minY);
}

// Asks the letter of every laid blank of the local rack that has none.
bool Game::ChooseBlankLetters() {
  if (ApplyingRetainedMove) return true;
  for (int i = 1; i <= 7; ++i) {
    RackTile& t = tiles[i];
    if (!t.Visible || !t.OnBoard() || !t.IsBlank() || t.BlankLetter != ' ') continue;
    char c = view_->AskBlankLetter(i);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return false;  // Escape: the blank keeps no letter
    SetBlankLetter(i, c);
  }
  return true;
}

}  // namespace mobrix
