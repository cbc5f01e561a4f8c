/*
 * Finds the lobby request in a popup page by searching its body text for fixed markers. Host
 * markers are looked for first, and join markers only when no "XBM" appears at all.
 */
#include "mobrix/online/lobby_markers.h"

namespace mobrix {

namespace {

std::optional<LobbyAction> HostMarker(const std::string& html) {
  const std::size_t at = html.find("XBM");
  // Only the first "XBM" counts, and it needs a digit after it. For example, "XBM0Alice>" gives
  // Host as "Alice".
  if (at == std::string::npos || at + 3 >= html.size()) return std::nullopt;
  const char digit = html[at + 3];
  // The name is everything between the digit and the next '>', and it may be empty.
  const std::size_t end = html.find('>', at + 4);
  if (end == std::string::npos) return std::nullopt;
  return LobbyAction{digit == '0' ? LobbyAction::Host : LobbyAction::StopHosting, html.substr(at + 4, end - at - 4),
                     {}};
}

std::optional<LobbyAction> JoinMarker(const std::string& html) {
  const std::size_t name = html.find("MBN");
  if (name == std::string::npos) return std::nullopt;
  // Each marker is searched only after the previous one, so they must appear in the order MBN,
  // MBI, MBE.
  const std::size_t address = html.find("MBI", name + 3);
  if (address == std::string::npos) return std::nullopt;
  const std::size_t end = html.find("MBE", address + 3);
  if (end == std::string::npos) return std::nullopt;
  return LobbyAction{LobbyAction::Join, html.substr(name + 3, address - name - 3),
                     html.substr(address + 3, end - address - 3)};
}

}  // namespace

std::optional<LobbyAction> FindLobbyAction(const std::string& bodyHtml) {
  // An "XBM" without a closing '>' returns nothing, even if join markers are present.
  if (bodyHtml.find("XBM") != std::string::npos) return HostMarker(bodyHtml);
  return JoinMarker(bodyHtml);
}

}  // namespace mobrix
