// A move's changes to a board and a rack outside any game, for the
// self-play of the leave training and the expert's simulation of the next
// turns. Racks are rack texts ("A".."Z", "*" for a blank).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "mobrix/ai/leave_table.h"
#include "mobrix/engine/board.h"
#include "mobrix/engine/candidate.h"
#include "mobrix/engine/history.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

// Lays the move's tiles on the empty squares from its first square on.
void PlaceMove(Board& board, const RuleSet& rules, const CandidateMove& move);
// Lays a play of the history on `board` (its Tiles from its first square,
// '.' a tile already there, lowercase a blank); false, the board
// unchanged, when they do not fit: a '.' over an empty square, a tile over
// a full one or a wall, off the board, or no tile laid at all.
bool LayRecordedPlay(Board& board, const RuleSet& rules, const MoveRecord& play);
// The rack without the tiles the move lays.
std::string RackLeave(std::string_view rack, const CandidateMove& move);
TileCounts CountTiles(std::string_view rack);
// The points of the rack's tiles (a blank counts 0).
int RackPoints(std::string_view rack, const RuleSet& rules);
// The tile codes neither on the board nor on the rack: the bag and the
// other racks, as the player sees them.
std::vector<std::uint8_t> UnseenTiles(const Board& board, const RuleSet& rules, std::string_view rack);
// Fills the rack to seven tiles from the end of `bag`.
void DrawTiles(std::string& rack, std::vector<std::uint8_t>& bag);

}  // namespace mobrix
