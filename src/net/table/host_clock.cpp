// What the host does with the clocks: it takes a client's time, relays it,
// and ends the game when the clocks leave nobody to play.
#include "mobrix/net/host_table.h"

namespace mobrix::net {

void HostTable::TakeClock(Client& client, std::int32_t ms) {
  // Every blitz table plays its own game: the time is the sender's own,
  // and the other tables have no use for it.
  if (game_.options.BlitzMode) {
    clock_.SeatTime(client.seat, ms);
    return NoteTurn();
  }
  // The time of the seat that has the turn; a late report of a seat whose
  // turn has gone is dropped.
  if (game_.state.CurrentSeat != client.seat) return;
  clock_.SeatTime(client.seat, ms);
  SendToAll(msg::Clock{ms}, client.link);
}

// A blitz game is over once every seat still at the table has used its time.
bool HostTable::BlitzOver() const {
  if (!game_.options.BlitzMode || !game_.options.ClockOn || !inProgress_ || settling_) return false;
  for (int seat = 1; seat <= game_.state.PlayerCount; ++seat)
    if (SeatPresent(seat) && !clock_.BlitzSeatDone(seat)) return false;
  return true;
}

// Each blitz seat has kept its own rack and score: nothing is settled.
void HostTable::FinishBlitz() {
  game_.state.GameOver = true;
  game_.StopClock();
  settling_ = true;
  FinishGame();
}

// With a whole-game clock, once every seat is out of time the game ends as
// if every seat had passed twice.
void HostTable::EndByClocks() {
  game_.state.PassCount = static_cast<std::uint8_t>(2 * game_.state.PlayerCount);
  EndByPasses();
}

}  // namespace mobrix::net
