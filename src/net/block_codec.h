// Writing and reading each block. Every Read checks what it reads and
// throws BadMessage naming the first fault, so that nothing a peer sends
// reaches the game unchecked.
#pragma once

#include <cstdint>
#include <vector>

#include "mobrix/engine/candidate.h"
#include "mobrix/engine/tiles.h"
#include "mobrix/net/blocks.h"
#include "wire.h"

namespace mobrix::net {

void Write(ByteWriter& w, const RackBlock& rack);
RackBlock ReadRack(ByteReader& r);

void Write(ByteWriter& w, const MoveBlock& move);
MoveBlock ReadMove(ByteReader& r);

void Write(ByteWriter& w, const BlankSwapBlock& swap);
BlankSwapBlock ReadBlankSwap(ByteReader& r);

void Write(ByteWriter& w, const BagSwapRecord& record);
BagSwapRecord ReadBagSwap(ByteReader& r, const GameFacts& facts);

void Write(ByteWriter& w, const RoundState& state);
RoundState ReadRoundState(ByteReader& r, const GameFacts& facts);

void Write(ByteWriter& w, const DuplicateEntry& entry);
DuplicateEntry ReadDuplicateEntry(ByteReader& r);

void Write(ByteWriter& w, const PlayedMove& move);
PlayedMove ReadPlayedMove(ByteReader& r, const GameFacts& facts);

void WriteComputerMove(ByteWriter& w, const CandidateMove& move);
CandidateMove ReadComputerMove(ByteReader& r);

void Write(ByteWriter& w, const SetupBlock& setup);
SetupBlock ReadSetup(ByteReader& r);

void Write(ByteWriter& w, const TileBag& bag);
TileBag ReadBag(ByteReader& r, std::size_t entries);

// Checks shared with the line parsers.
std::uint8_t CheckSeat(std::int64_t seat, const char* what);
void CheckLetterCode(std::uint8_t code, int highest, const char* what);

}  // namespace mobrix::net
