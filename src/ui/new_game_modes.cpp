// The rules that tie the new game dialog's controls to the chosen mode, and
// what OK stores.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "mobrix/ui/new_game_dialog.h"

namespace mobrix::ui {

namespace {
void Untick(QCheckBox* b) { b->setChecked(false); }
}  // namespace

// This is the mode list's current row, so its meaning depends on which list Fill built.
int NewGameDialog::Mode() const { return mode_->currentIndex(); }

void NewGameDialog::TickComputer(int computer, bool on) {
  // Computer numbers outside 1 to 3 are ignored.
  if (computer >= 1 && computer <= 3) computer_[computer]->setChecked(on);
}

int NewGameDialog::ComputersTicked() const {
  int n = 0;
  for (int i = 1; i <= 3; ++i) n += computer_[i]->isChecked() ? 1 : 0;
  return n;
}

void NewGameDialog::Computer2Toggled(bool on) {
  // Computer 3 can be used only while 2 is ticked and enabled; unticking 2 also unticks 3, so 3 is
  // never ticked alone.
  computer_[3]->setEnabled(on && computer_[2]->isEnabled());
  if (!on) Untick(computer_[3]);
}

void NewGameDialog::UpdateStrategyBoxes() {
  for (int i = 1; i <= 3; ++i)
    strategy_[i]->setVisible(level_[i]->currentIndex() == 0 && Mode() != kDuplicate);
}

void NewGameDialog::ApplyModeRules() {
  const int mode = Mode();
  computerWord_->setVisible(hosted_ && mode == kDuplicate);
  UpdateStrategyBoxes();
  if (mode == kDuplicate) {
    Untick(wholeGame_);
    wholeGame_->setEnabled(false);
    joker_->setEnabled(false);
    Untick(joker_);
    thinksAfter_->setEnabled(true);
    drawRules_->setChecked(true);
    drawRules_->setEnabled(true);
    // Duplicate mode keeps exactly one computer: computer 1 ticked, and 2 and 3 unticked and
    // disabled below.
    computer_[1]->setChecked(true);
    // The check runs before the unticking below, so the message reports a choice the player had
    // actually made.
    if (computer_[2]->isChecked() || computer_[3]->isChecked())
      inform(QString::fromUtf8("En mode duplicate, un seul joueur ordinateur est autoris\u00e9"));
    for (int i : {2, 3}) {
      computer_[i]->setEnabled(false);
      Untick(computer_[i]);
    }
    return;
  }
  // Index 2 is Blitz in the hosted list and the modedefi entry in the local list; every other
  // non-duplicate mode allows a clock from 0 minutes.
  if (mode != 2) {
    minutes_->setMinimum(0);
    wholeGame_->setEnabled(true);
  } else if (hosted_) {
    minutes_->setMinimum(1);  // a blitz needs a clock: a lower value is raised
    wholeGame_->setChecked(true);
    wholeGame_->setEnabled(false);
  } else {
    // Local index 2 leaves no computers, no suggestion and no pass.
    for (int i = 1; i <= 3; ++i) Untick(computer_[i]);
    Untick(suggestion_);
    Untick(pass_);
  }
  // Every non-duplicate mode makes computer 2 available again and turns off the drawing rules and
  // thinksAfter.
  computer_[2]->setEnabled(true);
  computer_[3]->setEnabled(computer_[2]->isChecked());
  Untick(drawRules_);
  drawRules_->setEnabled(false);
  thinksAfter_->setEnabled(false);
  joker_->setEnabled(true);
}

void NewGameDialog::StoreAndAccept() {
  GameOptions& o = game_.options;
  const int mode = Mode();
  o.RandomWalls = randomWalls_->isChecked();
  // isVisibleTo judges against the dialog itself, so the result holds even while the dialog is
  // being hidden.
  o.TournamentChosen = tournament_->isVisibleTo(this);
  o.AlwaysPlayComputerWord = computerWord_->isVisibleTo(this) && computerWord_->isChecked();
  o.TournamentNumber = tournament_->value();
  o.JokerExchangeRule = joker_->isChecked();
  o.ComputerThinksAfterHuman = thinksAfter_->isChecked();
  o.MaxLettersPerMove = static_cast<std::uint8_t>(maxLetters_->value());
  o.PassAllowed = pass_->isChecked();
  o.SuggestionAllowed = suggestion_->isChecked();
  o.DuplicateDrawRules = drawRules_->isChecked();

  if (minutes_->value() > 0) {
    o.WholeGameClock = wholeGame_->isChecked();
    // For example, 5 minutes with extra time gives 320000 ms, and the remaining time starts full.
    o.ClockTimeMs = minutes_->value() * 60000 + (extraTime_->isChecked() ? 20000 : 0);
    o.ClockOn = true;
    o.ClockRemainingMs = o.ClockTimeMs;
  } else {
    o.ClockTimeMs = 0;
    o.WholeGameClock = false;
    o.ClockOn = false;
  }

  o.DemoMode = !hosted_ && mode == kDemo;
  o.DuplicateMode = mode == kDuplicate;
  // Live timers run only when the setting is on and the game is not duplicate.
  o.LiveTimersActive = game_.settings.LiveTimers && mode != kDuplicate;
  o.BlitzMode = hosted_ && mode == kBlitz;
  // A strategy box counts only while it is shown.
  for (int i = 1; i <= 3; ++i) o.AdvancedStrategy[i + 1] = strategy_[i]->isVisibleTo(this) && strategy_[i]->isChecked();

  if (hosted_) {
    o.AcceptSpectators = spectators_->isChecked();
  } else {
    // The human plus each ticked computer; a count of 1 makes a solo game.
    game_.state.PlayerCount = 1 + ComputersTicked();
    o.SoloGame = game_.state.PlayerCount == 1;
  }
  accept();
}

}  // namespace mobrix::ui
