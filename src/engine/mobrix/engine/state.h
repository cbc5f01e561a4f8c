// The state of the game in progress, apart from the board, bag and tiles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mobrix/engine/history.h"

namespace mobrix {

constexpr int kMaxSeats = 4;
constexpr int kScratchSeat = 5;  // the seat an aid or the duplicate computer searches for
constexpr char kSeparatorLine[] = "****************************************";
constexpr char kRowNames[] = "-ABCDEFGHIJKLMNO";
constexpr char kOutOfTime[] = "0:00";

struct Seat {
  std::string Name;
  std::int32_t Score = 0;
  bool Shown = false;         // name and score labels visible
  bool PlayedMark = false;    // the "ok" mark of a duplicate round
  bool ReportedEnd = false;   // end-of-game rack report received (network)
  bool RackLabelShown = false;  // "lablet": a computer's letters
};

struct LastWordInfo {
  std::string Word;            // up to 15 letters; "---" for a pass
  std::uint8_t Column = 0, Row = 0;
  std::uint8_t Down = 0;
};

struct GameState {
  std::int32_t PlayerCount = 1;
  std::uint8_t CurrentSeat = 1;
  std::uint8_t FirstSeat = 1;
  std::uint8_t LocalSeat = 1;
  bool GameRunning = false;
  bool GameOver = false;
  std::uint16_t MovesPlayed = 0;
  std::uint8_t TilesLaid = 0;
  std::uint8_t PassCount = 0;
  bool ExchangeMode = false;
  std::int32_t ExchangeCount = 0;
  bool SpectatorMode = false;
  std::int32_t TilesDrawn = 0;
  LastWordInfo LastWord;
  // Squares (column, row) of the tiles of the last word played.
  std::vector<std::pair<std::uint8_t, std::uint8_t>> LastMoveSquares;
  std::int32_t LastMoveScore = 0;
  std::vector<std::string> MoveLines;
  std::string MoveSummary;
  std::string RefusalText;
  std::uint8_t KeyColumn = 0, KeyRow = 0;
  double GameStartTime = 0;  // days since 1899-12-30, as saved games store it
  // RackText[2..5]: racks of local computer seats ("A".."Z", "*"); 5 is the scratch rack.
  std::array<std::string, 6> RackText;
  std::array<Seat, 5> Seats;  // 1..4
  std::vector<std::string> MoveList;  // "liste1"
  MoveHistory History;                // the same moves as records
  // The clock: time left of seats 1..4 as known here, their labels
  // ("chronop1".."chronop4"; "0:00" marks a seat out of time), and the LED.
  std::array<std::int32_t, 5> SeatClocks{};
  std::array<std::string, 5> ClockLabel;
  std::array<bool, 5> ClockLabelShown{};
  bool TimerOn = false;
  std::string ChronoText = "00:00";
  bool ChronoRed = false;
};

}  // namespace mobrix
