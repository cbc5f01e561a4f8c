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

void Game::ClockTick() {
  if (!state.TimerOn) return;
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
  if (settings.SoundChrono) view_->PlaySound(Sound::Buzzer);
  StopClock();
  state.ChronoText = "00:00";
  state.ClockLabel[state.LocalSeat] = kOutOfTime;
  state.SeatClocks[state.LocalSeat] = 0;
  view_->Changed(kViewClock);
  if (state.SpectatorMode) return;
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
  NextSeat();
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

void Game::ChargeThinkingTime() {
  int seat = state.CurrentSeat;
  if (seat < 1 || seat > kMaxSeats) return;
  state.SeatClocks[seat] = std::max<std::int32_t>(0, state.SeatClocks[seat] - static_cast<std::int32_t>(lastThinkingMs));
  state.ClockLabel[seat] = TimeText(state.SeatClocks[seat]);
  view_->Changed(kViewClock);
}

}  // namespace mobrix
