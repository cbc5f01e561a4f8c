// Between the game's records and the protocol's blocks: what a table sends
// is read from the game, and what it receives is written into the game
// only after the game-dependent checks below have passed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mobrix/engine/game.h"
#include "mobrix/net/blocks.h"

namespace mobrix::net {

SetupBlock MakeSetupBlock(const Game& game);
// The rule set, board, counters and options of a host's game.
void ApplySetupBlock(Game& game, const SetupBlock& block);

// The local rack (tiles 1..7) as it stands: present where a tile is on the rack row.
RackBlock LocalRackBlock(const Game& game);
// A rack kept as text ("A".."Z", "*").
RackBlock RackBlockOfText(const std::string& text);
// Points of the tiles present on a rack; a blank counts 0.
std::int32_t RackBlockPoints(const Game& game, const RackBlock& rack);
// Puts a received rack on rack places 1..7, each tile back at its home.
void PutLocalRack(Game& game, const RackBlock& rack);

// Where the seven rack tiles stand now (the move being committed).
MoveBlock PlacementOfLocalRack(const Game& game);
// Why a received move cannot be laid on this board, or nothing.
std::optional<std::string> MoveBlockProblem(const Game& game, const MoveBlock& move);
// Lays a checked move's tiles as fixed tiles of another seat.
void LayMoveBlock(Game& game, const MoveBlock& move);

RoundState MakeRoundState(const Game& game);

// Cuts a move-list text at each "," into lines, then the separator line.
void AppendMoveText(Game& game, const std::string& text);

}  // namespace mobrix::net
