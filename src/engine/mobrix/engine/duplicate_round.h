// What a duplicate game keeps between and across its rounds: the Max total
// and its label, whether the draw rules redrew the rack, the round table and
// its rows, the void rounds in a row and why the game ended. A new game
// starts it afresh; while the round table is open no command may change the
// game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mobrix/engine/view.h"

namespace mobrix {

class DuplicateRound {
 public:
  // A new game: Max 0 after 0 rounds, no table, nothing redrawn.
  // `roundsCaption` is the label's leading text ("coupsjoues").
  void Reset(const std::string& roundsCaption);

  // Adds the round's reference score (a negative one counts nothing) and
  // relabels "maxscore" with the number of rounds.
  void AddToMax(std::int32_t score, int rounds, const std::string& roundsCaption);
  std::int32_t MaxTotal() const { return maxTotal_; }
  const std::string& MaxScoreText() const { return maxScoreText_; }

  void NoteRedraw() { redrawHappened_ = true; }
  bool RedrawHappened() const { return redrawHappened_; }

  // The entries of the round just played, one per seat in seat order.
  void SetRows(std::vector<RoundRow> rows) { rows_ = std::move(rows); }
  const std::vector<RoundRow>& Rows() const { return rows_; }
  // A line of the move list in the round table's columns.
  static std::string ListLine(const RoundRow& row);

  // The table waits for its button while the game goes on.
  void OpenTable() { tableOpen_ = true; }
  // The button: false when no table was waiting. Returns whether the draw
  // rules redrew the rack that is now uncovered, and forgets it.
  bool CloseTable(bool& redrawn);
  bool TableOpen() const { return tableOpen_; }

  // A round where nobody could play; returns how many came in a row.
  int NoteVoidRound() { return ++voidRounds_; }
  void NotePlayedRound() { voidRounds_ = 0; }

  // The rounds cannot go on; `why` is a localised line for the move list.
  void End(const std::string& why) {
    ended_ = true;
    endReason_ = why;
  }
  bool Ended() const { return ended_; }
  const std::string& EndReason() const { return endReason_; }

 private:
  std::int32_t maxTotal_ = 0;
  std::string maxScoreText_;
  bool redrawHappened_ = false;
  bool tableOpen_ = false;
  std::vector<RoundRow> rows_;
  int voidRounds_ = 0;
  bool ended_ = false;
  std::string endReason_;
};

}  // namespace mobrix
