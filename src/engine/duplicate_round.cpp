/*
 * Keeps a duplicate game's running maximum score with its caption text and the open or closed
 * state of the round table. CloseTable succeeds only while a table is open, and it reports and
 * then clears whether a redraw happened.
 */
#include "mobrix/engine/duplicate_round.h"

#include <cstdio>

namespace mobrix {

void DuplicateRound::Reset(const std::string& roundsCaption) {
  *this = DuplicateRound{};
  AddToMax(0, 0, roundsCaption);
}

void DuplicateRound::AddToMax(std::int32_t score, int rounds, const std::string& roundsCaption) {
  // A score of zero or less leaves the maximum as it is.
  if (score > 0) maxTotal_ += score;
  maxScoreText_ = roundsCaption + std::to_string(rounds) + " Max: " + std::to_string(maxTotal_);
}

bool DuplicateRound::CloseTable(bool& redrawn) {
  redrawn = false;
  if (!tableOpen_) return false;
  tableOpen_ = false;
  redrawn = redrawHappened_;
  redrawHappened_ = false;
  return true;
}

std::string DuplicateRound::ListLine(const RoundRow& row) {
  char buf[64];
  // Names are cut to 13 characters so the 14-wide column always keeps a space before the word.
  std::snprintf(buf, sizeof buf, "%-14s%-15s%-5s%4s", row.Player.substr(0, 13).c_str(), row.Word.c_str(),
                row.Position.c_str(), std::to_string(row.Points).c_str());
  return buf;
}

}  // namespace mobrix
