// mobrix-cli host and mobrix-cli join processes play whole games on
// loopback, standard and duplicate: every table ends with the same final line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <filesystem>

#include "table_fixture.h"

namespace mobrix::test {
namespace {

namespace fs = std::filesystem;

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

std::string FinalLine(const QByteArray& out) {
  for (const QByteArray& line : out.split('\n'))
    if (line.startsWith("final:")) return line.toStdString();
  return {};
}

class NetCliTest : public TableFixture {
 protected:
  // Starts mobrix-cli host with these options after the common ones, and
  // waits until it listens.
  void StartHost(const QStringList& options) {
    hostProcess.start(cli, QStringList{"host", "--dict",
                                       QString::fromStdString((root / "Dictionaries" / "Test" / "words.mbd").string()),
                                       "--config", QString::fromStdString((root / "configs" / "english.cfg").string()),
                                       "--port", port, "--name", "Hal"} + options);
    ASSERT_TRUE(hostProcess.waitForStarted());
    ASSERT_TRUE(RunUntil([&] {
      hostErrors += hostProcess.readAllStandardError();
      return hostErrors.contains("listening");
    }, 30000));
  }
  void StartJoins(const std::vector<const char*>& names) {
    for (const char* name : names) {
      joins.push_back(std::make_unique<QProcess>());
      joins.back()->start(cli, {"join", "--host", "127.0.0.1", "--port", port, "--name", name, "--share",
                                QString::fromStdString(root.string()), "--seed", QString::number(joins.size())});
      ASSERT_TRUE(joins.back()->waitForStarted());
    }
  }
  // mobrix-cli host with `options` and one mobrix-cli join per name play a
  // whole game: each process ends with the host's final line.
  void PlayToTheEnd(const QStringList& options, const std::vector<const char*>& names) {
    StartHost(QStringList{"--seats", QString::number(names.size() + 1), "--seed", "5"} + options);
    StartJoins(names);
    ASSERT_TRUE(hostProcess.waitForFinished(300000));
    hostErrors += hostProcess.readAllStandardError();
    EXPECT_EQ(hostProcess.exitCode(), 0) << hostErrors.toStdString();
    const std::string expected = FinalLine(hostProcess.readAllStandardOutput());
    EXPECT_EQ(expected.rfind("final:\t1\tHal\t", 0), 0u) << expected;
    EXPECT_NE(expected.find("\t" + std::to_string(names.size() + 1) + "\t"), std::string::npos) << expected;
    for (auto& join : joins) {
      ASSERT_TRUE(join->waitForFinished(60000));
      EXPECT_EQ(join->exitCode(), 0) << join->readAllStandardError().toStdString();
      EXPECT_EQ(FinalLine(join->readAllStandardOutput()), expected) << hostErrors.toStdString();
    }
  }
  const QString cli = MOBRIX_CLI;
  const QString port = QString::number(FreePort());
  QProcess hostProcess;
  QByteArray hostErrors;
  std::vector<std::unique_ptr<QProcess>> joins;
};

TEST_F(NetCliTest, AHostAndThreeJoinedComputersPlayAWholeGame) { PlayToTheEnd({}, {"Ann", "Bob", "Cy"}); }

TEST_F(NetCliTest, AHostAndTwoJoinedComputersPlayAWholeDuplicateGame) {
  PlayToTheEnd({"--duplicate"}, {"Ann", "Bob"});
}

// A blitz game of a minute: both tables play their own boards at once, and
// the game ends when both clocks have run out, with the same scores known
// on both tables.
TEST_F(NetCliTest, ABlitzGameEndsWhenBothClocksHaveRunOut) {
  StartHost({"--seats", "2", "--seed", "3", "--clock", "0", "--blitz"});
  StartJoins({"Ann"});
  ASSERT_TRUE(hostProcess.waitForFinished(180000));
  hostErrors += hostProcess.readAllStandardError();
  EXPECT_EQ(hostProcess.exitCode(), 0) << hostErrors.toStdString();
  const std::string expected = FinalLine(hostProcess.readAllStandardOutput());
  EXPECT_EQ(expected.rfind("final:\t1\tHal\t", 0), 0u) << expected;
  ASSERT_TRUE(joins[0]->waitForFinished(60000));
  EXPECT_EQ(joins[0]->exitCode(), 0) << joins[0]->readAllStandardError().toStdString();
  EXPECT_EQ(FinalLine(joins[0]->readAllStandardOutput()), expected) << hostErrors.toStdString();
}

}  // namespace
}  // namespace mobrix::test
