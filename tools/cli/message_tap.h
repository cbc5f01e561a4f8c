// What a headless table's command watches beside the table: every message
// the table's connections read is counted and shown to `before` (which may
// hold it back from the table) and then to `after`, once the table has
// applied it. The soak of network games reads its message counts and makes
// players and spectators leave mid-game with it.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "mobrix/net/messages.h"

namespace mobrix::cli {

class MessageTap {
 public:
  // Taps the connections the table owns now (a client's one connection,
  // made by Connect); the tap must outlive their reading.
  explicit MessageTap(QObject& table);
  std::uint64_t Count() const { return count_; }

  // False keeps the message from the table.
  std::function<bool(const net::Message&)> before = [](const net::Message&) { return true; };
  std::function<void()> after = [] {};

 private:
  std::uint64_t count_ = 0;
};

}  // namespace mobrix::cli
