// Candidate moves written briefly, for the computer players of scripted games.
#pragma once

#include <cstdint>
#include <string>

#include "mobrix/engine/candidate.h"

namespace mobrix::test {

inline CandidateMove Move(const std::string& letters, int column, int row, bool down, int score) {
  CandidateMove m;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    bool blank = letters[i] >= 'A' && letters[i] <= 'Z';  // uppercase marks a blank here
    m.Letters[i] = blank ? static_cast<char>(letters[i] - 'A' + 'a') : letters[i];
    m.BlankFlags[i] = blank;
  }
  m.TileCount = static_cast<std::uint8_t>(letters.size());
  m.Column = static_cast<std::uint8_t>(column);
  m.Row = static_cast<std::uint8_t>(row);
  m.Direction = down;
  m.Score = score;
  return m;
}

// An across move of lowercase letters worth 0, for scripts that only lay it.
inline CandidateMove Across(const std::string& letters, int column, int row) {
  return Move(letters, column, row, false, 0);
}

inline CandidateMove NoMove() {
  CandidateMove m;
  m.Score = -1;
  return m;
}

}  // namespace mobrix::test
