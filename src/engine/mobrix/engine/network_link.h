// What the game tells the network table it plays at. The host table and the
// client table of the net library implement it; a local game uses the
// do-nothing version. Each call comes on the game's thread, after the game
// has changed its own records, so the table reads what it sends from them.
#pragma once

namespace mobrix {

class NetworkLink {
 public:
  virtual ~NetworkLink() = default;
  // A new online game has been dealt on the host: racks, rule set, bag, clock.
  virtual void SendGameToClients() = 0;
  // A move is being committed: its tiles still lie where they were laid.
  virtual void RecordRackPlacement() = 0;
  // The committed move (and, when it emptied the rack, the end of the game).
  virtual void SendMove() = 0;
  // One tile of an exchange: the bag entry now holds this code.
  virtual void SendExchange(int entry, int code) = 0;
  // The local seat passed (after its exchanged tiles, if any).
  virtual void SendPass() = 0;
  // A rack tile took the place of the blank on (column, row); `tile` is the
  // rack slot that now holds the blank.
  virtual void SendJokerExchange(int column, int row, int tile) = 0;
  // The local seat's time left, and its running out.
  virtual void SendClock() = 0;
  virtual void SendTimeOut() = 0;
  // Live clocks: the turn handed on, and each second of the running clock.
  virtual void LiveClockHandOver() = 0;
  virtual void LiveClockReport() = 0;
  // Online duplicate rounds: the local seat's entry of the round is ready
  // (its placement recorded, `LastWord` and `LastMoveScore` set; a pass is
  // "---" for 0 points), and the host's round table button launched the
  // next round. A local game has no rounds to tell.
  virtual void SendDuplicateEntry() {}
  virtual void SendRoundLaunched() {}
};

// A game on one table: nothing leaves it.
class LocalLink final : public NetworkLink {
 public:
  void SendGameToClients() override {}
  void RecordRackPlacement() override {}
  void SendMove() override {}
  void SendExchange(int, int) override {}
  void SendPass() override {}
  void SendJokerExchange(int, int, int) override {}
  void SendClock() override {}
  void SendTimeOut() override {}
  void LiveClockHandOver() override {}
  void LiveClockReport() override {}
};

}  // namespace mobrix
