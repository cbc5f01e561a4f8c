// A lobby popup served by mobrix-scored, shown in Qt WebEngine: its marker
// makes the lobby ask the game to host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>

#include "mobrix/ui/lobby_window.h"
#include "service_process.h"

namespace mobrix::ui {
namespace {

TEST(LobbyWindow, PopupPageStartsHosting) {
  char pattern[] = "/tmp/mobrix-lobby-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  {
    test::ServiceProcess service(MOBRIX_SCORED, {"--port", "0", "--listen", "127.0.0.1", "--database",
                                                 (dir / "s.sqlite").string(), "--rate", "0"});
    ASSERT_GT(service.Port(), 0) << service.FirstLine();
    LobbyWindow lobby;
    QSignalSpy loaded(lobby.Browser(), &QWebEngineView::loadFinished);
    QSignalSpy host(&lobby, &LobbyWindow::HostRequested);
    lobby.Open(QUrl(QStringLiteral("http://127.0.0.1:%1/mobrix/lobby").arg(service.Port())));
    ASSERT_TRUE(loaded.wait(30000));
    lobby.Browser()->page()->runJavaScript(QStringLiteral("window.open('/mobrix/popup/host?name=Bob')"));
    ASSERT_TRUE(host.wait(30000));
    EXPECT_EQ(host.takeFirst().at(0).toString(), QStringLiteral("Bob"));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mobrix::ui

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Chromium's sandbox cannot run as root, as tests on a build machine may.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
