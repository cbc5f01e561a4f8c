/*
 * Writes a game's move history as GCG text: one "#player" line per seat in range, then one event
 * line per history record whose seat lies in range. Each seat gets a single-token nickname built
 * from its name. Player numbers are counted from firstSeat, so the first written seat is always
 * "#player1".
 */
#include "mobrix/storage/gcg_export.h"

#include <algorithm>

namespace mobrix {

namespace {

// A rack with '?' for a blank, as the format writes it.
std::string GcgRack(std::string rack) {
  for (char& c : rack)
    if (c == '*') c = '?';
  return rack;
}

// Nicknames are single tokens, one per seat.
std::array<std::string, 5> Nicknames(const std::array<std::string, 5>& names, int first, int count) {
  std::array<std::string, 5> nicks;
  // Spaces and tabs become '_', and an empty name becomes "SeatN". A nickname that clashes with an
  // earlier one gets "_N" added. For example, two seats named "Ann Lee" give "Ann_Lee" and
  // "Ann_Lee_2".
  for (int s = first; s <= count; ++s) {
    std::string nick;
    for (char c : names[s]) nick += (c == ' ' || c == '\t') ? '_' : c;
    if (nick.empty()) nick = "Seat" + std::to_string(s);
    for (int t = first; t < s; ++t)
      if (nicks[t] == nick) nick += "_" + std::to_string(s);
    nicks[s] = nick;
  }
  return nicks;
}

// Zero is written as "+0", since the format's scores always carry a sign.
std::string Signed(std::int32_t v) { return (v < 0 ? "-" : "+") + std::to_string(v < 0 ? -v : v); }

std::string EventLine(const std::string& nick, const MoveRecord& r) {
  std::string line = ">" + nick + ": ";
  const std::string rack = GcgRack(r.Rack);
  // Another table's rack is not known here: its moves go without one.
  const std::string held = rack.empty() ? "" : rack + " ";
  switch (r.Kind) {
    case MoveKind::Play:
      line += held + GcgPosition(r.Column, r.Row, r.Down) + " " + r.Tiles + " " + Signed(r.Score);
      break;
    case MoveKind::Pass: line += held + "- +0"; break;
    case MoveKind::Exchange: line += held + "-" + GcgRack(r.Exchanged) + " +0"; break;
    case MoveKind::RackPoints:
      // The holder's rack is written only for a negative score, a penalty on tiles left. A gain
      // taken from another rack shows just that rack in brackets.
      line += (r.Score < 0 ? held : "") + "(" + rack + ") " + Signed(r.Score);
      break;
  }
  return line + " " + std::to_string(r.Total);
}

}  // namespace

std::string GcgPosition(int column, int row, bool down) {
  // Column 1 is 'A'. A down play puts the letter first ("H8"), an across play puts the row first
  // ("8H").
  std::string letter(1, static_cast<char>('A' + column - 1));
  return down ? letter + std::to_string(row) : std::to_string(row) + letter;
}

std::string GcgText(const std::array<std::string, 5>& names, int firstSeat, int playerCount,
                    const MoveHistory& history) {
  std::array<std::string, 5> nicks = Nicknames(names, firstSeat, playerCount);
  std::string out;
  for (int s = firstSeat; s <= playerCount; ++s)
    out += "#player" + std::to_string(s - firstSeat + 1) + " " + nicks[s] + " " + names[s] + "\n";
  for (const MoveRecord& r : history)
    if (r.Seat >= firstSeat && r.Seat <= playerCount) out += EventLine(nicks[r.Seat], r) + "\n";
  return out;
}

std::string GcgOfGame(const Game& game) {
  std::array<std::string, 5> names;
  int count = std::min(game.state.PlayerCount, kMaxSeats);
  for (int s = 1; s <= count; ++s) names[s] = game.state.Seats[s].Name;
  return GcgText(names, game.state.FirstSeat, count, game.state.History);
}

}  // namespace mobrix
