// A lobby popup served by mobrix-scored, shown in Qt WebEngine: its marker
// makes the lobby ask the game to host.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "fake_view.h"
#include "mobrix/ui/lobby_link.h"
#include "mobrix/ui/main_window.h"
#include "service_process.h"

namespace mobrix::ui {
namespace {

TEST(LobbyWindow, PopupPageStartsHosting) {
  // mkdtemp overwrites the Xs in place, so the pattern must be a writable array rather than a
  // string literal.
  char pattern[] = "/tmp/mobrix-lobby-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  {
    // Port 0 lets the service pick a free port on the loopback address; its database lives in the
    // temporary folder.
    test::ServiceProcess service(MOBRIX_SCORED, {"--port", "0", "--listen", "127.0.0.1", "--database",
                                                 (dir / "s.sqlite").string(), "--rate", "0"});
    // A port of 0 means the service did not start, and its first output line says why.
    ASSERT_GT(service.Port(), 0) << service.FirstLine();
    LobbyWindow lobby;
    // The spies exist before Open, so neither signal can come before they listen.
    QSignalSpy loaded(lobby.Browser(), &QWebEngineView::loadFinished);
    QSignalSpy host(&lobby, &LobbyWindow::HostRequested);
    lobby.Open(QUrl(QStringLiteral("http://127.0.0.1:%1/mobrix/lobby").arg(service.Port())));
    ASSERT_TRUE(loaded.wait(30000));
    // The popup's path and query, not a click on the page, are what make the lobby emit
    // HostRequested with the name Bob.
    lobby.Browser()->page()->runJavaScript(QStringLiteral("window.open('/mobrix/popup/host?name=Bob')"));
    ASSERT_TRUE(host.wait(30000));
    EXPECT_EQ(host.takeFirst().at(0).toString(), QStringLiteral("Bob"));
  }
  std::filesystem::remove_all(dir);
}

// The main window's Internet menu shows the page in the lobby, and the
// lobby's popups open the connect dialog filled from the page: hosting
// with the page's name, joining with the name and the host's address.
class LobbyLinkTest : public testing::Test {
 protected:
  void SetUp() override {
    game.settings.Path = std::filesystem::path(MOBRIX_SOURCE_DIR) / "data";
    game.settings.Language = 1;
    game.LoadLanguages();
  }
  // The connect dialog the next command opens, answered with Cancel.
  std::optional<ConnectMode> NextDialog(QString& name, QString& address) {
    // Polls every 10 ms for a modal ConnectDialog, reads its mode and the two fields, then cancels
    // it; waits at most 30 seconds and returns nothing if no dialog came.
    std::optional<ConnectMode> mode;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* d = qobject_cast<ConnectDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      mode = d->Mode();
      name = d->findChild<QLineEdit*>(QStringLiteral("editname"))->text();
      address = d->findChild<QLineEdit*>(QStringLiteral("editIP"))->text();
      d->reject();
    });
    poll.start(10);
    QElapsedTimer waited;
    waited.start();
    while (!mode && waited.elapsed() < 30000) QTest::qWait(20);
    return mode;
  }

  test::FakeView view;
  test::ScriptedRandom random;
  test::FakeTime time;
  Game game{view, random, time};
};

TEST_F(LobbyLinkTest, PagesOpenInTheLobbyAndItsPopupsFillTheConnectDialog) {
  char pattern[] = "/tmp/mobrix-lobby-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  {
    test::ServiceProcess service(MOBRIX_SCORED, {"--port", "0", "--listen", "127.0.0.1", "--database",
                                                 (dir / "s.sqlite").string(), "--rate", "0"});
    ASSERT_GT(service.Port(), 0) << service.FirstLine();
    const QString site = QStringLiteral("http://127.0.0.1:%1/mobrix/").arg(service.Port());
    MainWindow window(game);
    window.SetNetworkAvailable(true);
    // The menu command opens whatever ForumUrl names, here the service's lobby page.
    window.Publishing().Settings().ForumUrl = site + QStringLiteral("lobby");
    auto* link = new LobbyLink(window, game);
    window.Controls().internetMenu->findChild<QAction*>(QStringLiteral("mnuforum"))->trigger();
    ASSERT_NE(link->Window(), nullptr);
    QSignalSpy loaded(link->Window()->Browser(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_EQ(link->Window()->Browser()->url(), QUrl(site + QStringLiteral("lobby")));

    QString name, address;
    // The relative popup address is resolved against the lobby page, under /mobrix/.
    link->Window()->Browser()->page()->runJavaScript(QStringLiteral("window.open('popup/host?name=Bob')"));
    EXPECT_EQ(NextDialog(name, address), ConnectMode::Host);
    EXPECT_EQ(name, QStringLiteral("Bob"));
    link->Window()->Browser()->page()->runJavaScript(QStringLiteral("window.open('popup/join?host=Bob&name=Ann')"));
    EXPECT_EQ(NextDialog(name, address), ConnectMode::Join);
    EXPECT_EQ(name, QStringLiteral("Ann"));
    // Joining fills in the loopback address the service runs on, given only the host's name in the
    // popup.
    EXPECT_EQ(address, QStringLiteral("127.0.0.1"));
  }
  std::filesystem::remove_all(dir);
}

// A page process that dies sends the page, and the next ones, to the
// desktop's browser after saying so once.
TEST_F(LobbyLinkTest, APageProcessThatCannotRunGivesWayToTheDesktopsBrowser) {
  MainWindow window(game);
  auto* link = new LobbyLink(window, game);
  std::vector<QUrl> desktop;
  // The desktop hook is replaced so that the test records the address instead of opening a
  // browser.
  link->desktop = [&](const QUrl& url) { desktop.push_back(url); };
  QString told;
  QTimer poll;
  // The warning is a modal box; its text is kept and the box accepted so the test goes on.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text();
      box->accept();
    }
  });
  poll.start(10);
  // This page makes the page process die at once.
  link->Open(QUrl(QStringLiteral("chrome://crash")));
  QElapsedTimer waited;
  waited.start();
  while (desktop.empty() && waited.elapsed() < 30000) QTest::qWait(20);
  ASSERT_EQ(desktop.size(), 1u);
  EXPECT_EQ(desktop[0], QUrl(QStringLiteral("chrome://crash")));
  EXPECT_TRUE(told.startsWith(QString::fromStdString(game.Text("lobbynobrowser")))) << told.toStdString();
  // After the crash, a later page goes straight to the desktop hook and the lobby window stays
  // hidden.
  window.Site().Open(QUrl(QStringLiteral("http://127.0.0.1:1/mobrix/")));
  EXPECT_EQ(desktop.size(), 2u);
  EXPECT_FALSE(link->Window()->isVisible());
}

}  // namespace
}  // namespace mobrix::ui

int main(int argc, char** argv) {
  // The offscreen platform is used unless the caller chose one.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Chromium's sandbox cannot run as root, as tests on a build machine may.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // Qt WebEngine needs shared OpenGL contexts, and the attribute has effect only before the
  // application object exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
