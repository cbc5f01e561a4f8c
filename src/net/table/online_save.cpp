// The host keeps the running game saved after each move, so that it can be
// taken up again when the game stops; what is saved is the host's own game.
#include "mobrix/net/game_blocks.h"
#include "mobrix/net/host_table.h"

namespace mobrix::net {

void HostTable::SaveOnlineGame() {
  if (!onlineSave_) return;
  // The clients' racks as the host last knew them are the ones saved.
  GameState& s = game_.state;
  for (int seat = 2; seat <= s.PlayerCount && !game_.options.DuplicateMode; ++seat) {
    std::string rack;
    for (const RackPlace& p : seatRacks_[seat])
      if (p.Present) rack += kRackAlphabet[p.Code % 27];
    s.RackText[seat] = rack;
  }
  const std::string why = onlineSave_(game_);
  if (why.empty()) {
    onlineSaveFailed_ = false;
    return;
  }
  if (onlineSaveFailed_) return;
  onlineSaveFailed_ = true;
  ShowChat(game_.Text("savefailed") + " (" + why + ").");
}

}  // namespace mobrix::net
