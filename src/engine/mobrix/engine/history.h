// The structured record of a game's moves, kept beside the move list text:
// one entry per move, pass, exchange and end-of-game rack settlement, for
// the game record exports and for analysis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mobrix {

enum class MoveKind : std::uint8_t {
  Play,        // tiles laid
  Pass,        // nothing laid, nothing exchanged (a pass, or a turn lost to the clock)
  Exchange,    // tiles given back to the bag
  RackPoints,  // the end of the game: points of a rack left over, gained or lost
};

struct MoveRecord {
  MoveKind Kind = MoveKind::Play;
  int Seat = 1;
  // The seat's rack before the turn ("A".."Z", "*" a blank); empty when not
  // known here (a remote seat). For RackPoints: the rack whose points count.
  std::string Rack;
  // Play: the first square of the main word and its direction.
  std::uint8_t Column = 0, Row = 0;
  bool Down = false;
  // Play: the whole main word in uppercase; a blank is the lowercase letter
  // it stands for.
  std::string Word;
  // Play: the same with the tiles already on the board as '.'.
  std::string Tiles;
  std::string Exchanged;  // Exchange: the tiles given back, as in Rack
  std::int32_t Score = 0;  // points of this entry (negative for a rack lost)
  std::int32_t Total = 0;  // the seat's score after it

  bool operator==(const MoveRecord&) const = default;
};

using MoveHistory = std::vector<MoveRecord>;

}  // namespace mobrix
