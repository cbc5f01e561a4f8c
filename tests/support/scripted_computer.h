// A computer seat that plays the moves a test gives it. In duplicate
// rounds each search hands back the next (best, own) pair of moves.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <utility>

#include "mobrix/engine/game.h"

namespace mobrix::test {

class ScriptedComputer : public ComputerPlayer {
 public:
  Game* game = nullptr;
  std::deque<std::optional<CandidateMove>> turns;
  std::deque<std::pair<CandidateMove, CandidateMove>> rounds;  // ComputerMove, DuplicateComputerMove
  int searchesStarted = 0;
  int waits = 0;
  int searchesNow = 0;
  std::int64_t thinkingMs = 0;  // each turn's search took this long

  void PlayTurn(int) override {
    ASSERT_FALSE(turns.empty()) << "the computer was not expected to play";
    game->searchStartMs = game->time().NowMs() - thinkingMs;
    auto turn = turns.front();
    turns.pop_front();
    if (turn) game->PlayComputerMove(*turn);
    else game->ComputerPasses();
  }
  void StartRoundSearch() override { ++searchesStarted; }
  void WaitForRoundSearch() override {
    ++waits;
    Deliver();
  }
  void SearchRoundNow(const Board&) override {
    ++searchesNow;
    Deliver();
  }

 private:
  void Deliver() {
    if (rounds.empty()) return;
    game->ComputerMove = rounds.front().first;
    game->DuplicateComputerMove = rounds.front().second;
    rounds.pop_front();
  }
};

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

inline CandidateMove NoMove() {
  CandidateMove m;
  m.Score = -1;
  return m;
}

}  // namespace mobrix::test
