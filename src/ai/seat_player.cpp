/*
 * Plays one turn for a computer seat by driving the game's own buttons. It searches the local
 * rack, picks a move through the expert chooser when one is set or by level otherwise, then lays
 * and validates it. When that does not take, it cancels and passes. Search time and count
 * accumulate across turns.
 */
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
  // The generator takes a new dictionary only when dictionaryVersion changes.
  if (graphVersion_ != game_.dictionaryVersion) {  // once per dictionary, not counted as search time
    generator_.UseDictionary(*game_.computerDictionary);
    graphVersion_ = game_.dictionaryVersion;
  }
  auto start = std::chrono::steady_clock::now();
  const auto& moves = generator_.FindMoves(game_.board, game_.rules, rack, game_.options.MaxLettersPerMove);
  const ComputerSeats::ExpertChoice choice = Choose(moves, rack);
  searchTime += std::chrono::steady_clock::now() - start;
  ++searches;
  if (!choice.exchange.empty()) {
    Exchange(choice.exchange);
    return;
  }
  // A negative index or a candidate that cannot be laid falls through to cancel and pass.
  if (choice.index >= 0 && LayCandidate(game_, moves[static_cast<std::size_t>(choice.index)])) {
    std::uint16_t before = game_.state.MovesPlayed;
    game_.btnvaliderClick();
    // An online duplicate round takes the move as the seat's entry.
    const bool entered = game_.state.Seats[game_.state.LocalSeat].PlayedMark;
    // The move counts as taken when the count of moves played changed, the game ended, or the seat
    // was marked as played; otherwise the board is cleared below.
    if (game_.state.MovesPlayed != before || game_.state.GameOver || entered) return;
  }
  game_.btnannulerClick();
  Pass();
}

ComputerSeats::ExpertChoice SeatPlayer::Choose(const std::vector<CandidateMove>& moves, const std::string& rack) {
  if (expert_) return expert_->ChooseForExpert(moves, rack, thinkMs_);
  ComputerSeats::ExpertChoice choice;
  choice.index =
      ChooseMove(moves, levelIndex_, false, game_.BagLeft(), game_.rules.HighValueLetters, game_.random());
  return choice;
}

// Marks the rack places holding `tiles` (rack text) and passes.
void SeatPlayer::Exchange(const std::string& tiles) {
  // The tiles are marked between two presses of pass.
  game_.btnpasserClick();
  std::string left = tiles;
  // Slots 1..7; each matching tile removes one occurrence from left, so "ee" marks at most two E
  // slots even when the rack holds three.
  for (int t = 1; t <= 7 && !left.empty(); ++t) {
    const RackTile& tile = game_.tiles[t];
    if (tile.EmptySlot || tile.OnBoard()) continue;
    const auto at = left.find(kRackAlphabet[tile.Code % 27]);
    if (at == std::string::npos) continue;
    left.erase(at, 1);
    game_.lettre1Click(t);
  }
  game_.btnpasserClick();
}

void SeatPlayer::Pass() {
  game_.btnpasserClick();
  if (game_.options.DuplicateMode) return;  // a duplicate pass is final at once
  // Outside duplicate mode, with at least seven tiles in the bag, all seven slots are marked
  // before the second press.
  if (game_.BagLeft() >= 7)
    for (int t = 1; t <= 7; ++t) game_.lettre1Click(t);
  game_.btnpasserClick();
}

}  // namespace mobrix
