// After an accepted move: the tiles are fixed, the racks refilled and the
// turn handed on.
#include "mobrix/engine/game.h"

namespace mobrix {

void Game::CommitMove() {
  std::string rackBefore = SeatRack(state.CurrentSeat);
  state.KeyColumn = state.KeyRow = 0;
  if (!ApplyingRetainedMove && options.ClockOn && !options.BlitzMode) {
    StopClock();
    // Only the local seat's own move stops its time; another seat's move
    // must not overwrite it (nor clear an out-of-time mark).
    if (state.CurrentSeat == state.LocalSeat || options.DuplicateMode) StoreLocalRemainingTime();
  }
  state.PassCount = 0;
  if (options.OnlineGame && options.DuplicateMode && !ApplyingRetainedMove) return SubmitOnlineEntry();
  bool localDuplicate = !options.OnlineGame && options.DuplicateMode;
  if (localDuplicate) ResolveLocalRound();
  RecordLaidMove(rackBefore);
  state.TilesLaid = 0;
  ++state.MovesPlayed;
  RecordRackPlacement();
  if (!options.DemoMode && !ApplyingRetainedMove && !localDuplicate && !settings.ScoresInListOnly)
    view_->ShowMessage(SeatName(state.CurrentSeat) + Text("scoremsg") + std::to_string(state.LastMoveScore) +
                       " points");
  bool fixTiles = !(options.OnlineGame && options.DuplicateMode) || ApplyingRetainedMove;
  std::vector<std::pair<std::uint8_t, std::uint8_t>> laid;
  for (int i = 1; i <= 14 && fixTiles; ++i) {
    RackTile& t = tiles[i];
    if (!t.Visible || !t.OnBoard()) continue;
    board.At(TileColumn(t), TileRow(t)).Fixed = 1;
    laid.emplace_back(static_cast<std::uint8_t>(TileColumn(t)), static_cast<std::uint8_t>(TileRow(t)));
    t.Visible = false;
    t.Selected = false;
    t.Top = kRackTop;
    RefillTile(t);
  }
  // An exchange lays nothing: the word before it stays marked.
  if (!laid.empty()) state.LastMoveSquares = std::move(laid);
  view_->Changed(kViewBoard | kViewRack);
  state.GameOver = false;
  if (options.DuplicateMode && options.DuplicateDrawRules) ApplyDrawRules();
  if (TilesInRack() == 0) state.GameOver = true;
  if (localDuplicate && round.Ended()) state.GameOver = true;
  view_->Changed(kViewBag | kViewScores);
  if (localDuplicate) ShowRoundTable();
  if (state.GameOver) {
    if (!options.OnlineGame) EndGame();
  } else if (!localDuplicate && !options.BlitzMode) {
    NextSeat();
  }
  if (options.OnlineGame) SendMove();
}

// A tile of the move leaves its slot: the rack text loses its letter and the
// bag refills the slot when it can.
void Game::RefillTile(RackTile& t) {
  int seat = state.CurrentSeat;
  // Every seat of a duplicate game plays the common rack: it is the one refilled.
  bool computerSeat = !options.OnlineGame && !options.DuplicateMode && seat > 1 && seat <= kMaxSeats;
  if (computerSeat) {
    std::string& rack = state.RackText[seat];
    char letter = t.IsBlank() ? '*' : static_cast<char>('A' + t.Code);
    std::size_t at = rack.find(letter);
    if (at != std::string::npos) rack.erase(at, 1);
  }
  if (state.TilesDrawn >= static_cast<int>(bag.size())) {
    t.EmptySlot = true;
    return;
  }
  std::uint8_t code = bag[state.TilesDrawn++].Code;
  if (computerSeat) {
    state.RackText[seat] += kRackAlphabet[code];
    t.EmptySlot = true;  // the computer's tile controls hold nothing between moves
    return;
  }
  t.Code = code;
  t.Value = rules.LetterValue[code];
  t.BlankLetter = ' ';
  t.EmptySlot = false;
  t.Left = t.Slot <= 7 ? rackHome[t.Slot] : t.Left;
  t.Top = kRackTop;
  t.Visible = !options.DuplicateMode;
}

void Game::NextSeat() {
  if (MaybeEndByClocks()) return;
  state.CurrentSeat = static_cast<std::uint8_t>(SeatAfter(state.CurrentSeat, state.FirstSeat));
  BeginTurn();
}

void Game::BeginTurn() {
  ++turnsBegun_;
  bool localTurn = state.CurrentSeat == state.LocalSeat;
  if (localTurn && settings.SoundTurn) view_->PlaySound(Sound::Next);
  view_->Changed(kViewTurn | kViewBoard);
  if (options.ClockOn && localTurn && !options.DuplicateMode &&
      !(options.WholeGameClock && EverySeatOutOfTime()))
    StartTurnClock();
  if (options.OnlineGame || localTurn) return;
  // Duplicate rounds drive their computer themselves.
  if (state.CurrentSeat > 1 && !options.DuplicateMode) RunComputerTurns();
}

void Game::NextSeatAfterPass() {
  if (MaybeEndByClocks()) return;
  state.CurrentSeat = static_cast<std::uint8_t>(SeatAfter(state.CurrentSeat, 1));
  ++turnsBegun_;
  view_->Changed(kViewTurn);
  bool localTurn = state.CurrentSeat == state.LocalSeat;
  if (localTurn && settings.SoundTurn) view_->PlaySound(Sound::Next);
  if (options.ClockOn && localTurn) StartTurnClock();
}

// A computer's move ends in NextSeat again; running the turns in a loop
// instead of recursing keeps a long game off the stack. A demonstration
// hands each turn to the window instead, which plays it after a pause from
// its event loop, so that a person can follow it and stop it.
void Game::RunComputerTurns() {
  if (inComputerTurn_) {
    computerTurnPending_ = true;
    return;
  }
  if (options.DemoMode) {
    view_->ScheduleDemoTurn([this] {
      if (options.DemoMode) PlayComputerTurns(/*once=*/true);
    });
    return;
  }
  PlayComputerTurns(/*once=*/false);
}

}  // namespace mobrix
