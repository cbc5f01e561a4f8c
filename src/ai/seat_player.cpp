#include "mobrix/ai/seat_player.h"

#include "mobrix/ai/choice.h"
#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/lay_candidate.h"

namespace mobrix {

void SeatPlayer::PlayTurn() {
  if (!game_.computerDictionary) {
    Pass();
    return;
  }
  std::string rack = LocalRackText(game_);
  if (graphVersion_ != game_.dictionaryVersion) {  // once per dictionary, not counted as search time
    generator_.UseDictionary(*game_.computerDictionary);
    graphVersion_ = game_.dictionaryVersion;
  }
  auto start = std::chrono::steady_clock::now();
  const auto& moves = generator_.FindMoves(game_.board, game_.rules, rack, game_.options.MaxLettersPerMove);
  const int chosen = Choose(moves, rack);
  searchTime += std::chrono::steady_clock::now() - start;
  ++searches;
  if (chosen >= 0 && LayCandidate(game_, moves[static_cast<std::size_t>(chosen)])) {
    std::uint16_t before = game_.state.MovesPlayed;
    game_.btnvaliderClick();
    // An online duplicate round takes the move as the seat's entry.
    const bool entered = game_.state.Seats[game_.state.LocalSeat].PlayedMark;
    if (game_.state.MovesPlayed != before || game_.state.GameOver || entered) return;
  }
  game_.btnannulerClick();
  Pass();
}

int SeatPlayer::Choose(const std::vector<CandidateMove>& moves, const std::string& rack) {
  if (!expert_)
    return ChooseMove(moves, levelIndex_, false, game_.BagLeft(), game_.rules.HighValueLetters, game_.random());
  if (moves.empty()) return -1;  // the simulation searches with the seats' generator, not this one
  return expert_->RankForExpert(moves, rack, thinkMs_).front().index;
}

void SeatPlayer::Pass() {
  game_.btnpasserClick();
  if (game_.options.DuplicateMode) return;  // a duplicate pass is final at once
  if (game_.BagLeft() >= 7)
    for (int t = 1; t <= 7; ++t) game_.lettre1Click(t);
  game_.btnpasserClick();
}

}  // namespace mobrix
