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
  // mobrix-cli host with `hostArgs` and one mobrix-cli join per name play a
  // whole game: each process ends with the host's final line.
  void PlayToTheEnd(const QStringList& hostArgs, const std::vector<const char*>& names) {
    const QString cli = MOBRIX_CLI;
    const QString port = QString::number(FreePort());
    QProcess hostProcess;
    hostProcess.start(cli, QStringList{"host", "--dict",
                                       QString::fromStdString((root / "Dictionaries" / "Test" / "words.mbd").string()),
                                       "--config", QString::fromStdString((root / "configs" / "english.cfg").string()),
                                       "--port", port, "--seats", QString::number(names.size() + 1), "--seed", "5",
                                       "--name", "Hal"} +
                                hostArgs);
    ASSERT_TRUE(hostProcess.waitForStarted());
    // The host says when it listens.
    QByteArray hostErrors;
    ASSERT_TRUE(RunUntil([&] {
      hostErrors += hostProcess.readAllStandardError();
      return hostErrors.contains("listening");
    }, 30000));
    std::vector<std::unique_ptr<QProcess>> joins;
    for (const char* name : names) {
      joins.push_back(std::make_unique<QProcess>());
      joins.back()->start(cli, {"join", "--host", "127.0.0.1", "--port", port, "--name", name, "--share",
                                QString::fromStdString(root.string()), "--seed", QString::number(joins.size())});
      ASSERT_TRUE(joins.back()->waitForStarted());
    }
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
};

TEST_F(NetCliTest, AHostAndThreeJoinedComputersPlayAWholeGame) { PlayToTheEnd({}, {"Ann", "Bob", "Cy"}); }

TEST_F(NetCliTest, AHostAndTwoJoinedComputersPlayAWholeDuplicateGame) {
  PlayToTheEnd({"--duplicate"}, {"Ann", "Bob"});
}

}  // namespace
}  // namespace mobrix::test
