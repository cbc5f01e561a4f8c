// Two game windows in one process, one hosting and one joined over
// loopback: the chat, the start of the game, a move, and leaving.
#include <QPlainTextEdit>
#include <QToolButton>

#include "mobrix/ui/dialogs.h"
#include "mobrix/storage/game_files.h"
#include "mobrix/ui/identification_window.h"
#include "mobrix/ui/network_session.h"
#include "ui_fixture.h"

namespace mobrix::test {
namespace {

// Adds a guest Game and window, with their own random source, beside the fixture's host game and
// window, and gives each pair a NetworkSession. Both sides run in one process, so network traffic
// only moves while RunEventsUntil processes events.
class NetworkSessionTest : public WindowFixture {
 protected:
  // The guest copies the host's Config and uses the same root, in language 1. The sessions are
  // created last, because each takes a game and a window that must already exist.
  void SetUp() override {
    WindowFixture::SetUp();
    game->settings.PlayerName = "Ann";
    guest = std::make_unique<Game>(silent, guestRandom, time);
    guest->settings.Path = root;
    guest->settings.Language = 1;
    guest->settings.Config = game->settings.Config;
    guest->LoadLanguages();
    // The guest's own word list holds mer and rem, the words the tests lay.
    guest->validationDictionary = std::make_unique<TScrabbleDictionary>(
        BuildWordGraph({"mer", "mers", "rem", "rems", "em", "me", "re"}));
    guestWindow = std::make_unique<ui::MainWindow>(*guest, looks);
    guestWindow->Sounds().SetMuted(true);
    guestWindow->show();
    hostSession = std::make_unique<ui::NetworkSession>(*game, *window);
    guestSession = std::make_unique<ui::NetworkSession>(*guest, *guestWindow);
  }
  // Teardown runs in reverse order of building: the sessions go before the windows and games they
  // refer to, and the guest goes before the fixture's host side.
  void TearDown() override {
    guestSession.reset();
    hostSession.reset();
    guestWindow.reset();
    guest.reset();
    WindowFixture::TearDown();
  }

  // Ann hosts on a free port; Bob joins her on loopback.
  void HostAndJoin() {
    // The ASSERTs in this helper only return from the helper itself. A test that calls it goes on
    // even after a failure here.
    hostSession->StartHosting({QString(), 0, QStringLiteral("Ann"), QString()});
    ASSERT_NE(hostSession->Host(), nullptr);
    guestSession->Join({QStringLiteral("127.0.0.1"), hostSession->Host()->Port(), QStringLiteral("Bob"), QString()});
    // Waits until both sides see the link: the host counts one client, and the guest's chat has
    // switched to the Client role.
    ASSERT_TRUE(RunEventsUntil([&] {
      return hostSession->Host()->ClientCount() == 1 && guestWindow->Chat().Role() == ui::NetRole::Client;
    }));
  }

  // Finds the first rack slot from 1 to 7 that is visible, not on the board and holds the letter;
  // for 'M' that means Code 12. It presses that tile at (6,6), moves it and releases, so each call
  // lays one tile. If no slot matches, the test is marked failed.
  static void Drag(ui::MainWindow& w, Game& g, char letter, int x, int y) {
    for (int i = 1; i <= 7; ++i) {
      const RackTile& t = g.tiles[static_cast<std::size_t>(i)];
      if (!t.Visible || t.OnBoard() || t.Code != letter - 'A') continue;
      const QPoint grab(6, 6);
      ui::TZuScrabble* tile = w.Controls().tiles[static_cast<std::size_t>(i)];
      QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, grab);
      // The target square's corner, less the tile's position, plus the grab offset: the point in
      // the tile's own coordinates that brings the grab point over square (x,y).
      const QPointF local = QPointF(QPoint(SquareLeft(x), SquareTop(y)) - tile->pos() + grab);
      // The move event is built by hand so that it carries the held left button between the press
      // and the release.
      QMouseEvent move(QEvent::MouseMove, local, tile->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(tile, &move);
      QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, grab);
      return;
    }
    ADD_FAILURE() << "no " << letter << " on the rack";
  }

  ScriptedRandom guestRandom;
  std::unique_ptr<Game> guest;
  std::unique_ptr<ui::MainWindow> guestWindow;
  std::unique_ptr<ui::NetworkSession> hostSession;
  std::unique_ptr<ui::NetworkSession> guestSession;
};

TEST_F(NetworkSessionTest, HostAndGuestChatPlayAMoveAndPart) {
  // The adjacent literals join into a single string of 23 letters, given to the scripted deal.
  DealInOrder("MEREMER" "MEREMER" "MERMERMER");
  EXPECT_TRUE(c().hostbutton->isEnabled());
  HostAndJoin();
  // Once hosting, the host button's caption is the disconnect text.
  EXPECT_EQ(c().hostbutton->text().toStdString(), game->Text("deconnecter"));
  EXPECT_FALSE(guestWindow->Controls().newgame->isEnabled());  // the host starts the games

  // Each sees the other's line.
  window->Chat().Submit(QStringLiteral("hello Bob"));
  guestWindow->Chat().Submit(QStringLiteral("hello Ann"));
  ASSERT_TRUE(RunEventsUntil([&] {
    const QString host = window->Chat().History(), joined = guestWindow->Chat().History();
    return host.contains(QStringLiteral("Bob> hello Ann")) && joined.contains(QStringLiteral("Ann> hello Bob"));
  })) << window->Chat().History().toStdString() << "\n--\n" << guestWindow->Chat().History().toStdString();
  // The host's own line is shown once.
  EXPECT_EQ(window->Chat().History().count(QStringLiteral("Ann> hello Bob")), 1);

  // New Game while hosting opens the hosted dialog and deals to Bob.
  script.onWindow = [](QWidget* w) {
    // Any other window returns false, so ModalScript keeps polling it; returning true marks the
    // dialog as handled.
    auto* dialog = qobject_cast<ui::NewGameDialog*>(w);
    if (!dialog) return false;
    EXPECT_TRUE(dialog->Hosted());
    QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("okbtn")), Qt::LeftButton);
    return true;
  };
  // The command waits in the dialog's event loop, where the script's timer clicks okbtn. The game
  // is therefore running when the command returns, and the callback is cleared so that later
  // windows are not taken for this dialog.
  window->NewGameCommand();
  script.onWindow = nullptr;
  ASSERT_TRUE(game->state.GameRunning);
  ASSERT_TRUE(RunEventsUntil([&] { return guest->state.GameRunning && guest->options.OnlineGame; }, 20000))
      << guestWindow->Chat().History().toStdString();
  // The host sits in seat 1 and the guest in seat 2, so the two games must agree on whose turn it
  // is.
  EXPECT_EQ(guest->state.LocalSeat, 2);
  EXPECT_EQ(guest->state.CurrentSeat, game->state.CurrentSeat);

  // Whoever has the turn lays MER; the other board shows it.
  const bool hostPlays = game->state.CurrentSeat == 1;
  // Seat 1 is the host, so the side that has the turn does the dragging and the other side
  // watches.
  ui::MainWindow& mover = hostPlays ? *window : *guestWindow;
  Game& moverGame = hostPlays ? *game : *guest;
  Game& watcher = hostPlays ? *guest : *game;
  Drag(mover, moverGame, 'M', 7, 8);
  Drag(mover, moverGame, 'E', 8, 8);
  Drag(mover, moverGame, 'R', 9, 8);
  // All three tiles must be on the board before Play is clicked.
  ASSERT_EQ(moverGame.state.TilesLaid, 3);
  QTest::mouseClick(mover.Controls().btnvalider, Qt::LeftButton);
  // (9,8) is the last square dragged to, and MovesPlayed counts the validated move. On a timeout
  // the recorded message boxes are printed.
  ASSERT_TRUE(RunEventsUntil([&] { return watcher.board.At(9, 8).Occupied && watcher.state.MovesPlayed == 1; }, 5000))
      << testing::PrintToString(script.messages);
  EXPECT_EQ(watcher.board.At(7, 8).Shown, 'm');
  EXPECT_EQ(watcher.board.At(8, 8).Shown, 'e');
  EXPECT_EQ(watcher.state.CurrentSeat, moverGame.state.CurrentSeat);
  // The mover's seat shows the same score on both sides.
  EXPECT_EQ(watcher.state.Seats[hostPlays ? 1 : 2].Score, moverGame.state.Seats[hostPlays ? 1 : 2].Score);

  // Bob leaves: both chats say so, and his New Game is back.
  guestSession->Leave();
  // The guest is disconnected, and the host's chat shows "Bob" followed by the disconnected text.
  ASSERT_TRUE(RunEventsUntil([&] {
    return !guestWindow->Network().Connected() &&
           window->Chat().History().contains(QString::fromStdString("Bob" + game->Text("disconnected")));
  }));
  // After leaving, the guest's chat and buttons are back to a local game.
  EXPECT_TRUE(guestWindow->Chat().History().contains(QString::fromStdString(guest->Text("clientdisconnect"))));
  EXPECT_TRUE(guestWindow->Controls().newgame->isEnabled());
  EXPECT_TRUE(guestWindow->Controls().hostbutton->isEnabled());
  EXPECT_EQ(guestWindow->Chat().Role(), ui::NetRole::Local);
}

// A duplicate round from both windows: each Play sends an entry, and the
// host's round table button launches the next round on the guest's too.
TEST_F(NetworkSessionTest, ADuplicateRoundIsPlayedFromBothWindows) {
  DealInOrder("MEREMER" "MEREMER" "MERMERMER");
  HostAndJoin();
  // Set on the host before the new game; the guest is then expected to take duplicate mode from
  // the host.
  game->options.DuplicateMode = true;
  // The callback also answers the round table window by clicking nextbtn. It stays set until the
  // end of the test so that the table opened after both plays is answered.
  script.onWindow = [](QWidget* w) {
    if (auto* dialog = qobject_cast<ui::NewGameDialog*>(w)) {
      QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("okbtn")), Qt::LeftButton);
      return true;
    }
    if (auto* table = qobject_cast<ui::RoundTableWindow*>(w)) {
      QTest::mouseClick(table->findChild<QToolButton*>(QStringLiteral("nextbtn")), Qt::LeftButton);
      return true;
    }
    return false;
  };
  window->NewGameCommand();
  ASSERT_TRUE(game->options.DuplicateMode);
  ASSERT_TRUE(RunEventsUntil([&] { return guest->state.GameRunning && guest->options.DuplicateMode; }, 20000));

  // Bob lays MER, Ann REM on the same squares: the later seat's word is
  // laid on both boards, and each keeps its points.
  Drag(*guestWindow, *guest, 'M', 7, 8);
  Drag(*guestWindow, *guest, 'E', 8, 8);
  Drag(*guestWindow, *guest, 'R', 9, 8);
  QTest::mouseClick(guestWindow->Controls().btnvalider, Qt::LeftButton);
  // Waits until the host has received the guest's play as seat 2's mark.
  ASSERT_TRUE(RunEventsUntil([&] { return game->state.Seats[2].PlayedMark; }, 5000));
  EXPECT_TRUE(guest->state.Seats[2].PlayedMark);
  // Ann drags R, E, M onto the same three squares, in the reverse order of Bob's letters.
  Drag(*window, *game, 'R', 7, 8);
  Drag(*window, *game, 'E', 8, 8);
  Drag(*window, *game, 'M', 9, 8);
  QTest::mouseClick(c().btnvalider, Qt::LeftButton);
  // Passes once the host has counted the move, the guest's last square is fixed, and neither
  // side's round table is waiting.
  ASSERT_TRUE(RunEventsUntil([&] {
    return game->state.MovesPlayed == 1 && guest->board.At(9, 8).Fixed && !guest->RoundTableWaits() &&
           !game->RoundTableWaits();
  }, 20000)) << testing::PrintToString(script.messages);
  // Both boards end with MER, the word of seat 2, and on each board seats 1 and 2 have equal
  // scores above zero.
  for (Game* g : {game.get(), guest.get()}) {
    EXPECT_EQ(g->board.At(7, 8).Shown, 'm');
    EXPECT_EQ(g->board.At(9, 8).Shown, 'r');
    EXPECT_GT(g->state.Seats[2].Score, 0);
    EXPECT_EQ(g->state.Seats[2].Score, g->state.Seats[1].Score);
    EXPECT_FALSE(g->state.Seats[2].PlayedMark) << "the next round is open";
  }
  EXPECT_EQ(guest->state.Seats[1].Score, game->state.Seats[1].Score);
  // The cover over the guest's rack is hidden once the next round is open.
  EXPECT_FALSE(guestWindow->Controls().rackCover->isVisible());
  script.onWindow = nullptr;
}

TEST_F(NetworkSessionTest, AWrongPasswordIsToldAndLeavesTheGuestFree) {
  // The host asks for "secret" and the guest offers "guess".
  hostSession->StartHosting({QString(), 0, QStringLiteral("Ann"), QStringLiteral("secret")});
  ASSERT_NE(hostSession->Host(), nullptr);
  guestSession->Join({QStringLiteral("127.0.0.1"), hostSession->Host()->Port(), QStringLiteral("Bob"),
                      QStringLiteral("guess")});
  // The refusal ends the guest's connection. The badpassword text arrives as a message box,
  // answered and recorded by the script.
  ASSERT_TRUE(RunEventsUntil([&] { return !guestWindow->Network().Connected(); }));
  EXPECT_NE(std::find(script.messages.begin(), script.messages.end(), guest->Text("badpassword")),
            script.messages.end());
  EXPECT_EQ(hostSession->Host()->ClientCount(), 0);
  EXPECT_TRUE(guestWindow->Controls().newgame->isEnabled());
}

// The guest's window while joined: its Connect button offers to leave, and
// on its first turn (the last to join plays first) Play and Cancel are live.
TEST_F(NetworkSessionTest, TheGuestCanPlayItsFirstTurn) {
  HostAndJoin();
  const ui::MainControls& guestControls = guestWindow->Controls();
  // The second check stops the first from passing when both texts are empty.
  EXPECT_EQ(guestControls.connectbutton->text().toStdString(), guest->Text("deconnecter"));
  EXPECT_FALSE(guestControls.connectbutton->text().isEmpty());
  EXPECT_FALSE(guestControls.btnvalider->isEnabled());  // no game yet
  script.onWindow = [](QWidget* w) {
    auto* dialog = qobject_cast<ui::NewGameDialog*>(w);
    if (!dialog) return false;
    QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("okbtn")), Qt::LeftButton);
    return true;
  };
  window->NewGameCommand();
  script.onWindow = nullptr;
  // The guest, seat 2, gets the first turn of the new game.
  ASSERT_TRUE(RunEventsUntil([&] { return guest->state.GameRunning && guest->state.CurrentSeat == 2; }));
  EXPECT_TRUE(guestControls.btnvalider->isEnabled());
  EXPECT_TRUE(guestControls.btnannuler->isEnabled());
  EXPECT_TRUE(guestControls.btnpasser->isEnabled());
}

}  // namespace
}  // namespace mobrix::test

namespace mobrix::test {
namespace {

// The host takes up a saved network game with the game menu's Load; the
// guest names his seat in the identification window and gets its rack.
TEST_F(NetworkSessionTest, AHostedLoadResumesANetworkGameAndTheGuestNamesHisSeat) {
  DealInOrder("MEREMER" "MEREMER" "MERMERMER");
  HostAndJoin();
  // The game is started without the New Game dialog, so that there is a running network game to
  // save.
  ASSERT_TRUE(hostSession->StartHostedGame());
  ASSERT_TRUE(RunEventsUntil([&] { return guest->state.GameRunning && guest->options.OnlineGame; }, 20000));
  const std::filesystem::path file = root / "network.svd";
  ASSERT_TRUE(SaveGame(*game, file));
  // Bob's rack is taken from the host's state before the load, to compare with what the guest
  // receives afterwards.
  const std::string bobsRack = game->state.RackText[2];

  // Returns the saved file in place of a file dialog, whatever arguments are passed.
  window->SavedGames().choosePath = [&](bool, const QString&, const QString&) {
    return QString::fromStdString(file.string());
  };
  int asked = 0;
  script.onWindow = [&](QWidget* w) {
    auto* identify = qobject_cast<ui::IdentificationWindow*>(w);
    if (!identify) return false;
    ++asked;
    // The no-op inform keeps choosing a seat from posting any message.
    identify->inform = [](const QString&) {};
    identify->Choose(2);
    return true;
  };
  c().load->trigger();
  // Passes once exactly one identification window has been answered, the guest holds seat 2, and
  // its first rack slot is filled.
  ASSERT_TRUE(RunEventsUntil([&] { return asked == 1 && guest->state.LocalSeat == 2 && guest->tiles[1].Visible; }, 20000))
      << testing::PrintToString(script.messages);
  script.onWindow = nullptr;
  std::string rack;
  // Rack order can differ between the two sides, so both letter strings are sorted before they are
  // compared.
  for (int i = 1; i <= 7; ++i)
    if (!guest->tiles[i].EmptySlot) rack += kRackAlphabet[guest->tiles[i].Code];
  std::string want = bobsRack;
  std::sort(rack.begin(), rack.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(rack, want);
  EXPECT_EQ(guestWindow->Controls().editnom->text(), QStringLiteral("Bob"));
  EXPECT_EQ(guest->board, game->board);
}

}  // namespace
}  // namespace mobrix::test
