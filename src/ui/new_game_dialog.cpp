/*
 * Builds the new game dialog, fills it from the game's options, and keeps its controls consistent
 * with the chosen mode. The constructor runs BuildControls, which puts the computers, then the
 * clock and mode, then the rules on one grid, and then Fill, which sets texts and states from
 * game_.options. The mode rules first run from showEvent. The mode list's change handler applies
 * them only after that, so the setCurrentIndex calls in Fill do not trigger them. The level lists
 * write into game_.options as soon as they change; everything else is stored by StoreAndAccept
 * when OK is pressed. A hosted dialog offers Blitz and spectators, while a local one offers the
 * modedefi and Demo modes.
 */
#include "mobrix/ui/new_game_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>

namespace mobrix::ui {

namespace {

// Each helper only creates the widget with its object name, which later serves as its text id.
// Spin also sets the inclusive range.
QCheckBox* Box(const QString& name, QWidget* parent) {
  auto* b = new QCheckBox(parent);
  b->setObjectName(name);
  return b;
}

QLabel* Label(const QString& name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

QSpinBox* Spin(const QString& name, int low, int high, QWidget* parent) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  s->setRange(low, high);
  return s;
}

}  // namespace

NewGameDialog::NewGameDialog(Game& game, bool hosted, bool serverListening, QWidget* parent)
    : BackgroundDialog(parent), game_(game), hosted_(hosted), serverListening_(serverListening) {
  setObjectName(QStringLiteral("newgamefrm"));
  setModal(true);
  // inform shows its text in a message box titled like the dialog; ApplyModeRules reports through
  // it.
  inform = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
  BuildControls();
  Fill();
}

QString NewGameDialog::T(const char* id) const { return QString::fromStdString(game_.Text(id)); }

void NewGameDialog::BuildControls() {
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  BuildComputers(grid);
  BuildClockAndMode(grid);
  BuildRules(grid);

  auto* buttons = new QHBoxLayout;
  // FillCaptions later replaces the cancel caption with a text; the OK caption stays as written
  // here.
  ok_ = new SpeedButton(QStringLiteral("okbtn"), QStringLiteral("OK"), this);
  cancel_ = new SpeedButton(QStringLiteral("cancelbtn"), QStringLiteral("Annuler"), this);
  for (SpeedButton* b : {ok_, cancel_}) b->setFixedSize(89, 22);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  // The buttons take the row after the last one used and span all four columns.
  grid->addLayout(buttons, grid->rowCount(), 0, 1, 4);
  connect(ok_, &QToolButton::clicked, this, &NewGameDialog::StoreAndAccept);
  connect(cancel_, &QToolButton::clicked, this, &QDialog::reject);

  // The tournament number is reached only through this hidden entry.
  auto* tourn = new QAction(this);
  tourn->setObjectName(QStringLiteral("tournmnu"));
  // The action fires from Ctrl+Shift+F12 and, through ActionsContextMenu, from the dialog's
  // right-click menu.
  tourn->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  connect(tourn, &QAction::triggered, this, &NewGameDialog::ShowTournament);
  addAction(tourn);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void NewGameDialog::BuildComputers(QGridLayout* grid) {
  for (int i = 1; i <= 3; ++i) {
    // Computers take rows 0, 2 and 4 for their box, label and level; the row below each holds its
    // strategy box.
    int row = (i - 1) * 2;
    computer_[i] = Box(QStringLiteral("check%1").arg(i), this);
    computerLabel_[i] = Label(QStringLiteral("ordilab%1").arg(i), this);
    levelLabel_[i] = Label(QStringLiteral("niveaulab%1").arg(i), this);
    level_[i] = new QComboBox(this);
    level_[i]->setObjectName(QStringLiteral("level%1").arg(i));
    // Index 0 holds level 10 and index 9 holds level 1, so the index counts down from the top
    // level.
    for (int l = 10; l >= 1; --l) level_[i]->addItem(QString::number(l));
    level_[i]->addItem(T("expertlevel"));  // index 10, after level 1: the indexes above stay the level indexes
    strategy_[i] = Box(QStringLiteral("strategy%1").arg(i), this);
    grid->addWidget(computerLabel_[i], row, 0);
    grid->addWidget(computer_[i], row, 1);
    grid->addWidget(levelLabel_[i], row, 2);
    grid->addWidget(level_[i], row, 3);
    grid->addWidget(strategy_[i], row + 1, 1, 1, 3);
    // Computer i plays seat i + 1, and the option arrays are indexed by seat.
    const int seat = i + 1;
    connect(level_[i], &QComboBox::currentIndexChanged, this, [this, seat](int index) {
      // Index -1 means the list has no current item; nothing is stored then, but the strategy
      // boxes still update. For example, index 3 (level 7) stores 3 with Expert false, and index
      // 10 stores Expert true with level index 0.
      if (index >= 0) {
        game_.options.Expert[seat] = index == 10;
        game_.options.ComputerLevelIndex[seat] = static_cast<std::uint8_t>(index == 10 ? 0 : index);
        // KeepExpertChoice runs after every change, with the options as they now stand.
        KeepExpertChoice(game_.options, game_.settings);
      }
      UpdateStrategyBoxes();
    });
  }
  // Only computer 2's box controls whether computer 3 can be used.
  connect(computer_[2], &QCheckBox::toggled, this, &NewGameDialog::Computer2Toggled);
}

void NewGameDialog::BuildClockAndMode(QGridLayout* grid) {
  // The clock and mode take rows 6 to 9, below the three computers.
  int row = 6;
  clockLabel_ = Label(QStringLiteral("chronolab"), this);
  // 0 minutes means no clock; StoreAndAccept then turns the clock off.
  minutes_ = Spin(QStringLiteral("minutes"), 0, 99, this);
  minutesLabel_ = Label(QStringLiteral("minuteslab"), this);
  grid->addWidget(clockLabel_, row, 0);
  grid->addWidget(minutes_, row, 1);
  grid->addWidget(minutesLabel_, row, 2);
  wholeGame_ = Box(QStringLiteral("chronocum"), this);
  extraTime_ = Box(QStringLiteral("addtime"), this);
  grid->addWidget(wholeGame_, row + 1, 0, 1, 4);
  grid->addWidget(extraTime_, row + 2, 0, 1, 4);
  modeLabel_ = Label(QStringLiteral("modelab"), this);
  mode_ = new QComboBox(this);
  mode_->setObjectName(QStringLiteral("mode"));
  grid->addWidget(modeLabel_, row + 3, 0);
  grid->addWidget(mode_, row + 3, 1, 1, 2);
}

void NewGameDialog::BuildRules(QGridLayout* grid) {
  // Rows 10 to 13 hold four boxes, row 14 the letter limit, rows 15 to 18 four more boxes, row 19
  // the note and row 20 the tournament number.
  int row = 10;
  thinksAfter_ = Box(QStringLiteral("playbefore"), this);
  drawRules_ = Box(QStringLiteral("reglesdup"), this);
  pass_ = Box(QStringLiteral("passbox"), this);
  suggestion_ = Box(QStringLiteral("suggbox"), this);
  for (QCheckBox* b : {thinksAfter_, drawRules_, pass_, suggestion_}) grid->addWidget(b, row++, 0, 1, 4);
  maxLabel_ = Label(QStringLiteral("maxlab"), this);
  // A move's letter limit ranges from 2 to 7.
  maxLetters_ = Spin(QStringLiteral("maxletters"), 2, 7, this);
  grid->addWidget(maxLabel_, row, 0, 1, 3);
  grid->addWidget(maxLetters_, row++, 3);
  spectators_ = Box(QStringLiteral("spectbox"), this);
  joker_ = Box(QStringLiteral("jokerbox"), this);
  randomWalls_ = Box(QStringLiteral("randomwalls"), this);
  computerWord_ = Box(QStringLiteral("ordidansdup"), this);
  for (QCheckBox* b : {spectators_, joker_, randomWalls_, computerWord_}) grid->addWidget(b, row++, 0, 1, 4);
  note_ = Label(QStringLiteral("labnote"), this);
  note_->setWordWrap(true);
  // The note and the spectators box stay hidden unless Fill finds a hosted dialog.
  note_->hide();
  spectators_->hide();
  grid->addWidget(note_, row++, 0, 1, 4);
  tournament_ = Spin(QStringLiteral("tournament"), 0, 99, this);
  tournament_->hide();
  grid->addWidget(tournament_, row, 3);
  connect(mode_, &QComboBox::currentIndexChanged, this, [this](int) {
    // rulesRun_ stays false until the first show.
    if (rulesRun_) ApplyModeRules();
  });
}

void NewGameDialog::Fill() {
  const GameOptions& o = game_.options;
  randomWalls_->setText(T("randomwalls"));
  randomWalls_->setChecked(o.RandomWalls);
  computerWord_->setText(T("ordidansdup"));
  // At fill time the box shows only for an online duplicate game; ApplyModeRules later ties it to
  // hosted_ and the chosen mode.
  computerWord_->setVisible(o.OnlineGame && o.DuplicateMode);
  wholeGame_->setText(T("chronocum"));
  wholeGame_->setChecked(o.WholeGameClock);
  joker_->setText(T("jokerrule"));
  // Ticked only when the option is on, the game is not duplicate and a server is listening;
  // without a server the box is also hidden.
  joker_->setChecked(o.JokerExchangeRule && !o.DuplicateMode && serverListening_);
  joker_->setVisible(serverListening_);
  thinksAfter_->setText(T("playbefore"));
  thinksAfter_->setEnabled(o.DuplicateMode);
  thinksAfter_->setChecked(o.ComputerThinksAfterHuman);
  drawRules_->setText(T("reglesdup"));
  drawRules_->setEnabled(o.DuplicateMode);
  drawRules_->setChecked(o.DuplicateDrawRules);

  if (hosted_) {
    mode_->addItems({QStringLiteral("Standard"), QStringLiteral("Duplicate"), QStringLiteral("Blitz")});
    // Blitz takes priority over Duplicate, and Duplicate over Standard.
    mode_->setCurrentIndex(o.BlitzMode ? int(kBlitz) : o.DuplicateMode ? int(kDuplicate) : int(kStandard));
    // The duplicate rules run at once, so the boxes are already in their duplicate state before
    // showEvent runs them again.
    if (o.DuplicateMode) ApplyModeRules();
  } else {
    mode_->addItems({QStringLiteral("Standard"), QStringLiteral("Duplicate"), T("modedefi"), QStringLiteral("Demo")});
    // Demo takes priority, then solo (the modedefi entry), then Duplicate, then Standard.
    mode_->setCurrentIndex(o.DemoMode ? kDemo : o.SoloGame ? kChallenge : o.DuplicateMode ? kDuplicate : kStandard);
  }

  FillCaptions();
  pass_->setChecked(o.PassAllowed);
  suggestion_->setChecked(o.SuggestionAllowed);
  maxLetters_->setValue(o.MaxLettersPerMove);
  if (o.ClockOn) {
    // For example, a ClockTimeMs of 320000 gives 5 minutes, and the 20000 left over ticks extra
    // time, matching what StoreAndAccept adds.
    minutes_->setValue(o.ClockTimeMs / 60000);
    extraTime_->setChecked(o.ClockTimeMs % 60000 > 0);
  } else {
    minutes_->setValue(0);
  }
  if (hosted_) {
    note_->setText(T("labnote"));
    note_->show();
    spectators_->show();
    spectators_->setChecked(o.AcceptSpectators);
    // A hosted game never allows suggestions.
    suggestion_->setChecked(false);
    suggestion_->setEnabled(false);
  }
  for (int i = 1; i <= 3; ++i)
    level_[i]->setCurrentIndex(o.Expert[i + 1] ? 10 : std::min<int>(o.ComputerLevelIndex[i + 1], 9));
  // The computers of the last local game are ticked again.
  if (!hosted_) {
    // PlayerCount counts the human and the computers: 3 ticks computer 2 only, and 4 ticks
    // computers 2 and 3.
    computer_[2]->setChecked(game_.state.PlayerCount >= 3);
    computer_[3]->setChecked(game_.state.PlayerCount >= 4);
  }
  // Computer 3 can be used only while computer 2 is ticked.
  computer_[3]->setEnabled(computer_[2]->isChecked());
}

void NewGameDialog::FillCaptions() {
  for (int i = 1; i <= 3; ++i) {
    strategy_[i]->setText(T("strategy"));
    levelLabel_[i]->setText(T("niveau"));
    computer_[i]->setText(T("active"));
    // Computer 2's label, for example, is the ordi text followed by " 2".
    computerLabel_[i]->setText(T("ordi") + QStringLiteral(" %1").arg(i));
  }
  spectators_->setText(T("form1_mnuspect_caption"));
  extraTime_->setText(T("addtime"));
  maxLabel_->setText(T("newgame_max"));
  pass_->setText(T("newgame_pass"));
  suggestion_->setText(T("newgame_sugg"));
  cancel_->setText(T("Form1_btnannuler_Caption"));
  clockLabel_->setText(T("newgame_chrono"));
  minutesLabel_->setText(T("newgame_minutes"));
  modeLabel_->setText(T("newgame_mode"));
}

void NewGameDialog::showEvent(QShowEvent* e) {
  BackgroundDialog::showEvent(e);
  // The first show runs the mode rules once; after that the mode list's handler runs them.
  if (!rulesRun_) {
    rulesRun_ = true;
    ApplyModeRules();
  }
}

// Once shown, the number is recorded by StoreAndAccept and the tournament counts as chosen.
void NewGameDialog::ShowTournament() { tournament_->show(); }

}  // namespace mobrix::ui
