// The HTTP side of the score service: one dispatcher over the few paths it
// answers, with a request limit per address in front of everything.
#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerResponder>
#include <functional>

#include "rate_limiter.h"
#include "score_store.h"

namespace mobrix::scored {

// Answers of "/mobrix/addscore.php". The game takes any answer that starts
// with "M" as a refused account, and any other as a recorded score.
constexpr char kRefusedAccount[] = "MBAD unknown account or wrong password";
constexpr char kScoreRecorded[] = "OK score recorded";
constexpr char kScoreKnown[] = "OK score already recorded";

class ScoreService : public QAbstractHttpServer {
 public:
  // `now` gives milliseconds since 1970 (tests may fix it).
  ScoreService(ScoreStore& store, int requestsPerMinute, std::function<qint64()> now);

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  using Status = QHttpServerResponder::StatusCode;
  struct Answer {
    QByteArray body;
    QByteArray type;
    Status status = Status::Ok;
  };
  Answer Dispatch(const QHttpServerRequest& request);
  Answer AddScore(const QHttpServerRequest& request);
  Answer Register(const QHttpServerRequest& request);
  Answer Scores(const QHttpServerRequest& request);
  Answer PopupHost(const QHttpServerRequest& request, bool start);
  Answer PopupJoin(const QHttpServerRequest& request);
  qint64 NowSeconds() const { return now_() / 1000; }

  ScoreStore& store_;
  RateLimiter limiter_;
  std::function<qint64()> now_;
};

// The address a peer is known by: IPv4 when it is one, without "::ffff:".
QString PeerAddress(const QHostAddress& address);

}  // namespace mobrix::scored
