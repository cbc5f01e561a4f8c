// Games of mobrix-cli processes on loopback: a host process started on a
// free port, join processes, and the "final:" line each prints at the end.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <memory>
#include <string>
#include <vector>

#include "table_fixture.h"

namespace mobrix::test {

inline quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

inline std::string FinalLine(const QByteArray& out) {
  for (const QByteArray& line : out.split('\n'))
    if (line.startsWith("final:")) return line.toStdString();
  return {};
}

class CliFixture : public TableFixture {
 protected:
  // `mobrix-cli host` on the test's dictionary and rules with these
  // options; returns once it says it listens.
  void StartHost(const QStringList& options) {
    hostProcess.start(cli, QStringList{"host", "--dict", Path(root / "Dictionaries" / "Test" / "words.mbd"), "--config",
                                       Path(root / "configs" / "english.cfg"), "--port", port} +
                               options);
    ASSERT_TRUE(hostProcess.waitForStarted());
    ASSERT_TRUE(RunUntil([&] {
      hostErrors += hostProcess.readAllStandardError();
      return hostErrors.contains("listening");
    }, 30000)) << hostErrors.toStdString();
  }
  void StartJoin(const char* name, const QStringList& options = {}) {
    joins.push_back(std::make_unique<QProcess>());
    joins.back()->start(cli, QStringList{"join", "--host", "127.0.0.1", "--port", port, "--name", name, "--share",
                                         Path(root)} +
                                 options);
    ASSERT_TRUE(joins.back()->waitForStarted());
  }
  // The host's final line once every process has ended, each with the same line.
  std::string SameEndEverywhere() {
    EXPECT_TRUE(hostProcess.waitForFinished(300000));
    hostErrors += hostProcess.readAllStandardError();
    EXPECT_EQ(hostProcess.exitCode(), 0) << hostErrors.toStdString();
    const std::string expected = FinalLine(hostProcess.readAllStandardOutput());
    for (auto& join : joins) {
      EXPECT_TRUE(join->waitForFinished(60000));
      EXPECT_EQ(join->exitCode(), 0) << join->readAllStandardError().toStdString();
      EXPECT_EQ(FinalLine(join->readAllStandardOutput()), expected) << hostErrors.toStdString();
    }
    return expected;
  }
  static QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

  const QString cli = MOBRIX_CLI;
  const QString port = QString::number(FreePort());
  QProcess hostProcess;
  QByteArray hostErrors;
  std::vector<std::unique_ptr<QProcess>> joins;
};

}  // namespace mobrix::test
