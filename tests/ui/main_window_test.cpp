// A whole local game through the real window: the dialog, mouse drags,
// Play, the computer's answer, the move list, the scores, the board picture.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QToolButton>

#include "ui_fixture.h"

namespace mobrix {
namespace {

using test::Across;

class MainWindowGame : public test::WindowFixture {
 protected:
  // The plain fill of a tile stamped on square (x, y), away from its letter.
  QColor StampedFill(int x, int y) const { return BoardPixel(ui::TilePictureLeft(x) + 3, ui::TilePictureTop(y) + 3); }
};

TEST_F(MainWindowGame, PlaysAMoveAgainstOneComputer) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  computer.turns = {Across("s", 10, 8)};
  StartGame(1);
  ASSERT_TRUE(game->state.GameRunning);
  EXPECT_EQ(game->state.PlayerCount, 2);
  EXPECT_EQ(game->state.CurrentSeat, 1);
  ASSERT_FALSE(script.messages.empty());
  EXPECT_EQ(script.messages[0], game->SeatName(1) + game->Text("gagnetirage"));
  EXPECT_TRUE(c().btnvalider->isEnabled());
  EXPECT_TRUE(c().seats[2].name->isVisible());
  EXPECT_EQ(c().seats[2].name->text().toStdString(), game->Text("ordi") + " 1 (10)");

  DragToSquare(RackTileWith('M'), 7, 8);
  DragToSquare(RackTileWith('E'), 8, 8);
  DragToSquare(RackTileWith('R'), 9, 8);
  EXPECT_EQ(game->state.TilesLaid, 3);
  EXPECT_EQ(game->board.At(8, 8).Shown, 'e');
  // A tile laid this turn is in the board picture already, under its control.
  EXPECT_EQ(StampedFill(8, 8), looks.LettersOpp);

  QTest::mouseClick(c().btnvalider, Qt::LeftButton);
  EXPECT_EQ(game->state.MovesPlayed, 2);
  EXPECT_EQ(c().seats[1].score->text(), "10");
  EXPECT_EQ(c().seats[2].score->text(), "6");
  EXPECT_EQ(c().saclabel->text(), "0");
  EXPECT_EQ(c().tpimage->y(), 73);  // the turn is back with seat 1

  QStringList lines = MoveListLines();
  ASSERT_EQ(static_cast<std::size_t>(lines.size()), game->state.MoveList.size());
  EXPECT_EQ(lines[0].toStdString(), game->SeatName(1) + game->Text("hasplayed"));
  EXPECT_TRUE(lines[1].startsWith("MER")) << lines[1].toStdString();
  EXPECT_TRUE(lines.contains(QString(kSeparatorLine)));
  EXPECT_TRUE(lines.filter(QRegularExpression("^MERS")).size() == 1);
  EXPECT_EQ(script.messages[1], game->SeatName(1) + game->Text("scoremsg") + "10 points");
  EXPECT_EQ(script.messages[2], game->SeatName(2) + game->Text("scoremsg") + "6 points");

  // Every tile of both moves is stamped into the picture; the computer's
  // tile controls are put away again.
  for (int x : {7, 8, 9, 10}) EXPECT_EQ(StampedFill(x, 8), looks.LettersOpp) << "column " << x;
  for (int i = 8; i <= 14; ++i) EXPECT_FALSE(Tile(i)->isVisible());
  // The start star is gone under the tile; a plain square shows the board.
  EXPECT_EQ(BoardPixel(ui::SquarePictureLeft(6) + 11, ui::SquarePictureTop(7) + 11), QColor(214, 222, 196));
  // The rack was refilled with the two tiles left in the bag.
  int tRacked = 0;
  for (int i = 1; i <= 7; ++i) tRacked += Tile(i)->isVisible() && Tile(i)->Letter() == 'T' - 'A';
  EXPECT_EQ(tRacked, 2);
}

TEST_F(MainWindowGame, TheComputersMoveIsShownOnTheBoardWhileItIsLaid) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  computer.turns = {Across("s", 10, 8)};
  game->settings.AnimatedCPU = true;  // each tile is followed by a pause
  StartGame(1);
  DragToSquare(RackTileWith('M'), 7, 8);
  DragToSquare(RackTileWith('E'), 8, 8);
  DragToSquare(RackTileWith('R'), 9, 8);
  // Look at the computer's tile during the pause after it: it lies on its square.
  bool looked = false;
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (!looked && Tile(8)->isVisible()) {
      looked = true;
      EXPECT_EQ(Tile(8)->pos(), QPoint(SquareLeft(10), SquareTop(8)));
      EXPECT_EQ(Tile(8)->Letter(), 'S' - 'A');
      EXPECT_TRUE(Tile(8)->Selected());
    }
  });
  probe.start();
  QTest::mouseClick(c().btnvalider, Qt::LeftButton);
  EXPECT_TRUE(looked);
  EXPECT_EQ(game->state.Seats[2].Score, 6);
}

// The seat keeps its computer number and shows its new level.
TEST_F(MainWindowGame, TheLevelMenuRelabelsAComputer) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  StartGame(1);
  script.onMenu = [](QMenu* menu) {
    EXPECT_EQ(menu->objectName(), "Computermenu");
    for (QAction* a : menu->actions()) EXPECT_EQ(a->isChecked(), a->text() == "10");
    return QStringLiteral("2");
  };
  QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(3, 3), QPoint(3, 3));
  QApplication::sendEvent(c().seats[2].name, &right);
  EXPECT_EQ(game->options.ComputerLevelIndex[2], 8);
  EXPECT_EQ(c().seats[2].name->text().toStdString(), game->Text("ordi") + " 1 (2)");
}

TEST_F(MainWindowGame, CtrlTwoShowsTheComputersRack) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  StartGame(1);
  EXPECT_FALSE(c().lablet[2]->isVisible());
  QAction* toggle = window->findChild<QAction*>(QStringLiteral("Lettresordi2"));
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
  toggle->trigger();
  EXPECT_TRUE(c().lablet[2]->isVisible());
  EXPECT_EQ(c().lablet[2]->text(), "SOLAMER");
  toggle->trigger();
  EXPECT_FALSE(c().lablet[2]->isVisible());
  // Seat 3 is not in play: nothing to show.
  window->findChild<QAction*>(QStringLiteral("lettresordi3"))->trigger();
  EXPECT_FALSE(c().lablet[3]->isVisible());
}

TEST_F(MainWindowGame, TwoPassesEndAOneSeatGameWithTheGameOverWindow) {
  StartGame(0);
  ASSERT_EQ(game->state.PlayerCount, 1);
  EXPECT_EQ(c().btnpasser->text().toStdString(), game->Text("form1_btnpasser_caption"));
  std::string winner, caption;
  bool publishEnabled = true;
  script.onWindow = [&](QWidget* w) {
    if (w->objectName() != "frmgameover") return false;
    caption = w->windowTitle().toStdString();
    winner = w->findChild<QLabel*>(QStringLiteral("winner"))->text().toStdString();
    publishEnabled = w->findChild<QToolButton*>(QStringLiteral("publishbtn"))->isEnabled();
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("okbtn")), Qt::LeftButton);
    return true;
  };
  for (int i = 0; i < 4; ++i) QTest::mouseClick(c().btnpasser, Qt::LeftButton);
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_EQ(caption, game->Text("endgame"));
  // Alone, the player is told the final score, not congratulated on it.
  EXPECT_LT(game->state.Seats[1].Score, 0);
  EXPECT_EQ(winner, game->SeatName(1) + game->Text("soloscore") + std::to_string(game->state.Seats[1].Score) +
                        " points");
  EXPECT_FALSE(publishEnabled);
  EXPECT_EQ(MoveListLines().last().toStdString(), game->Text("endgame"));
}

TEST_F(MainWindowGame, InADemonstrationTheComputersPlayAlone) {
  computer.turns.assign(6, std::nullopt);  // both computers pass three times
  bool over = false;
  script.onWindow = [&](QWidget* w) {
    if (auto* dialog = qobject_cast<ui::NewGameDialog*>(w)) {
      dialog->findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentIndex(ui::NewGameDialog::kDemo);
      dialog->TickComputer(2, true);
      dialog->StoreAndAccept();
      return true;
    }
    if (w->objectName() != "frmgameover") return false;
    over = true;
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("okbtn")), Qt::LeftButton);
    return true;
  };
  window->NewGameCommand();
  EXPECT_TRUE(game->options.DemoMode);
  // Each turn waits for the window's timer: none is played yet, and the
  // Pass button offers to stop.
  EXPECT_EQ(computer.turns.size(), 6u);
  EXPECT_EQ(c().btnpasser->text().toStdString(), game->Text("demostop"));
  EXPECT_TRUE(RunEventsUntil([&] { return over; }));
  EXPECT_EQ(c().btnpasser->text().toStdString(), game->Text("form1_btnpasser_caption"));
  EXPECT_TRUE(computer.turns.empty());
  EXPECT_TRUE(script.messages.empty());  // nothing to confirm while watching
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(Tile(i)->isVisible());
  EXPECT_FALSE(c().seats[1].name->isVisible());
  EXPECT_FALSE(c().seats[1].score->isVisible());
  EXPECT_TRUE(c().seats[3].name->isVisible());
  EXPECT_EQ(MoveListLines().filter(QString::fromStdString(game->Text("passturn"))).size(), 6);
}

TEST_F(MainWindowGame, ADuplicateRoundShowsItsTableOverACoveredRack) {
  DealInOrder("MERSOLA" "TT");
  script.onWindow = [&](QWidget* w) {
    auto* dialog = qobject_cast<ui::NewGameDialog*>(w);
    if (!dialog) return false;
    dialog->findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentIndex(ui::NewGameDialog::kDuplicate);
    dialog->StoreAndAccept();
    return true;
  };
  window->NewGameCommand();
  script.onWindow = nullptr;
  ASSERT_TRUE(game->options.DuplicateMode);
  EXPECT_TRUE(c().maxscore->isVisible());

  DragToSquare(RackTileWith('M'), 7, 8);
  DragToSquare(RackTileWith('E'), 8, 8);
  DragToSquare(RackTileWith('R'), 9, 8);
  QTest::mouseClick(c().btnvalider, Qt::LeftButton);  // the computer found nothing: MER is kept
  auto* table = window->findChild<ui::RoundTableWindow*>(QStringLiteral("duplicatefrm"));
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(table->windowModality(), Qt::WindowModal);  // the main window takes no command meanwhile
  EXPECT_TRUE(c().rackCover->isVisible());
  EXPECT_EQ(c().rackCover->text().toStdString(), game->Text("enattente"));
  EXPECT_EQ(c().maxscore->text().toStdString(), game->Text("coupsjoues") + "1 Max: 0");  // the computer's best
  // Table on the right edge of the main window.
  EXPECT_EQ(table->frameGeometry().right(), window->frameGeometry().right());

  QTest::mouseClick(table->findChild<QToolButton*>(QStringLiteral("nextbtn")), Qt::LeftButton);
  EXPECT_FALSE(c().rackCover->isVisible());
  EXPECT_FALSE(game->round.TableOpen());
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(Tile(i)->isVisible(), !game->tiles[static_cast<std::size_t>(i)].EmptySlot) << i;
}

TEST_F(MainWindowGame, AFailedNewGameLeavesTheGameAndItsOptionsAsTheyWere) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  StartGame(1);
  ASSERT_TRUE(game->state.GameRunning);
  const int drawn = game->state.TilesDrawn;
  script.messages.clear();
  std::ofstream(root / "configs" / "english.cfg", std::ios::binary) << "not a rule set\r\n";
  script.onWindow = [](QWidget* w) {
    auto* dialog = qobject_cast<ui::NewGameDialog*>(w);
    if (!dialog) return false;
    dialog->findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentIndex(ui::NewGameDialog::kDuplicate);
    dialog->StoreAndAccept();
    return true;
  };
  window->NewGameCommand();
  script.onWindow = nullptr;
  ASSERT_EQ(script.messages.size(), 1u);  // why it failed
  EXPECT_NE(script.messages[0].find("english.cfg"), std::string::npos) << script.messages[0];
  EXPECT_FALSE(game->options.DuplicateMode);
  EXPECT_EQ(game->state.PlayerCount, 2);
  EXPECT_EQ(game->state.TilesDrawn, drawn);
  EXPECT_FALSE(c().maxscore->isVisible());
}

TEST_F(MainWindowGame, TheLedClockCountsDownAndTurnsRedInItsLastThirtySeconds) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  StartGame(1);
  game->options.ClockOn = true;
  game->options.ClockTimeMs = game->options.ClockRemainingMs = 32000;
  game->StartTurnClock();
  game->ClockTick();
  EXPECT_EQ(c().chrono->text(), "00:31");
  EXPECT_EQ(c().chrono->Lit(), QColor(Qt::green));
  game->ClockTick();
  EXPECT_EQ(c().chrono->text(), "00:30");
  EXPECT_EQ(c().chrono->Lit(), QColor(Qt::red));
  const QImage face = c().chrono->grab().toImage();
  int lit = 0;
  for (int x = 0; x < face.width(); ++x)
    for (int y = 0; y < face.height(); ++y) lit += face.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(lit, 20);  // the digits are drawn in the lit colour
}

TEST_F(MainWindowGame, CaptionsFollowTheLanguage) {
  EXPECT_EQ(c().btnvalider->text(), "Play");
  EXPECT_EQ(c().newgame->text(), "New Game");
  EXPECT_EQ(c().label1->text(), "Scores");
  EXPECT_EQ(window->HelpFile(), root / "help_en.html");
  game->settings.Language = 0;
  ui::MainWindow french(*game, looks);
  EXPECT_EQ(french.Controls().btnvalider->text(), "Jouer");
  EXPECT_EQ(french.Controls().newgame->text(), "Nouvelle Partie");
  EXPECT_EQ(french.Controls().rulesbtn->text(), QString::fromUtf8("Voir R\u00e8gles"));
  EXPECT_EQ(french.HelpFile(), root / "aide_fr.html");
  for (const char* page : {"aide_fr.html", "help_en.html"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MOBRIX_SOURCE_DIR) / "data" / "help" / page));
}

TEST_F(MainWindowGame, CommandsOfLaterPartsAreThereButDisabled) {
  EXPECT_TRUE(c().prefsbtn->isEnabled());
  // The aids' buttons are live once the window has its aids (aids_test.cpp).
  EXPECT_TRUE(c().commbtn->isEnabled());  // the site's pages (site_pages_test.cpp)
  for (QWidget* w : std::initializer_list<QWidget*>{c().hostbutton, c().connectbutton})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(c().quit->isEnabled());  // the saved game commands are checked with them
  EXPECT_EQ(window->size(), QSize(708, 524));
  EXPECT_EQ(c().plateau->geometry(), QRect(8, 48, 393, 393));
  EXPECT_EQ(Tile(1)->geometry(), QRect(30, 464, 25, 25));
}

}  // namespace
}  // namespace mobrix
