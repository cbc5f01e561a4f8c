// The clocks of a network game as one table keeps them. The clock counts
// down only on the table whose seat has the turn (on every table at once in
// blitz); the others learn its value from "\1" messages and show it on the
// seat's clock label. This class applies those messages, makes the live
// reports of the local clock, keeps the labels right at each hand-over,
// and tells when the clocks have ended a game.
#pragma once

#include <cstdint>

#include "mobrix/engine/game.h"
#include "mobrix/net/messages.h"

namespace mobrix::net {

class NetClock {
 public:
  explicit NetClock(Game& game) : game_(game) {}

  // A new game on this table: the next hand-over shows its labels afresh.
  void NewGame() { shownSeat_ = 0; }
  // "\T": the clock of the game that starts (below 1: no clock). Without a
  // move played yet every seat's clock is full.
  void Setting(std::int32_t ms);
  // "\1" (or the clock inside a move): the time left of `seat`.
  void SeatTime(int seat, std::int32_t ms);
  // "\2": the four clocks of a resumed game; the local clock goes on from its own.
  void AllTimes(const AllClocks& ms);
  // A tick of the local clock with live clocks: the report to send.
  msg::Clock LiveReport();
  // The turn may have been handed on: with live turn clocks the new seat's
  // label alone is shown, with the full time.
  void NoteHandOver();
  // With a whole-game clock every seat in play has run out of time.
  bool EverySeatOut() const;
  // Blitz: the seat's own game has ended on its clock.
  bool BlitzSeatDone(int seat) const { return game_.state.SeatClocks[seat] < 1; }

 private:
  bool LiveTurnClocks() const;
  void ShowLabels();

  Game& game_;
  int shownSeat_ = 0;  // the seat whose turn the labels show
};

}  // namespace mobrix::net
