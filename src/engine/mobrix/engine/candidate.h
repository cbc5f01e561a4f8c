// One legal move found by the move generator; also the record of the
// computer's chosen move (ComputerMove, DuplicateComputerMove).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mobrix {

struct CandidateMove {
  std::array<char, 7> Letters{};       // laid tiles in board order, lowercase; a blank carries its letter
  std::uint8_t Direction = 0;          // 0 across, 1 down
  std::uint8_t Column = 0;             // across: column of the first laid tile; down: the move's column
  std::uint8_t Row = 0;                // across: the move's row; down: row of the first laid tile
  std::uint8_t TileCount = 0;          // 1..7
  std::int32_t Score = 0;              // bonus included
  std::array<std::uint8_t, 7> BlankFlags{};  // 1 when the i-th laid tile is a blank

  std::string LetterText() const { return std::string(Letters.data(), TileCount); }
  bool operator==(const CandidateMove&) const = default;
};

}  // namespace mobrix
