#include "mobrix/net/net_clock.h"

#include <algorithm>

namespace mobrix::net {

bool NetClock::LiveTurnClocks() const {
  const GameOptions& o = game_.options;
  return o.ClockOn && o.LiveTimersActive && !o.WholeGameClock && !o.BlitzMode;
}

// The seats' clock labels are shown with a whole-game clock, and with live
// clocks; live turn clocks show only the seat that has the turn. A blitz
// game shows none: each table plays its own game.
void NetClock::ShowLabels() {
  const GameOptions& o = game_.options;
  GameState& s = game_.state;
  const bool shown = o.ClockOn && !o.BlitzMode && (o.WholeGameClock || o.LiveTimersActive);
  for (int seat = 1; seat <= kMaxSeats; ++seat)
    s.ClockLabelShown[seat] = shown && seat <= s.PlayerCount && (!LiveTurnClocks() || seat == s.CurrentSeat);
  shownSeat_ = s.CurrentSeat;
}

void NetClock::Setting(std::int32_t ms) {
  GameOptions& o = game_.options;
  GameState& s = game_.state;
  o.ClockOn = ms >= 1;
  o.ClockTimeMs = o.ClockOn ? ms : 0;
  o.ClockRemainingMs = o.ClockTimeMs;
  o.LiveTimersActive = game_.settings.LiveTimers && !o.DuplicateMode;
  if (!o.ClockOn) game_.StopClock();
  s.ChronoText = Game::TimeText(o.ClockTimeMs);
  s.ChronoRed = false;
  if (s.MovesPlayed == 0)
    for (int seat = 1; seat <= kMaxSeats; ++seat) {
      s.SeatClocks[seat] = o.ClockTimeMs;
      s.ClockLabel[seat] = Game::TimeText(o.ClockTimeMs);
    }
  ShowLabels();
  game_.view().Changed(kViewClock);
}

void NetClock::SeatTime(int seat, std::int32_t ms) {
  if (seat < 1 || seat > kMaxSeats) return;
  GameState& s = game_.state;
  s.SeatClocks[seat] = ms;
  // Only a time-out writes the out-of-time mark, and nothing clears it.
  if (!game_.IsOutOfTime(seat)) s.ClockLabel[seat] = Game::TimeText(ms);
  game_.view().Changed(kViewClock);
}

void NetClock::AllTimes(const AllClocks& ms) {
  GameOptions& o = game_.options;
  GameState& s = game_.state;
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    const std::int32_t left = ms[static_cast<std::size_t>(seat - 1)];
    s.SeatClocks[seat] = left;
    // A whole-game clock saved at zero ran out: that seat stays skipped.
    s.ClockLabel[seat] = o.WholeGameClock && left < 1 ? std::string(kOutOfTime) : Game::TimeText(left);
  }
  const int own = s.LocalSeat;
  if (own >= 1 && own <= kMaxSeats) {
    o.ClockRemainingMs = std::max<std::int32_t>(s.SeatClocks[own], 0);
    s.ChronoText = Game::TimeText(o.ClockRemainingMs);
    s.ChronoRed = o.ClockRemainingMs <= 30000;
  }
  ShowLabels();
  game_.view().Changed(kViewClock);
}

msg::Clock NetClock::LiveReport() {
  const std::int32_t left = game_.options.ClockRemainingMs;
  SeatTime(game_.state.CurrentSeat, left);
  return msg::Clock{left};
}

void NetClock::NoteHandOver() {
  const GameState& s = game_.state;
  if (!s.GameRunning || s.CurrentSeat == shownSeat_) return;
  if (LiveTurnClocks()) {
    game_.state.SeatClocks[s.CurrentSeat] = game_.options.ClockTimeMs;
    game_.state.ClockLabel[s.CurrentSeat] = Game::TimeText(game_.options.ClockTimeMs);
  }
  ShowLabels();
  game_.view().Changed(kViewClock);
}

bool NetClock::EverySeatOut() const {
  const GameOptions& o = game_.options;
  return o.ClockOn && o.WholeGameClock && !o.BlitzMode && game_.EverySeatOutOfTime();
}

}  // namespace mobrix::net
