// The score publication request: one GET of "/mobrix/addscore.php" whose
// query carries the account, the score and what kind of game it was. The
// game writes it and the score service reads it back; both sides use these
// functions so that they cannot drift apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mobrix {

constexpr char kAddScorePath[] = "/mobrix/addscore.php";

struct ScoreRequest {
  std::string Username;
  std::string Password;
  std::string Score;  // the local seat's score as its label shows it
  std::string Mode;   // "solo", "duplicate" or "standard", "_en" added for English
  std::int32_t Players = 1;
  std::int32_t Total = 0;  // duplicate maximum, or the sum of the seats' scores
  bool Online = false;
  bool Won = false;  // a tie counts as a win
  std::int32_t Tourney = 0;
  bool operator==(const ScoreRequest&) const = default;
};

// "?username=...&password=...&score=...&mode=...&p=...&t=...&vs=...&r=...&tourney=..."
// Spaces of the name and password become "%20"; nothing else is encoded.
std::string FormatScoreQuery(const ScoreRequest& request);

// The query as it travels in a request line: the bytes FormatScoreQuery
// wrote, with only those a request line cannot carry as they are escaped:
// '#' (it would end the query), controls, space and bytes above 126.
std::string RequestLineQuery(const std::string& query);

// Reads a query (without its '?') back. The name and password may hold
// '&' and '=', so the fields are found by their fixed order: the password
// starts at the first "&password=", and the numeric tail at the last
// "&score=". Escapes are decoded in each field after the split. Nothing
// when a key is missing or a number does not parse.
std::optional<ScoreRequest> ParseScoreQuery(const std::string& query);

// The mode names the service accepts, without and with "_en".
bool IsKnownMode(const std::string& mode);

}  // namespace mobrix
