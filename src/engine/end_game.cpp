// The end of a local game: racks settled, the winner named.
#include "mobrix/engine/game.h"

namespace mobrix {

std::int32_t Game::RackValue(int seat) const {
  std::int32_t value = 0;
  if (seat == 1) {
    for (int i = 1; i <= 7; ++i)
      if (tiles[i].Visible && !tiles[i].EmptySlot) value += tiles[i].IsBlank() ? 0 : rules.LetterValue[tiles[i].Code];
    return value;
  }
  for (char c : state.RackText[seat])
    if (c >= 'A' && c <= 'Z') value += rules.LetterValue[c - 'A'];
  return value;
}

void Game::EndGame() {
  StopClock();
  view_->Changed(kViewBoard);
  if (!options.DuplicateMode) {
    bool byPasses = state.PassCount == 2 * state.PlayerCount;
    int out = state.CurrentSeat;
    for (int s = state.FirstSeat; s <= state.PlayerCount; ++s) {
      if (!byPasses && s == out) continue;
      std::int32_t value = RackValue(s);
      state.Seats[s].Score -= value;
      RecordRackPoints(s, SeatRack(s), -value);
      if (byPasses) continue;
      state.Seats[out].Score += value;
      RecordRackPoints(out, SeatRack(s), value);
      AppendMoveList(SeatName(out) + Text("receive") + std::to_string(value) + " pts " + Text("from") + SeatName(s));
    }
    AppendMoveList(Text("endgame"));
  } else if (BagLeft() > 0) {
    ExplainDuplicateEnd();
  }
  view_->Changed(kViewScores);
  view_->ShowGameOver(GameOverTexts());
}

// A duplicate game that ends with tiles in the bag (no legal draw, or
// rounds nobody could play) has listed why with its last round; the player
// also sees the rack that could not be played.
void Game::ExplainDuplicateEnd() {
  std::string rack;
  for (int i = 1; i <= 7; ++i) {
    RackTile& t = tiles[i];
    if (t.EmptySlot) continue;
    if (!t.OnBoard()) t.Visible = true;
    rack += kRackAlphabet[t.Code];
  }
  AppendMoveList(Text("lastrack") + rack + " (" + std::to_string(BagLeft()) + Text("tilesleft") + ")");
  view_->Changed(kViewRack);
}

GameOverInfo Game::GameOverTexts() const {
  GameOverInfo info{Text("endgame"), Text("gameovermessage"), WinnerText()};
  if (options.DuplicateMode && BagLeft() > 0) {
    const std::string& why = round.Ended() ? round.EndReason() : Text("nodrawleft");
    info.Message = why + "\n" + info.Message;
  }
  if (state.PlayerCount - state.FirstSeat + 1 == 1) {
    // Alone, there is nobody to beat: the score is the result, whatever its sign.
    const Seat& seat = state.Seats[state.FirstSeat];
    info.Message = Text("gameoversolo");
    info.Winner = seat.Name + Text("soloscore") + std::to_string(seat.Score) + " points";
  }
  return info;
}

std::string Game::WinnerText() const {
  std::int32_t best = -9999;
  std::string winners;
  for (int s = 1; s <= state.PlayerCount; ++s) {
    if (s < state.FirstSeat) continue;  // seat 1 only watches a demonstration
    const Seat& seat = state.Seats[s];
    if (seat.Score > best) {
      best = seat.Score;
      winners = seat.Name;
    } else if (seat.Score == best) {
      winners += " && " + seat.Name;
    }
  }
  return winners;
}

}  // namespace mobrix
