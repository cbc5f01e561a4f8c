// A computer's chosen move laid on the board and committed.
#include "mobrix/engine/game.h"

namespace mobrix {

// Lays the tiles along a row when Direction is 0, otherwise down a column, using rack slots 8 to
// 14 to show them. Fixed squares are stepped over without using a letter: a two-tile move from
// column 3 with column 4 fixed puts its tiles on columns 3 and 5.
void Game::PlayComputerMove(const CandidateMove& move) {
  int x = move.Column, y = move.Row;
  const int dx = move.Direction == 0 ? 1 : 0, dy = move.Direction == 0 ? 0 : 1;
  for (int i = 8; i <= 14; ++i) tiles[i].Visible = false;
  // i counts tiles laid, not squares visited, so it only advances at the end of the body, after a
  // letter has been placed.
  for (int i = 0; i < move.TileCount && Board::Inside(x, y); x += dx, y += dy) {
    BoardCell& c = board.At(x, y);
    if (c.Fixed) continue;
    char letter = move.Letters[i];
    bool blank = move.BlankFlags[i] != 0;
    c.Occupied = 1;
    c.Shown = letter;
    // A blank scores 0 whatever letter it shows.
    c.Value = blank ? 0 : rules.LetterValue[letter - 'a'];
    RackTile& t = tiles[8 + i];
    t.Code = blank ? kBlankCode : static_cast<std::uint8_t>(letter - 'a');
    t.BlankLetter = blank ? static_cast<char>(letter - 'a' + 'A') : ' ';
    t.Value = c.Value;
    t.Selected = true;
    t.EmptySlot = false;
    t.Left = SquareLeft(x);
    t.Top = SquareTop(y);
    t.Visible = true;
    view_->Changed(kViewBoard | kViewRack);
    if (settings.AnimatedCPU) view_->PlaySound(Sound::Tick);
    ++i;
  }
  state.TilesLaid = move.TileCount;
  EvaluateOnly = false;
  QuietWords = false;
  ChargeThinkingTime();
  // PlayMove leaves MovesPlayed unchanged when it refuses the move, which is how a refusal is
  // detected below.
  std::uint16_t movesBefore = state.MovesPlayed;
  PlayMove();
  // The computer searches its own dictionary; should the players' dictionary
  // refuse the move, its tiles go back and the computer passes instead of
  // leaving the game stuck.
  if (state.MovesPlayed == movesBefore && !state.GameOver) {
    WithdrawComputerTiles();
    ComputerPasses();
  }
}

void Game::WithdrawComputerTiles() {
  for (int i = 8; i <= 14; ++i) {
    RackTile& t = tiles[i];
    if (!t.Visible || !t.OnBoard()) continue;
    BoardCell& c = board.At(TileColumn(t), TileRow(t));
    // Only squares laid this turn are emptied, so tiles fixed in earlier turns stay.
    if (c.LaidThisTurn()) {
      c.Occupied = 0;
      c.Shown = ' ';
    }
    t.Visible = false;
    t.Top = kRackTop;
  }
  state.TilesLaid = 0;
  view_->Changed(kViewBoard | kViewRack);
}

// Plays computer turns one after another while a further turn has been requested, or just one when
// once is set. A request left pending after a single turn is passed on to RunComputerTurns.
void Game::PlayComputerTurns(bool once) {
  inComputerTurn_ = true;
  do {
    computerTurnPending_ = false;
    // Seat 1 is never played from here.
    if (computer_ && state.GameRunning && !state.GameOver && state.CurrentSeat > 1)
      computer_->PlayTurn(state.CurrentSeat);
  } while (computerTurnPending_ && !once);
  inComputerTurn_ = false;
  if (computerTurnPending_) {
    computerTurnPending_ = false;
    RunComputerTurns();
  }
}

void Game::StopDemonstration() {
  // Outside a running, unfinished demonstration this does nothing.
  if (!options.DemoMode || !state.GameRunning || state.GameOver) return;
  state.GameRunning = false;
  AppendMoveList(Text("demostopped"));
  view_->Changed(kViewTurn | kViewScores | kViewBag);
}

}  // namespace mobrix
