// What a popup page of the web lobby asks the game to do, read from the
// text of its body: "XBM" + digit + name + ">" hosts (digit "0") or stops
// hosting (any other digit) as that name; "MBN" + name + "MBI" + address
// + "MBE" joins the game at that address. "XBM" wins when both appear.
#pragma once

#include <optional>
#include <string>

namespace mobrix {

struct LobbyAction {
  enum Kind { Host, StopHosting, Join };
  Kind kind = Host;
  std::string name;
  std::string address;  // Join only
  bool operator==(const LobbyAction&) const = default;
};

// Nothing when the page carries no complete marker.
std::optional<LobbyAction> FindLobbyAction(const std::string& bodyHtml);

}  // namespace mobrix
