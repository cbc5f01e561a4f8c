// A table's local seat played by the computer: each time the table says the
// local seat has the turn, the computer plays it through the person's
// commands, from the event loop. The headless host and clients use it.
#pragma once

#include <QObject>

#include "mobrix/ai/seat_player.h"
#include "mobrix/net/net_table.h"

namespace mobrix::net {

class HeadlessSeat : public QObject {
  Q_OBJECT
 public:
  HeadlessSeat(NetTable& table, int level, QObject* parent = nullptr);
  // A pause before each turn, as a person would take (0: at once).
  void SetPause(int ms) { pauseMs_ = ms; }

 private:
  void Play();
  void PlayNow();

  NetTable& table_;
  SeatPlayer player_;
  int pauseMs_ = 0;
};

}  // namespace mobrix::net
