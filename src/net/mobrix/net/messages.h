// Every message of the protocol as a value: a text line, and for some codes
// the block and the lines that follow it. Comments give the line's code.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mobrix/engine/candidate.h"
#include "mobrix/engine/tiles.h"
#include "mobrix/net/blocks.h"

namespace mobrix::net {

// Names travel in lines and are shown in seat labels of 14 characters.
constexpr std::size_t kMaxNameLength = 14;

namespace msg {

// --- either direction ---
struct Chat {  // any line that carries no code
  std::string Line;
  bool operator==(const Chat&) const = default;
};
struct Sound {  // "/s " + sound name: every table plays that sound file
  std::string Name;
  bool operator==(const Sound&) const = default;
};
struct Beep {  // "\Z"
  bool operator==(const Beep&) const = default;
};
struct Name {  // "\n" + seat digit + " " + name
  std::uint8_t Seat = 1;
  std::string Text;
  bool operator==(const Name&) const = default;
};
struct Score {  // "\S" + seat digit + score
  std::uint8_t Seat = 1;
  std::int32_t Points = 0;
  bool operator==(const Score&) const = default;
};
struct Pass {  // "\p"
  bool operator==(const Pass&) const = default;
};
struct TimeOut {  // "\x"
  bool operator==(const TimeOut&) const = default;
};
struct Clock {  // "\1" + ClockValue: the clock of the seat whose turn it is
  ClockValue Ms = 0;
  bool operator==(const Clock&) const = default;
};
struct Exchange {  // "\C" + count digit + records; from a client, then its rack
  std::vector<BagSwapRecord> Records;  // 0..7
  std::optional<RackBlock> SenderRack;
  bool operator==(const Exchange&) const = default;
};
struct BlankSwap {  // "\<" + BlankSwapBlock
  BlankSwapBlock Swap;
  bool operator==(const BlankSwap&) const = default;
};
struct Out {  // "\O" + seat digit: that seat went out, or the game ended by passes
  std::uint8_t Seat = 1;
  bool operator==(const Out&) const = default;
};

// --- client to host ---
struct Hello {  // name + "\" + password: the first line of a connection
  std::string Name;
  std::string Password;
  bool operator==(const Hello&) const = default;
};
struct Move {  // "\G" + n + PlayedMove, then the move-list line and the score line
  PlayedMove Played;
  std::string Description;
  std::uint8_t ScoreSeat = 1;
  std::int32_t Score = 0;
  bool operator==(const Move&) const = default;
};
struct SeatRackRequest {  // "\&" + seat digit
  std::uint8_t Seat = 2;
  bool operator==(const SeatRackRequest&) const = default;
};
struct EndReport {  // "\W" + seat digit + points left on the rack
  std::uint8_t Seat = 2;
  std::int32_t Points = 0;
  bool operator==(const EndReport&) const = default;
};
struct Entry {  // "\H" + n + DuplicateEntry
  DuplicateEntry Played;
  bool operator==(const Entry&) const = default;
};

// --- host to client ---
struct GameFull {  // "\;"
  bool operator==(const GameFull&) const = default;
};
struct BadPassword {  // "\,"
  bool operator==(const BadPassword&) const = default;
};
struct SeatAssigned {  // "\B" + seat
  std::uint8_t Seat = 2;
  bool operator==(const SeatAssigned&) const = default;
};
struct Spectator {  // "\sp" + MaxTotal
  std::int32_t MaxTotal = 0;
  bool operator==(const Spectator&) const = default;
};
struct Deal {  // "\L" + count digit + seat, then seven letter codes
  std::uint8_t PlayerCount = 2;
  std::uint8_t Seat = 2;
  std::array<std::uint8_t, 7> Codes{};
  bool operator==(const Deal&) const = default;
};
struct Dictionary {  // "\%" + language folder + "\" + name + ".mbd"
  std::string Path;
  bool operator==(const Dictionary&) const = default;
};
struct Setup {  // "\v" + SetupBlock
  SetupBlock Block;
  bool operator==(const Setup&) const = default;
};
struct Bag {  // "\I" + byte count + the bag's entries
  TileBag Entries;
  bool operator==(const Bag&) const = default;
};
struct ClockSetting {  // "\T" + ms; below 1 the clock is off
  std::int32_t ClockTimeMs = 0;
  bool operator==(const ClockSetting&) const = default;
};
struct SeatRack {  // "\*Y" + RackBlock + PlayerCount
  RackBlock Rack{};
  std::int32_t PlayerCount = 2;
  bool operator==(const SeatRack&) const = default;
};
struct ResumedRack {  // "\*Y*" + RackBlock + PlayerCount: a saved duplicate game goes on
  RackBlock Rack{};
  std::int32_t PlayerCount = 2;
  bool operator==(const ResumedRack&) const = default;
};
struct ResumedSeats {  // "\**" + PlayerCount: a saved standard game goes on
  std::int32_t PlayerCount = 2;
  bool operator==(const ResumedSeats&) const = default;
};
struct ResumedClocks {  // "\2" + AllClocks
  AllClocks Ms{};
  bool operator==(const ResumedClocks&) const = default;
};
struct Round {  // "\y" + RoundState
  RoundState State;
  bool operator==(const Round&) const = default;
};
struct LaidMove {  // "\J" + 84 + MoveBlock
  MoveBlock Move{};
  bool operator==(const LaidMove&) const = default;
};
struct MoveText {  // "\M" + text, cut at each "," into move-list lines
  std::string Text;
  bool operator==(const MoveText&) const = default;
};
struct EntryArrived {  // "\R" + seat digit
  std::uint8_t Seat = 1;
  bool operator==(const EntryArrived&) const = default;
};
struct ComputerMove {  // "\[" + the computer's move of the round
  CandidateMove Move;
  bool operator==(const ComputerMove&) const = default;
};
struct NextRack {  // "\}" + RackBlock
  RackBlock Rack{};
  bool operator==(const NextRack&) const = default;
};
struct Redrawn {  // "\@"
  bool operator==(const Redrawn&) const = default;
};
struct RoundLaunched {  // "\="
  bool operator==(const RoundLaunched&) const = default;
};
struct GameOver {  // "\#"
  bool operator==(const GameOver&) const = default;
};

}  // namespace msg

using Message = std::variant<
    msg::Chat, msg::Sound, msg::Beep, msg::Name, msg::Score, msg::Pass, msg::TimeOut, msg::Clock,
    msg::Exchange, msg::BlankSwap, msg::Out,
    msg::Hello, msg::Move, msg::SeatRackRequest, msg::EndReport, msg::Entry,
    msg::GameFull, msg::BadPassword, msg::SeatAssigned, msg::Spectator, msg::Deal,
    msg::Dictionary, msg::Setup, msg::Bag, msg::ClockSetting, msg::SeatRack, msg::ResumedRack,
    msg::ResumedSeats, msg::ResumedClocks, msg::Round, msg::LaidMove, msg::MoveText,
    msg::EntryArrived, msg::ComputerMove, msg::NextRack, msg::Redrawn, msg::RoundLaunched,
    msg::GameOver>;

}  // namespace mobrix::net
