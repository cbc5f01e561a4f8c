// The game clock: a turn clock or one budget per seat for the whole game.
#include <algorithm>
#include <cstdio>

#include "mobrix/engine/game.h"

namespace mobrix {

std::string Game::TimeText(std::int32_t ms) {
  ms = std::max<std::int32_t>(0, ms);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d:%2d", ms / 60000, (ms / 1000) % 60);
  std::string s = buf;
  std::replace(s.begin(), s.end(), ' ', '0');
  return s;
}

void Game::StartTurnClock() {
  if (!options.WholeGameClock) options.ClockRemainingMs = options.ClockTimeMs;
  state.ChronoText = TimeText(options.ClockRemainingMs);
  state.ChronoRed = options.ClockRemainingMs <= 30000;
  state.TimerOn = true;
  view_->Changed(kViewClock);
}

void Game::StopClock() {
  state.TimerOn = false;
  view_->Changed(kViewClock);
}

void Game::ResetSeatClocks() {
  bool labels = options.ClockOn && !options.BlitzMode &&
                (options.WholeGameClock || (options.LiveTimersActive && options.OnlineGame));
  for (int s = state.FirstSeat; s <= kMaxSeats; ++s) {
    state.SeatClocks[s] = options.ClockTimeMs;
    state.Seats[s].PlayedMark = false;
    state.ClockLabel[s] = TimeText(options.ClockTimeMs);
    state.ClockLabelShown[s] = labels && s <= state.PlayerCount;
  }
  options.ClockRemainingMs = options.ClockTimeMs;
  state.ChronoText = TimeText(options.ClockTimeMs);
  state.ChronoRed = false;
  view_->Changed(kViewClock);
}

void Game::StoreLocalRemainingTime() {
  int seat = state.LocalSeat;
  state.SeatClocks[seat] = options.ClockRemainingMs;
  state.ClockLabel[seat] = TimeText(options.ClockRemainingMs);
  view_->Changed(kViewClock);
}

bool Game::LocalClockMayRun() const {
  if (options.OnlineGame || options.DuplicateMode || options.BlitzMode) return true;
  return state.CurrentSeat == state.LocalSeat && !state.GameOver;
}

void Game::ClockTick() {
  if (!state.TimerOn) return;
  if (!LocalClockMayRun()) {
    // Another seat plays: the person's time is not theirs to lose.
    StopClock();
    return;
  }
  state.TimerOn = false;  // a message box shown below must not let ticks overlap
  options.ClockRemainingMs -= 1000;
  state.ChronoRed = options.ClockRemainingMs <= 30000;
  if (state.ChronoRed && settings.SoundChrono) view_->PlaySound(Sound::Beep);
  state.ChronoText = TimeText(options.ClockRemainingMs);
  if (options.OnlineGame && options.LiveTimersActive) LiveClockReport();
  state.TimerOn = true;
  view_->Changed(kViewClock);
  if (options.ClockRemainingMs < 1) TimeOut();
}

void Game::TimeOut() {
  if (!LocalClockMayRun()) {
    StopClock();
    return;
  }
  if (settings.SoundChrono) view_->PlaySound(Sound::Buzzer);
  StopClock();
  state.ChronoText = "00:00";
  state.ClockLabel[state.LocalSeat] = kOutOfTime;
  state.SeatClocks[state.LocalSeat] = 0;
  view_->Changed(kViewClock);
  if (state.SpectatorMode) return;
  // Tiles marked for an exchange go back on the rack, as with Cancel.
  if (state.ExchangeMode) CancelExchange();
  TakeBackTiles();
  view_->ShowMessage(Text("tempsecoule"));
  if (options.DuplicateMode) {
    DuplicateTimeOut();
    return;
  }
  RecordPass(state.CurrentSeat, SeatRack(state.CurrentSeat), "");
  if (options.OnlineGame) {
    if (options.WholeGameClock) {
      SendClock();
      state.GameOver = options.BlitzMode;
    }
    if (!options.BlitzMode) SendTimeOut();
    AppendMoveList(SeatName(state.CurrentSeat) + Text("toomuchtime"));
    AppendMoveList(kSeparatorLine);
    if (!options.BlitzMode) NextSeat();
    return;
  }
  // The seat is skipped from now on: the move list says why.
  if (options.WholeGameClock) ListOutOfTime(state.CurrentSeat);
  NextSeat();
}

void Game::ListOutOfTime(int seat) {
  AppendMoveList(SeatName(seat) + Text("toomuchtime"));
  AppendMoveList(kSeparatorLine);
}

bool Game::EverySeatOutOfTime() const {
  for (int s = state.FirstSeat; s <= state.PlayerCount; ++s)
    if (!IsOutOfTime(s)) return false;
  return true;
}

// The seat after `seat`; with a whole-game clock, seats out of time are
// skipped unless every seat is.
int Game::SeatAfter(int seat, int wrapTo) const {
  bool allOut = options.WholeGameClock && EverySeatOutOfTime();
  int next = seat;
  for (int guard = 0; guard < kMaxSeats; ++guard) {
    next = next >= state.PlayerCount ? wrapTo : next + 1;
    if (!options.WholeGameClock || allOut || !IsOutOfTime(next)) break;
  }
  return next;
}

// A computer's search is charged to its own budget; a budget used up puts
// the seat out of time like a person's time-out.
void Game::ChargeThinkingTime() {
  int seat = state.CurrentSeat;
  lastThinkingMs = time_.NowMs() - searchStartMs;
  searchStartMs = time_.NowMs();  // a refused move then passed is not charged twice
  if (seat < 1 || seat > kMaxSeats || !options.WholeGameClock || !options.ClockOn || IsOutOfTime(seat)) return;
  std::int64_t left = std::max<std::int64_t>(0, state.SeatClocks[seat] - std::max<std::int64_t>(0, lastThinkingMs));
  state.SeatClocks[seat] = static_cast<std::int32_t>(left);
  state.ClockLabel[seat] = left > 0 ? TimeText(state.SeatClocks[seat]) : kOutOfTime;
  view_->Changed(kViewClock);
  if (left == 0) ListOutOfTime(seat);
}

bool Game::MaybeEndByClocks() {
  if (options.OnlineGame || !options.WholeGameClock || !options.ClockOn || state.LocalSeat != 1) return false;
  if (!EverySeatOutOfTime()) return false;
  StopClock();
  state.PassCount = static_cast<std::uint8_t>(2 * state.PlayerCount);
  state.GameOver = true;
  EndGame();
  return true;
}

}  // namespace mobrix
