/*
 * Writes and reads the score publication query. FormatScoreQuery joins the fields in a fixed order
 * and escapes only spaces in the name and password. RequestLineQuery then escapes the bytes a
 * request line cannot carry. ParseScoreQuery undoes both: it finds the name and password by the
 * first "&password=" and the last "&score=", splits the numeric tail strictly by key order, and
 * decodes escapes in each field after the split.
 */
#include "mobrix/online/score_request.h"

#include <charconv>

namespace mobrix {

namespace {

// Only ' ' is escaped here; '&', '=' and '%' pass through as they are.
std::string SpacesEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ')
      out += "%20";
    else
      out += c;
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XX" becomes its byte; a '%' not followed by two hex digits stays.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both hex digits must exist, so "%4" at the end stays as text.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        // For example, "%20" gives 2 * 16 + 0 = 32, a space, while "%2G" stays unchanged.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::optional<std::int32_t> Number(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars rejects a leading '+' or a space, at != end rejects trailing text such as "12a",
  // and out-of-range values give an error. A leading '-' is accepted.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<bool> Flag(const std::string& text) {
  // Only exactly "0" or "1" is accepted.
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

// Splits "k1=v1&k2=v2..." whose values cannot hold '&' and checks the keys.
bool SplitTail(const std::string& tail, const char* const* keys, std::size_t count, std::string* values) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::string key = std::string(keys[k]) + "=";
    // The keys must come in exactly this order, with nothing between them.
    if (tail.compare(at, key.size(), key) != 0) return false;
    at += key.size();
    // The last value takes the rest of the tail, so for "tourney" everything after its key must
    // parse as a number.
    const std::size_t end = k + 1 < count ? tail.find('&', at) : tail.size();
    if (end == std::string::npos) return false;
    // Decoding after the split means an escaped "%26" cannot break a field.
    values[k] = Unescaped(tail.substr(at, end - at));
    at = end + 1;
  }
  return true;
}

}  // namespace

std::string FormatScoreQuery(const ScoreRequest& r) {
  // For example, name "Ann Lee" gives "username=Ann%20Lee". The score and mode are inserted
  // without any escaping.
  return "?username=" + SpacesEscaped(r.Username) + "&password=" + SpacesEscaped(r.Password) +
         "&score=" + r.Score + "&mode=" + r.Mode + "&p=" + std::to_string(r.Players) +
         "&t=" + std::to_string(r.Total) + "&vs=" + (r.Online ? "1" : "0") + "&r=" + (r.Won ? "1" : "0") +
         "&tourney=" + std::to_string(r.Tourney);
}

std::string RequestLineQuery(const std::string& query) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : query) {
    const auto byte = static_cast<unsigned char>(c);
    // '%' itself is not escaped, so the "%20" written by SpacesEscaped travels unchanged. A
    // Latin-1 "é" (0xE9) becomes "%E9".
    if (byte <= 0x20 || byte >= 0x7F || c == '#') {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<ScoreRequest> ParseScoreQuery(const std::string& rawQuery) {
  // The leading '?' is optional.
  const std::string query = !rawQuery.empty() && rawQuery[0] == '?' ? rawQuery.substr(1) : rawQuery;
  static const std::string kUser = "username=", kPassword = "&password=", kScore = "&score=";
  if (query.compare(0, kUser.size(), kUser) != 0) return std::nullopt;
  // The name ends at the first "&password=". Because the last "&score=" is used, the password
  // keeps any earlier "&score=" inside it.
  const std::size_t password = query.find(kPassword, kUser.size());
  const std::size_t score = query.rfind(kScore);
  // The score marker must start at or after the end of the password marker, so an empty password
  // is accepted.
  if (password == std::string::npos || score == std::string::npos || score < password + kPassword.size())
    return std::nullopt;
  static const char* const kTailKeys[] = {"score", "mode", "p", "t", "vs", "r", "tourney"};
  std::string tail[7];
  // score + 1 skips the '&', so the tail starts with "score=".
  if (!SplitTail(query.substr(score + 1), kTailKeys, 7, tail)) return std::nullopt;
  ScoreRequest r;
  r.Username = Unescaped(query.substr(kUser.size(), password - kUser.size()));
  r.Password = Unescaped(query.substr(password + kPassword.size(), score - password - kPassword.size()));
  // The score stays text but must still parse as a number, which is checked below. The mode is not
  // checked here.
  r.Score = tail[0];
  r.Mode = tail[1];
  const auto players = Number(tail[2]), total = Number(tail[3]), tourney = Number(tail[6]);
  const auto online = Flag(tail[4]), won = Flag(tail[5]);
  if (!players || !total || !tourney || !online || !won || !Number(r.Score)) return std::nullopt;
  r.Players = *players;
  r.Total = *total;
  r.Online = *online;
  r.Won = *won;
  r.Tourney = *tourney;
  return r;
}

bool IsKnownMode(const std::string& mode) {
  for (const char* m : {"solo", "duplicate", "standard"})
    if (mode == m || mode == std::string(m) + "_en") return true;
  return false;
}

}  // namespace mobrix
