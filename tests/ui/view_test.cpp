// The window as a player sees it: its zoom, the names of the squares, the
// frame of the last word, the look of what cannot be used, the help page
// and a demonstration that can be stopped.
#include <QComboBox>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <cmath>
#include <fstream>

#include "mobrix/storage/settings_store.h"
#include "ui_fixture.h"

namespace mobrix {
namespace {

using test::Across;

// ZoomArgument reads the number after --zoom, allowing a trailing %, and gives 0 when the number
// is missing or unreadable. ValidZoom then clamps it: 40 rises to 100, 900 falls to 300, and 0
// becomes 100 offscreen.
TEST(Zoom, ArgumentsAndLimits) {
  struct Case {
    QStringList args;
    int argument;  // what --zoom gives
    int valid;     // brought within the limits (0: the screen's, 100 offscreen)
  };
  const Case cases[] = {
      {{"mobrix", "--zoom", "200"}, 200, 200}, {{"mobrix", "--zoom", "150%"}, 150, 150},
      {{"mobrix", "--zoom", "40"}, 40, 100},   {{"mobrix", "--zoom", "900"}, 900, 300},
      {{"mobrix", "--zoom", "big"}, 0, 100},   {{"mobrix", "--zoom"}, 0, 100},
      {{"mobrix", "--no-splash"}, 0, 100},
  };
  // Each case is checked through both functions, with the arguments printed on failure.
  for (const Case& c : cases) {
    EXPECT_EQ(ui::ZoomArgument(c.args), c.argument) << c.args.join(' ').toStdString();
    EXPECT_EQ(ui::ValidZoom(ui::ZoomArgument(c.args), QGuiApplication::primaryScreen()), c.valid)
        << c.args.join(' ').toStdString();
  }
}

class WindowView : public test::WindowFixture {
 protected:
  // The frame pixel of the tile stamped on square (x, y).
  QColor FramePixel(int x, int y) const { return BoardPixel(ui::TilePictureLeft(x) + 1, ui::TilePictureTop(y) + 12); }
  // Hides any earlier tip so a stale one cannot be read. It then sends a tooltip event 11 pixels
  // into the square and returns the text only if the board accepted the event and a tip is
  // showing.
  QString TipAt(int column, int row) {
    QToolTip::hideText();
    const QPoint at(ui::SquarePictureLeft(column) + 11, ui::SquarePictureTop(row) + 11);
    QHelpEvent help(QEvent::ToolTip, at, c().plateau->mapToGlobal(at));
    QApplication::sendEvent(c().plateau, &help);
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  // The first square of a kind on the board.
  std::pair<int, int> SquareOf(int kind) const {
    // Scans row by row, so the first square found is the topmost, then the leftmost.
    for (int y = 1; y <= 15; ++y)
      for (int x = 1; x <= 15; ++x)
        if (game->board.At(x, y).Kind == kind) return {x, y};
    // Returns (1, 1) so the test can continue after recording the failure.
    ADD_FAILURE() << "no square of kind " << kind;
    return {1, 1};
  }
};

// At 200% the window and each control's on-window rectangle double: 708x524 becomes 1416x1048, and
// tile 1 goes from (30, 464) 25x25 to (60, 928) 50x50. geometry() keeps the unzoomed values.
TEST_F(WindowView, AtTwoHundredPercentTheWindowAndItsTilesAreTwiceAsLarge) {
  window->SetZoom(200);
  EXPECT_EQ(window->Zoom(), 200);
  EXPECT_EQ(window->ShownZoom(), 200);
  EXPECT_EQ(window->size(), QSize(1416, 1048));
  EXPECT_EQ(window->OnWindow(Tile(1)), QRect(60, 928, 50, 50));
  // The board, 393 pixels square at 100%, becomes 786.
  EXPECT_EQ(window->OnWindow(c().plateau), QRect(16, 96, 786, 786));
  // The controls keep their designed places.
  EXPECT_EQ(Tile(1)->geometry(), QRect(30, 464, 25, 25));
  // Going back to 100 restores the unzoomed size exactly.
  window->SetZoom(100);
  EXPECT_EQ(window->size(), QSize(708, 524));
  EXPECT_EQ(window->OnWindow(Tile(1)), QRect(30, 464, 25, 25));
}

// Tooltips are drawn outside the zoomed view, with a font of their own that
// follows the zoom: it is the zoom times the unzoomed size, however many
// steps led there.
TEST_F(WindowView, TheTooltipFontFollowsTheZoomWithoutCompounding) {
  // The base size is read at 100%. Passing through four zooms must land on twice that size. If
  // each step scaled the previous size, it would end at 1.25 × 1.5 × 1.75 × 2 = 6.5625 times.
  window->SetZoom(100);
  const qreal base = QToolTip::font().pointSizeF();
  ASSERT_GT(base, 0);
  for (int zoom : {125, 150, 175, 200}) window->SetZoom(zoom);
  EXPECT_NEAR(QToolTip::font().pointSizeF(), 2 * base, 0.01);
  window->SetZoom(100);
  EXPECT_NEAR(QToolTip::font().pointSizeF(), base, 0.01);
}

// The 150 entry sets settings.Zoom, resizes the window to 1062x786 (708x524 × 1.5) and is checked.
// Zoom in and out move by 25, so one in and two out from 150 give 125.
TEST_F(WindowView, TheViewMenuSetsTheZoomAndKeepsIt) {
  QAction* step = nullptr;
  for (QAction* a : window->View()->ZoomMenu()->actions())
    if (a->data().toInt() == 150) step = a;
  ASSERT_NE(step, nullptr);
  step->trigger();
  EXPECT_EQ(game->settings.Zoom, 150);
  EXPECT_EQ(window->size(), QSize(1062, 786));
  EXPECT_TRUE(step->isChecked());
  window->View()->ZoomInAction()->trigger();
  EXPECT_EQ(game->settings.Zoom, 175);
  window->View()->ZoomOutAction()->trigger();
  window->View()->ZoomOutAction()->trigger();
  EXPECT_EQ(game->settings.Zoom, 125);
}

// Maximised, the shown zoom is the largest that fits the central widget both ways, rounded to a
// percent. For example, 1416x900 gives min(2.0, 1.7176) = 1.7176, which shows as 172.
TEST_F(WindowView, MaximisedTheWindowShowsTheLargestZoomThatFits) {
  window->showMaximized();
  // The window reaches its new state through events, so events run until it both reports maximised
  // and has grown.
  ASSERT_TRUE(RunEventsUntil([&] { return window->isMaximized() && window->width() > 708; }));
  const QSize area = window->centralWidget()->size();
  const double fit = std::min(area.width() / 708.0, area.height() / 524.0);
  EXPECT_EQ(window->ShownZoom(), std::lround(fit * 100));
  EXPECT_EQ(window->OnWindow(c().plateau).width(), std::lround(393 * fit));
  EXPECT_EQ(window->Zoom(), 100);  // the zoom set stays for the normal window
}

// After one move by each side, the board shown at 200% must match, pixel for pixel, a board
// composed at scale 2.0.
TEST_F(WindowView, EnlargedTheBoardIsDrawnAtItsSizeNotStretched) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  computer.turns = {Across("s", 10, 8)};
  StartGame(1);
  // The person lays M, E and R on row 8 in columns 7 to 9. The validate click then also runs the
  // scripted computer turn.
  DragToSquare(RackTileWith('M'), 7, 8);
  DragToSquare(RackTileWith('E'), 8, 8);
  DragToSquare(RackTileWith('R'), 9, 8);
  QTest::mouseClick(c().btnvalider, Qt::LeftButton);
  window->SetZoom(200);
  // Both pictures are converted to RGB32 so that only colours are compared, not pixel formats.
  const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage sharp = ui::ComposeBoard(game->board, game->rules, window->Pics(), Tile(8)->Face(), window->TileLook(),
                                        looks.ThreeDLetter, game->state.LastMoveSquares, 2.0)
                           .convertToFormat(QImage::Format_RGB32);
  const QRect board = window->OnWindow(c().plateau);
  ASSERT_EQ(board.size(), sharp.size());
  // Counts every differing pixel, so a failure reports how many differ.
  int differing = 0;
  for (int y = 0; y < sharp.height(); ++y)
    for (int x = 0; x < sharp.width(); ++x) differing += shown.pixel(board.x() + x, board.y() + y) != sharp.pixel(x, y);
  EXPECT_EQ(differing, 0);
  // The letters of the stamped tiles have edges a stretched picture would blur.
  const QImage stretched = ui::ComposeBoard(game->board, game->rules, window->Pics(), Tile(8)->Face(),
                                            window->TileLook(), looks.ThreeDLetter, game->state.LastMoveSquares)
                               .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
  // The 1.0 picture scaled up smoothly differs, so matching the 2.0 composition shows the board is
  // drawn at its size.
  EXPECT_NE(stretched, sharp);
}

// Each premium kind names itself in English, and a plain square has no tip. After
// settings.Language becomes 0 the red square's tip is in French, and a square holding a tile has
// none.
TEST_F(WindowView, PremiumSquaresNameThemselvesInBothLanguages) {
  ASSERT_TRUE(game->LoadRuleSet());
  // Refreshes the board view after the rule set is loaded, before any tip is asked for.
  window->Changed(kViewBoard);
  const std::pair<int, const char*> english[] = {
      {LightBlue, "Double letter"}, {DarkBlue, "Triple letter"}, {Pink, "Double word"}, {Red, "Triple word"}};
  for (const auto& [kind, name] : english) {
    auto [x, y] = SquareOf(kind);
    EXPECT_EQ(TipAt(x, y).toStdString(), name) << "kind " << kind;
  }
  ASSERT_EQ(game->board.At(2, 1).Kind, Plain);
  EXPECT_TRUE(TipAt(2, 1).isEmpty());
  // No reload follows the language switch, so the tip text is looked up when the tip is shown.
  game->settings.Language = 0;
  auto [x, y] = SquareOf(Red);
  EXPECT_EQ(TipAt(x, y), QString::fromUtf8("Mot compte triple"));
  // A square with a tile on it is the tile's.
  game->board.At(x, y).Occupied = 1;
  game->board.At(x, y).Shown = 'a';
  EXPECT_TRUE(TipAt(x, y).isEmpty());
}

// With scores kept in the list only, the move shows one message. The computer's word is framed and
// the person's earlier word is not. Turning Mark off removes the frame.
TEST_F(WindowView, TheLastWordStaysFramedAndTheScoreBoxCanBeLeftOut) {
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  computer.turns = {Across("s", 10, 8)};
  window->View()->ScoresInListAction()->trigger();
  EXPECT_TRUE(game->settings.ScoresInListOnly);
  StartGame(1);
  DragToSquare(RackTileWith('M'), 7, 8);
  DragToSquare(RackTileWith('E'), 8, 8);
  DragToSquare(RackTileWith('R'), 9, 8);
  QTest::mouseClick(c().btnvalider, Qt::LeftButton);
  // Two moves: the person's MER and the computer's reply.
  ASSERT_EQ(game->state.MovesPlayed, 2);
  EXPECT_EQ(script.messages.size(), 1u);  // the draw only: no "scores N points"
  // The computer's S is the last word; the person's MER is not framed any more.
  EXPECT_EQ(FramePixel(10, 8), ui::LastMoveFrameColour());
  for (int x : {7, 8, 9}) EXPECT_NE(FramePixel(x, 8), ui::LastMoveFrameColour()) << x;
  window->View()->MarkAction()->trigger();
  EXPECT_FALSE(game->settings.MarkLastMove);
  EXPECT_NE(FramePixel(10, 8), ui::LastMoveFrameColour());
}

// Each choice of the view menu is kept at the moment it is made, with the
// value it sets (a zoom after the window has taken it).
TEST_F(WindowView, TheViewMenusChoicesAreKeptAtOnce) {
  // settingsChanged writes the settings to a temporary ini file. Reading it back after each action
  // shows the value was stored at once, and five choices give exactly five writes.
  QTemporaryDir dir;
  SettingsStore store(dir.filePath(QStringLiteral("Mobrix.ini")));
  int writes = 0;
  window->View()->settingsChanged = [&] {
    ++writes;
    store.Write(game->settings);
  };
  // Reads into a fresh Settings, so only what the store holds shows.
  auto kept = [&] {
    Settings s;
    store.Read(s);
    return s;
  };
  // Zoom entries carry their percentage in data(), which is how the 150 entry is found.
  for (QAction* a : window->View()->ZoomMenu()->actions())
    if (a->data().toInt() == 150) a->trigger();
  EXPECT_EQ(kept().Zoom, 150);
  window->View()->ZoomInAction()->trigger();
  EXPECT_EQ(kept().Zoom, 175);
  window->View()->MarkAction()->trigger();
  EXPECT_FALSE(kept().MarkLastMove);
  window->View()->ScoresInListAction()->trigger();
  EXPECT_TRUE(kept().ScoresInListOnly);
  for (QAction* a : window->View()->PauseMenu()->actions())
    if (a->data().toInt() == 0) a->trigger();
  EXPECT_EQ(kept().DemoPauseMs, 0);
  EXPECT_EQ(writes, 5);
}

// A disabled button's face is at most a quarter as saturated as the enabled face. None of its
// pixels keep the caption colour, while the enabled button shows more than ten caption pixels.
TEST_F(WindowView, ADisabledButtonLooksDisabled) {
  ui::SpeedButton on(QStringLiteral("on"), QStringLiteral("Pass"));
  ui::SpeedButton off(QStringLiteral("off"), QStringLiteral("Pass"));
  for (ui::SpeedButton* b : {&on, &off}) b->resize(73, 25);
  off.setEnabled(false);
  const QImage lit = on.grab().toImage(), greyed = off.grab().toImage();
  const QColor face = lit.pixelColor(3, 3);
  EXPECT_EQ(face, on.Face());
  // Multiplying the greyed saturation by 4 states the quarter bound without dividing.
  EXPECT_LE(greyed.pixelColor(3, 3).hslSaturation() * 4, face.hslSaturation());
  int captionPixels = 0, brightCaption = 0;
  for (int y = 0; y < greyed.height(); ++y)
    for (int x = 0; x < greyed.width(); ++x) {
      captionPixels += lit.pixelColor(x, y) == on.FontColour();
      brightCaption += greyed.pixelColor(x, y) == on.FontColour();
    }
  EXPECT_GT(captionPixels, 10);
  EXPECT_EQ(brightCaption, 0);
}

// Each unavailable widget is disabled and carries the notavailable tip. Working commands and
// buttons carry some other tip.
TEST_F(WindowView, CommandsNotBuiltSaySoInTheirTooltip) {
  const QString tip = QString::fromStdString(game->Text("notavailable"));
  EXPECT_EQ(tip, "Not available in this version");
  for (QWidget* w : c().unavailable) {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(w->toolTip(), tip) << w->objectName().toStdString();
  }
  // The Internet menu's tournaments entry has no command yet.
  auto* tourney = c().internetMenu->findChild<QAction*>(QStringLiteral("mnutourney"));
  ASSERT_NE(tourney, nullptr);
  EXPECT_FALSE(tourney->isEnabled());
  EXPECT_EQ(tourney->toolTip(), tip);
  // QMenu hides action tooltips unless toolTipsVisible is on, so the tip would not be seen
  // otherwise.
  EXPECT_TRUE(c().internetMenu->toolTipsVisible());
  // The saved-game commands are built: enabled, and not marked.
  for (QAction* a : {c().load, c().save, c().saveHtml, c().saveHtmlLight}) {
    EXPECT_TRUE(a->isEnabled());
    EXPECT_NE(a->toolTip(), tip);
  }
  EXPECT_TRUE(c().gameMenu->toolTipsVisible());
  // What works is not marked.
  for (QWidget* w : std::initializer_list<QWidget*>{c().newgame, c().rulesbtn, c().helpbtn, c().btnpasser})
    EXPECT_NE(w->toolTip(), tip) << w->objectName().toStdString();
}

// The host and connect buttons, the chat line and the BEEP action stay disabled, with the
// notavailable tip, until SetNetworkAvailable(true). BEEP then sends one line through the chat
// panel, and switching availability off again disables them all.
TEST_F(WindowView, NetworkControlsWaitUntilTheNetworkIsWired) {
  const QString tip = QString::fromStdString(game->Text("notavailable"));
  auto* beep = window->findChild<QAction*>(QStringLiteral("BEEP"));
  ASSERT_NE(beep, nullptr);
  const std::vector<QWidget*> expected = {c().hostbutton, c().connectbutton, c().txttosend};
  EXPECT_EQ(c().network, expected);
  QStringList sent;
  QObject::connect(&window->Chat(), &ui::ChatPanel::sendLine, [&](const QString& line) { sent.push_back(line); });
  window->Chat().SetRole(ui::NetRole::Host);
  auto expectAvailable = [&](bool on) {
    for (QWidget* w : c().network) {
      EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
      EXPECT_EQ(w->toolTip(), on ? QString() : tip) << w->objectName().toStdString();
    }
    EXPECT_EQ(beep->isEnabled(), on);
  };
  expectAvailable(false);
  beep->trigger();  // disabled: nothing happens
  EXPECT_TRUE(sent.isEmpty());
  window->SetNetworkAvailable(true);
  expectAvailable(true);
  beep->trigger();
  EXPECT_EQ(sent, QStringList{"\\Z"});
  window->SetNetworkAvailable(false);
  expectAvailable(false);
}

// Host and Connect each open a ConnectDialog that the script fills in and confirms with Return.
// The request carries the address, the port given to SetPorts, the name from editnom and the
// password in lower case.
TEST_F(WindowView, HostAndConnectOpenTheirDialogAndSayWhatWasAsked) {
  auto T = [this](const char* id) { return QString::fromStdString(game->Text(id)); };
  window->SetNetworkAvailable(true);
  ui::NetworkCommands& net = window->Network();
  net.SetPorts(8100, 8200);
  std::vector<ui::ConnectEntry> hosts, joins;
  int stops = 0, leaves = 0;
  QObject::connect(&net, &ui::NetworkCommands::hostRequested, [&](const ui::ConnectEntry& e) { hosts.push_back(e); });
  QObject::connect(&net, &ui::NetworkCommands::joinRequested, [&](const ui::ConnectEntry& e) { joins.push_back(e); });
  QObject::connect(&net, &ui::NetworkCommands::stopHostingRequested, [&] { ++stops; });
  QObject::connect(&net, &ui::NetworkCommands::disconnectRequested, [&] { ++leaves; });
  c().editnom->setText(QStringLiteral("ann"));
  QStringList titles;
  script.onWindow = [&](QWidget* w) {
    auto* d = qobject_cast<ui::ConnectDialog*>(w);
    if (!d) return false;
    titles.push_back(d->windowTitle());
    if (d->Mode() == ui::ConnectMode::Join)
      QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("editIP")), QStringLiteral("127.0.0.1"));
    QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("editpassword")), QStringLiteral("Tea"));
    QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("editpassword")), Qt::Key_Return);
    return true;
  };
  QTest::mouseClick(c().hostbutton, Qt::LeftButton);
  ASSERT_EQ(hosts.size(), 1u);
  // The host entry has no address, port 8100, and the typed "Tea" arrives as "tea".
  EXPECT_EQ(hosts[0], (ui::ConnectEntry{QString(), 8100, QStringLiteral("ann"), QStringLiteral("tea")}));
  net.SetHosting(true);
  EXPECT_EQ(c().hostbutton->text(), T("deconnecter"));
  EXPECT_FALSE(c().connectbutton->isEnabled());
  // While hosting, a click first asks a question: the first answer declines and the second
  // confirms, so two clicks give one stop request.
  script.answers = {false, true};
  QTest::mouseClick(c().hostbutton, Qt::LeftButton);
  QTest::mouseClick(c().hostbutton, Qt::LeftButton);
  EXPECT_EQ(stops, 1);
  net.SetHosting(false);
  EXPECT_EQ(c().hostbutton->text(), T("form1_hostbutton_caption"));

  QTest::mouseClick(c().connectbutton, Qt::LeftButton);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0], (ui::ConnectEntry{QStringLiteral("127.0.0.1"), 8200, QStringLiteral("ann"),
                                        QStringLiteral("tea")}));
  // Once connected, Host and New game are disabled, and Connect asks to disconnect instead.
  net.SetConnected(true);
  EXPECT_FALSE(c().hostbutton->isEnabled());
  EXPECT_FALSE(c().newgame->isEnabled());
  QTest::mouseClick(c().connectbutton, Qt::LeftButton);
  EXPECT_EQ(leaves, 1);
  // Each dialog is titled with the caption of the button that opened it.
  EXPECT_EQ(titles, QStringList({T("form1_hostbutton_caption"), T("form1_connectbutton_caption")}));
  EXPECT_EQ(script.messages, std::vector<std::string>({game->Text("disc_server"), game->Text("disc_server"),
                                                       game->Text("disc_client")}));
}

// For a browser that does not exist and one that exits with failure, help opens in the game's own
// HelpWindow showing the copied English page, and no message appears.
TEST_F(WindowView, WithoutABrowserHelpOpensInTheGamesOwnWindow) {
  std::filesystem::copy(std::filesystem::path(MOBRIX_SOURCE_DIR) / "data" / "help" / "help_en.html",
                        root / "help_en.html");
  for (const char* command : {"/nonexistent/browser", "false"}) {
    window->Help().SetBrowserCommand(QString::fromLatin1(command));
    QTest::mouseClick(c().helpbtn, Qt::LeftButton);
    ui::HelpWindow* help = nullptr;
    ASSERT_TRUE(RunEventsUntil([&] {
      help = window->findChild<ui::HelpWindow*>();
      return help && help->isVisible();
    }, 100000)) << command;
    EXPECT_FALSE(help->Browser()->toPlainText().isEmpty());
    EXPECT_EQ(help->windowTitle(), c().helpbtn->text());
    // Deleting the window makes the next pass find a new one rather than the one left from this
    // pass.
    delete help;
  }
  EXPECT_TRUE(script.messages.empty());
}

// A demonstration with computer seat 2 and six scripted passes. Stop ends it before any turn is
// played and puts Pass back on the button.
TEST_F(WindowView, TheStopButtonEndsADemonstration) {
  computer.turns.assign(6, std::nullopt);
  script.onWindow = [&](QWidget* w) {
    auto* dialog = qobject_cast<ui::NewGameDialog*>(w);
    if (!dialog) return false;
    dialog->findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentIndex(ui::NewGameDialog::kDemo);
    dialog->TickComputer(2, true);
    dialog->StoreAndAccept();
    return true;
  };
  window->NewGameCommand();
  ASSERT_EQ(c().btnpasser->text().toStdString(), game->Text("demostop"));
  EXPECT_FALSE(c().btnvalider->isEnabled());
  EXPECT_FALSE(c().btnannuler->isEnabled());
  QTest::mouseClick(c().btnpasser, Qt::LeftButton);
  // Runs 50 passes with no condition, giving the demonstration's timers the chance to play a turn
  // if it were still running.
  RunEventsUntil([] { return false; }, 50);
  // None of the six scripted turns were taken.
  EXPECT_EQ(computer.turns.size(), 6u);
  EXPECT_FALSE(game->state.GameRunning);
  EXPECT_EQ(MoveListLines().last().toStdString(), game->Text("demostopped"));
  EXPECT_EQ(c().btnpasser->text().toStdString(), game->Text("form1_btnpasser_caption"));
}

}  // namespace
}  // namespace mobrix
