// The new game dialog's rules: what each mode allows, and what OK stores.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include "fake_view.h"
#include "mobrix/ui/new_game_dialog.h"

namespace mobrix {
namespace {

using ui::NewGameDialog;

// Each test gets a new Game built on a fake view, scripted random numbers and a fake clock. It is
// declared after those three members because members are built in declaration order.
class NewGameDialogTest : public testing::Test {
 protected:
  // Path and Language must be set before LoadLanguages, which reads the texts for the dialog's
  // captions and messages from that data folder.
  void SetUp() override {
    game.settings.Path = std::filesystem::path(MOBRIX_SOURCE_DIR) / "data";
    game.settings.Language = 1;
    game.LoadLanguages();
  }

  // A dialog as the main window opens it, shown.
  std::unique_ptr<NewGameDialog> Open(bool hosted = false) {
    // The hosted flag is passed for both constructor arguments. The local face starts with
    // computer 1 ticked, and the hosted face with none.
    auto d = std::make_unique<NewGameDialog>(game, hosted, hosted);
    // Warnings are collected instead of shown, so tests can count them and compare their text.
    d->inform = [this](const QString& text) { messages.push_back(text.toStdString()); };
    d->TickComputer(1, !hosted);
    d->show();
    return d;
  }

  template <typename T>
  T* Find(NewGameDialog& d, const char* name) {
    // If a widget is missing, EXPECT_NE records a failure that names it and lets the test go on.
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QCheckBox* Box(NewGameDialog& d, const char* name) { return Find<QCheckBox>(d, name); }
  void SetMode(NewGameDialog& d, int mode) { Find<QComboBox>(d, "mode")->setCurrentIndex(mode); }

  test::FakeView view;
  test::ScriptedRandom random;
  test::FakeTime time;
  Game game{view, random, time};
  std::vector<std::string> messages;
};

// Three computers are ticked before Duplicate is chosen. The switch keeps only computer 1,
// disables the other two boxes and warns once.
TEST_F(NewGameDialogTest, DuplicateAllowsOneComputerOnly) {
  auto d = Open();
  for (int i = 1; i <= 3; ++i) d->TickComputer(i, true);
  SetMode(*d, NewGameDialog::kDuplicate);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "En mode duplicate, un seul joueur ordinateur est autoris\u00e9");
  EXPECT_TRUE(Box(*d, "check1")->isChecked());
  for (const char* name : {"check2", "check3"}) {
    EXPECT_FALSE(Box(*d, name)->isChecked()) << name;
    EXPECT_FALSE(Box(*d, name)->isEnabled()) << name;
  }
  EXPECT_TRUE(Box(*d, "reglesdup")->isChecked());
  EXPECT_TRUE(Box(*d, "playbefore")->isEnabled());
  EXPECT_FALSE(Box(*d, "chronocum")->isEnabled());
  d->StoreAndAccept();
  EXPECT_TRUE(game.options.DuplicateMode);
  EXPECT_TRUE(game.options.DuplicateDrawRules);
  // One computer is left ticked, and OK stores two seats.
  EXPECT_EQ(game.state.PlayerCount, 2);
  // Back to standard: computer 2 can be ticked again, the draw rules go.
  auto again = Open();
  SetMode(*again, NewGameDialog::kStandard);
  EXPECT_TRUE(Box(*again, "check2")->isEnabled());
  EXPECT_FALSE(Box(*again, "reglesdup")->isChecked());
  EXPECT_EQ(messages.size(), 1u);
}

// Challenge clears every computer and the pass and suggestion boxes, and OK stores a solo game
// with one seat.
TEST_F(NewGameDialogTest, ChallengeModeUnticksComputersPassAndSuggestion) {
  auto d = Open();
  d->TickComputer(2, true);
  Box(*d, "suggbox")->setChecked(true);
  SetMode(*d, NewGameDialog::kChallenge);
  for (const char* name : {"check1", "check2", "check3", "passbox", "suggbox"})
    EXPECT_FALSE(Box(*d, name)->isChecked()) << name;
  d->StoreAndAccept();
  EXPECT_TRUE(game.options.SoloGame);
  EXPECT_EQ(game.state.PlayerCount, 1);
  EXPECT_FALSE(game.options.PassAllowed);
  // Ticking a computer again makes it a normal game with that computer.
  auto again = Open();
  // The reopened dialog shows the stored Challenge mode. Ticking computer 1 then turns the game
  // into a normal one with two seats.
  EXPECT_EQ(Find<QComboBox>(*again, "mode")->currentIndex(), NewGameDialog::kChallenge);
  again->TickComputer(1, true);
  again->StoreAndAccept();
  EXPECT_FALSE(game.options.SoloGame);
  EXPECT_EQ(game.state.PlayerCount, 2);
}

// The hosted dialog starts with 0 minutes. Blitz raises this to 1 and locks the whole-game clock
// on, so OK stores 1 × 60000 = 60000 ms.
TEST_F(NewGameDialogTest, BlitzNeedsAClockForTheWholeGame) {
  auto d = Open(/*hosted=*/true);
  auto* minutes = Find<QSpinBox>(*d, "minutes");
  EXPECT_EQ(minutes->value(), 0);
  SetMode(*d, NewGameDialog::kBlitz);
  EXPECT_EQ(minutes->value(), 1);
  EXPECT_TRUE(Box(*d, "chronocum")->isChecked());
  EXPECT_FALSE(Box(*d, "chronocum")->isEnabled());
  d->StoreAndAccept();
  EXPECT_TRUE(game.options.BlitzMode);
  EXPECT_TRUE(game.options.WholeGameClock);
  EXPECT_EQ(game.options.ClockTimeMs, 60000);
  // Standard again: the clock may go back to 0.
  auto again = Open(true);
  SetMode(*again, NewGameDialog::kStandard);
  Find<QSpinBox>(*again, "minutes")->setValue(0);
  EXPECT_EQ(Find<QSpinBox>(*again, "minutes")->value(), 0);
}

// Three minutes with extra seconds is stored as 200000 ms, both as the clock time and as the time
// remaining. The next dialog shows 3 minutes and the box ticked again, and 0 minutes turns the
// clock off.
TEST_F(NewGameDialogTest, AClockWithExtraSecondsIsShownAgain) {
  auto d = Open();
  Find<QSpinBox>(*d, "minutes")->setValue(3);
  Box(*d, "addtime")->setChecked(true);
  d->StoreAndAccept();
  EXPECT_TRUE(game.options.ClockOn);
  EXPECT_EQ(game.options.ClockTimeMs, 200000);
  EXPECT_EQ(game.options.ClockRemainingMs, 200000);
  auto again = Open();
  EXPECT_EQ(Find<QSpinBox>(*again, "minutes")->value(), 3);
  EXPECT_TRUE(Box(*again, "addtime")->isChecked());
  Find<QSpinBox>(*again, "minutes")->setValue(0);
  again->StoreAndAccept();
  EXPECT_FALSE(game.options.ClockOn);
  EXPECT_EQ(game.options.ClockTimeMs, 0);
}

// The widgets ending in 1 write index 2 of the per-computer arrays. The level is stored as soon as
// the combo changes, and a strategy box hidden at level 9 is stored as false even if it was
// ticked.
TEST_F(NewGameDialogTest, AStrategyBoxCountsOnlyAtLevelTen) {
  auto d = Open();
  QCheckBox* strategy = Box(*d, "strategy1");
  EXPECT_TRUE(strategy->isVisible());
  strategy->setChecked(true);
  Find<QComboBox>(*d, "level1")->setCurrentIndex(1);  // level 9
  EXPECT_FALSE(strategy->isVisible());
  EXPECT_EQ(game.options.ComputerLevelIndex[2], 1);
  d->StoreAndAccept();
  EXPECT_FALSE(game.options.AdvancedStrategy[2]);
}

// The level is written before OK or Cancel. Index 0 is level 10, so index 4 reads back as "6",
// that is 10 − 4.
TEST_F(NewGameDialogTest, ALevelIsKeptEvenWhenTheDialogIsCancelled) {
  auto d = Open();
  Find<QComboBox>(*d, "level2")->setCurrentIndex(4);
  d->reject();
  EXPECT_EQ(game.options.ComputerLevelIndex[3], 4);
  auto again = Open();
  EXPECT_EQ(Find<QComboBox>(*again, "level2")->currentText(), "6");
}

// Computer 3 can only be ticked while computer 2 is ticked. Unticking 2 also unticks and disables
// 3.
TEST_F(NewGameDialogTest, ComputerThreeNeedsComputerTwo) {
  auto d = Open();
  EXPECT_FALSE(Box(*d, "check3")->isEnabled());
  d->TickComputer(2, true);
  EXPECT_TRUE(Box(*d, "check3")->isEnabled());
  d->TickComputer(3, true);
  d->TickComputer(2, false);
  EXPECT_FALSE(Box(*d, "check3")->isChecked());
  EXPECT_FALSE(Box(*d, "check3")->isEnabled());
}

// On the hosted face the combo has 3 modes and suggestions are forced off. The seat count set
// before OK is left as it is, not worked out from the ticked computers.
TEST_F(NewGameDialogTest, TheHostedFaceHasNoSuggestionsAndNoComputers) {
  game.options.SuggestionAllowed = true;
  auto d = Open(/*hosted=*/true);
  EXPECT_FALSE(Box(*d, "suggbox")->isChecked());
  EXPECT_FALSE(Box(*d, "suggbox")->isEnabled());
  EXPECT_TRUE(Box(*d, "spectbox")->isVisible());
  EXPECT_EQ(Find<QComboBox>(*d, "mode")->count(), 3);
  SetMode(*d, NewGameDialog::kDuplicate);
  EXPECT_TRUE(Box(*d, "ordidansdup")->isVisible());
  game.state.PlayerCount = 3;
  d->TickComputer(2, true);
  d->StoreAndAccept();
  EXPECT_EQ(game.state.PlayerCount, 3);  // the host's seats come from the network
}

// The tournament number stays hidden until the action bound to Ctrl+Shift+F12 is triggered. OK
// then stores both the choice and the number.
TEST_F(NewGameDialogTest, TheTournamentNumberIsBehindAHiddenShortcut) {
  auto d = Open();
  auto* number = Find<QSpinBox>(*d, "tournament");
  EXPECT_FALSE(number->isVisible());
  QAction* entry = d->findChild<QAction*>(QStringLiteral("tournmnu"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  entry->trigger();
  EXPECT_TRUE(number->isVisible());
  number->setValue(12);
  d->StoreAndAccept();
  EXPECT_TRUE(game.options.TournamentChosen);
  EXPECT_EQ(game.options.TournamentNumber, 12);
}

TEST_F(NewGameDialogTest, CaptionsComeFromTheLanguage) {
  auto d = Open();
  EXPECT_EQ(Box(*d, "check1")->text().toStdString(), game.Text("active"));
  EXPECT_EQ(Box(*d, "strategy1")->text().toStdString(), game.Text("strategy"));
  EXPECT_EQ(Find<QComboBox>(*d, "mode")->itemText(2).toStdString(), game.Text("modedefi"));
  EXPECT_EQ(Find<QToolButton>(*d, "cancelbtn")->text().toStdString(), game.Text("Form1_btnannuler_Caption"));
}

}  // namespace
}  // namespace mobrix
