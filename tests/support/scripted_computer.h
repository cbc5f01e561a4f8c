// A computer seat that plays the moves a test gives it. In duplicate
// rounds each search hands back the next (best, own) pair of moves.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <utility>

#include "mobrix/engine/game.h"
#include "moves.h"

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

}  // namespace mobrix::test
