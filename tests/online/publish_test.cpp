// Publishing through the game's publisher to mobrix-scored started on a
// loopback port, and a service that never answers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <filesystem>

#include "mobrix/online/score_publisher.h"
#include "postgres_server.h"
#include "service_process.h"

namespace mobrix {
namespace {

// Starts one publication and waits up to 15 seconds for Finished. The publisher must report itself
// busy right after Publish. A default outcome comes back if the signal never arrived.
PublishOutcome Send(ScorePublisher& publisher, const QString& server, const ScoreRequest& request) {
  QSignalSpy done(&publisher, &ScorePublisher::Finished);
  EXPECT_TRUE(publisher.Publish(server, request));
  EXPECT_TRUE(publisher.Busy());
  EXPECT_TRUE(done.wait(15000));
  return done.isEmpty() ? PublishOutcome{} : done.takeFirst().at(0).value<PublishOutcome>();
}

TEST(ScorePublisher, PublishesToTheScoreService) {
  char pattern[] = "/tmp/mobrix-publish-XXXXXX";
  // mkdtemp replaces the X's with a unique name and creates the directory that will hold the
  // service's database.
  const std::filesystem::path dir = mkdtemp(pattern);
  {
    // Port 0 lets the service take any free port. A port that is still not above 0 means the
    // service did not start, and its first output line says why.
    test::ServiceProcess service(MOBRIX_SCORED, {"--port", "0", "--listen", "127.0.0.1", "--database",
                                                 (dir / "s.sqlite").string(), "--rate", "0"});
    ASSERT_GT(service.Port(), 0) << service.FirstLine();
    // The account is registered with form encoding, so Ann+Lee and x%26y stand for Ann Lee and
    // x&y, the values the good request sends.
    ASSERT_EQ(test::HttpRequest(service.Port(), "POST", "/mobrix/register", "username=Ann+Lee&password=x%26y").status,
              200);
    const QString server = QStringLiteral("http://127.0.0.1:%1/").arg(service.Port());
    ScorePublisher publisher;
    publisher.UseProxy({});
    const ScoreRequest good{"Ann Lee", "x&y", "377", "solo_en", 1, 377, false, true, 0};
    ScoreRequest bad = good;
    bad.Password = "x&z";
    EXPECT_EQ(Send(publisher, server, good).kind, PublishOutcome::Recorded);
    // Only the password differs, so the service answers with a refusal. A path that does not exist
    // ends in Failed instead.
    EXPECT_EQ(Send(publisher, server, bad).kind, PublishOutcome::Refused);
    const PublishOutcome broken = Send(publisher, server + "nothing-here", good);
    EXPECT_EQ(broken.kind, PublishOutcome::Failed);
  }
  // The block above has already ended the service, so its database directory can be removed.
  std::filesystem::remove_all(dir);
}

TEST(ScorePublisher, GivesUpOnASilentService) {
  QTcpServer silent;  // accepts and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  ScorePublisher publisher;
  // Finished must come through this limit, within Send's 15-second wait. Afterwards the publisher
  // is no longer busy.
  publisher.SetTimeLimit(300);
  const PublishOutcome outcome =
      Send(publisher, QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()),
           {"a", "b", "1", "solo", 1, 1, false, true, 0});
  EXPECT_EQ(outcome.kind, PublishOutcome::Failed);
  EXPECT_TRUE(outcome.text.contains(QStringLiteral("did not answer"))) << outcome.text.toStdString();
  EXPECT_FALSE(publisher.Busy());
}

TEST(ScorePublisher, AnswersAndUrl) {
  // MBAD means refused, OK means recorded, and an empty answer means failed.
  EXPECT_EQ(ReadServiceAnswer("MBAD"), PublishOutcome::Refused);
  EXPECT_EQ(ReadServiceAnswer("OK"), PublishOutcome::Recorded);
  EXPECT_EQ(ReadServiceAnswer(""), PublishOutcome::Failed);
  // RequestUrl appends mobrix/addscore.php to the server address. It keeps the password's & and =
  // as they are and escapes only the space.
  const QUrl url = ScorePublisher::RequestUrl(QStringLiteral("http://h:8090/"),
                                              {"A B", "p&q=r", "5", "solo", 1, 5, false, true, 0});
  EXPECT_EQ(url.toEncoded(),
            "http://h:8090/mobrix/addscore.php?username=A%20B&password=p&q=r&score=5&mode=solo&p=1&t=5&vs=0&r=1"
            "&tourney=0");
}

}  // namespace
}  // namespace mobrix

int main(int argc, char** argv) {
  // The application object supplies the event loop that QSignalSpy::wait and the network requests
  // run in. Registering PublishOutcome lets the spy store it from the Finished signal.
  QCoreApplication app(argc, argv);
  qRegisterMetaType<mobrix::PublishOutcome>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
