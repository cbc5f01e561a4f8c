#include "mobrix/net/headless_seat.h"

#include <QTimer>

namespace mobrix::net {

HeadlessSeat::HeadlessSeat(NetTable& table, int level, QObject* parent)
    : QObject(parent), table_(table), player_(table.game(), level) {
  connect(&table_, &NetTable::localTurn, this, &HeadlessSeat::Play, Qt::QueuedConnection);
  // Nobody reads a headless host's round table: the next round starts at once.
  connect(&table_, &NetTable::roundTableShown, this, [this] { table_.game().StartNextRound(); }, Qt::QueuedConnection);
}

// The turn may have moved on since it was announced twice.
void HeadlessSeat::Play() {
  if (!table_.LocalTurn()) return;
  if (pauseMs_ > 0)
    QTimer::singleShot(pauseMs_, this, &HeadlessSeat::PlayNow);
  else
    PlayNow();
}

void HeadlessSeat::PlayNow() {
  if (table_.LocalTurn()) player_.PlayTurn();
}

}  // namespace mobrix::net
