#include "mobrix/engine/game.h"

namespace mobrix {

void Game::NextSeat() {
  state.CurrentSeat = state.CurrentSeat >= state.PlayerCount ? state.FirstSeat : state.CurrentSeat + 1;
  if (state.CurrentSeat == state.LocalSeat && settings.SoundTurn) view_->PlaySound(Sound::Next);
  view_->Changed(kViewTurn | kViewBoard);
  if (options.OnlineGame) return;
  if (state.CurrentSeat == 1) {
    StartTurnClock();
  } else if (!options.DuplicateMode) {
    // Duplicate rounds drive their computer themselves.
    RunComputerTurns();
  }
}

// A computer's move ends in NextSeat again; running the turns in a loop
// instead of recursing keeps a long demonstration off the stack.
void Game::RunComputerTurns() {
  if (inComputerTurn_) {
    computerTurnPending_ = true;
    return;
  }
  inComputerTurn_ = true;
  do {
    computerTurnPending_ = false;
    if (computer_ && state.GameRunning && !state.GameOver && state.CurrentSeat > 1)
      computer_->PlayTurn(state.CurrentSeat);
  } while (computerTurnPending_);
  inComputerTurn_ = false;
}

}  // namespace mobrix
