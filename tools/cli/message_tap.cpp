/*
 * Wraps each connection's message handler, so every message is counted, filtered by `before`,
 * handed to the table if accepted, and then passed to `after`.
 */
#include "message_tap.h"

#include "mobrix/net/connection.h"

namespace mobrix::cli {

MessageTap::MessageTap(QObject& table) {
  for (net::Connection* link : table.findChildren<net::Connection*>()) {
    link->onMessage = [this, inner = link->onMessage](net::Connection& l, const net::Message& m) {
      ++count_;
      if (!before(m)) return;
      inner(l, m);
      after();
    };
  }
}

}  // namespace mobrix::cli
