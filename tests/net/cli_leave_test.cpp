// mobrix-cli host and join on loopback with players and spectators that
// leave mid-game: the tables that stay end on the same final line, and a
// spectator is never seated.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <memory>

#include "table_fixture.h"

namespace mobrix::test {
namespace {

// One mobrix-cli process and what it has written so far.
struct CliRun {
  QProcess process;
  QByteArray out, err;

  void Start(const QStringList& args) {
    process.start(MOBRIX_CLI, args);
    ASSERT_TRUE(process.waitForStarted());
  }
  void Read() {
    out += process.readAllStandardOutput();
    err += process.readAllStandardError();
  }
  bool Ended() {
    Read();
    return process.state() == QProcess::NotRunning;
  }
  // The first line of standard output that starts with `prefix`.
  std::string Line(const char* prefix) {
    Read();
    for (const QByteArray& line : out.split('\n'))
      if (line.startsWith(prefix)) return line.toStdString();
    return {};
  }
  ~CliRun() {
    process.kill();
    process.waitForFinished();
  }
};

class NetCliLeaveTest : public TableFixture {
 protected:
  // The host of `seats` seats on a free loopback port; its port.
  QString StartHost(CliRun& host, int seats) {
    host.Start({"host", "--dict", Path(root / "Dictionaries" / "Test" / "words.mbd"), "--config",
                Path(root / "configs" / "english.cfg"), "--port", "0", "--listen", "127.0.0.1", "--seats",
                QString::number(seats), "--seed", "11", "--name", "Hal", "--pause", "150"});
    const QRegularExpression listening("listening on port (\\d+)");
    QString port;
    EXPECT_TRUE(RunUntil([&] {
      host.Read();
      port = listening.match(QString::fromLatin1(host.err)).captured(1);
      return !port.isEmpty() || host.Ended();
    }, 30000)) << host.err.toStdString();
    return port;
  }
  std::unique_ptr<CliRun> Join(const QString& port, const char* name, QStringList extra = {}) {
    auto run = std::make_unique<CliRun>();
    run->Start(QStringList{"join", "--host", "127.0.0.1", "--port", port, "--name", name, "--share", Path(root),
                           "--pause", "150"} + extra);
    return run;
  }
  static QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
};

TEST_F(NetCliLeaveTest, PlayersAndSpectatorsLeaveMidGameAndTheTablesThatStayAgree) {
  CliRun host;
  const QString port = StartHost(host, 3);
  ASSERT_FALSE(port.isEmpty());
  auto leaver = Join(port, "Ann", {"--leave-after", "3"});
  auto stayer = Join(port, "Bob");
  ASSERT_TRUE(RunUntil([&] { return host.Ended() || host.err.contains("game started"); }, 30000));
  auto watcher = Join(port, "Cy", {"--spectator"});
  auto passer = Join(port, "Dee", {"--spectator", "--leave-after", "1"});

  ASSERT_TRUE(RunUntil([&] { return host.Ended(); }, 300000)) << host.err.toStdString();
  EXPECT_EQ(host.process.exitCode(), 0) << host.err.toStdString();
  const std::string expected = host.Line("final:");
  EXPECT_EQ(expected.rfind("final:\t1\tHal\t", 0), 0u) << expected;
  EXPECT_NE(host.Line("moves:"), "");
  for (CliRun* run : {leaver.get(), stayer.get(), watcher.get(), passer.get()}) {
    ASSERT_TRUE(RunUntil([&] { return run->Ended(); }, 30000));
    EXPECT_EQ(run->process.exitCode(), 0) << run->err.toStdString();
    EXPECT_NE(run->Line("messages:\t"), "messages:\t0");
  }
  // Those that left said when and printed no final line; the others agree with the host.
  EXPECT_EQ(leaver->Line("left:"), "left:\t3");
  EXPECT_EQ(leaver->Line("final:"), "");
  EXPECT_EQ(passer->Line("left:"), "left:\t1") << passer->out.toStdString() << passer->err.toStdString();
  EXPECT_EQ(stayer->Line("final:"), expected);
  EXPECT_EQ(watcher->Line("final:"), expected);
  EXPECT_EQ(watcher->Line("watching"), "watching");
  EXPECT_EQ(stayer->Line("watching"), "");
}

TEST_F(NetCliLeaveTest, ASpectatorGivenASeatLeavesAtTheDeal) {
  CliRun host;
  const QString port = StartHost(host, 2);
  ASSERT_FALSE(port.isEmpty());
  auto watcher = Join(port, "Cy", {"--spectator"});
  ASSERT_TRUE(RunUntil([&] { return watcher->Ended(); }, 60000));
  EXPECT_EQ(watcher->process.exitCode(), 3);
  EXPECT_TRUE(watcher->err.contains("not a spectator's place")) << watcher->err.toStdString();
  EXPECT_EQ(watcher->Line("final:"), "");
}

// A few games of the network soak script with the small dictionary: players
// and spectators come and go, and every table that stays agrees.
TEST_F(NetCliLeaveTest, AShortNetworkSoakBreaksNothing) {
  namespace fs = std::filesystem;
  QProcess soak;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("NET_SOAK_DICTIONARY", Path(root / "Dictionaries" / "Test" / "words.mbd"));
  env.insert("NET_SOAK_CONFIG", Path(root / "configs" / "english.cfg"));
  env.insert("NET_SOAK_SHARE", Path(root));
  env.insert("NET_SOAK_WORK", Path(root / "soak"));
  env.insert("GAME_LIMIT", "120");
  soak.setProcessEnvironment(env);
  const fs::path build = fs::path(MOBRIX_CLI).parent_path().parent_path();
  soak.start(Path(fs::path(MOBRIX_SOURCE_DIR) / "scripts" / "net_soak.sh"), {"4", "0", Path(build)});
  // Generous for the sanitized builds, whose processes run many times slower.
  ASSERT_TRUE(soak.waitForFinished(600000));
  const QByteArray out = soak.readAllStandardOutput() + soak.readAllStandardError();
  EXPECT_EQ(soak.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("net soak: 4 games")) << out.toStdString();
  EXPECT_TRUE(out.contains(" 0 broken games")) << out.toStdString();
}

}  // namespace
}  // namespace mobrix::test
