// Sends a publication request to the score service without blocking the
// window: the answer comes back through `Finished`. A service that does
// not answer within the time limit ends the request with a failure.
#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "mobrix/online/online_settings.h"
#include "mobrix/online/score_request.h"

class QNetworkReply;

namespace mobrix {

struct PublishOutcome {
  enum Kind { Recorded, Refused, Failed };
  Kind kind = Failed;
  // The service's answer, or what went wrong on the way.
  QString text;
};

// The answer's meaning: one starting with "M" refuses the account; an
// empty one is a failure; any other records the score.
PublishOutcome::Kind ReadServiceAnswer(const QByteArray& body);

class ScorePublisher : public QObject {
  Q_OBJECT
 public:
  explicit ScorePublisher(QObject* parent = nullptr);
  // The proxy of the settings (none when its port is 0).
  void UseProxy(const OnlineSettings& settings);
  void SetTimeLimit(int milliseconds) { timer_.setInterval(milliseconds); }
  // The exact URL: the server, kAddScorePath and the query as written.
  static QUrl RequestUrl(const QString& server, const ScoreRequest& request);
  // One request at a time: false when one is still on its way.
  bool Publish(const QString& server, const ScoreRequest& request);
  bool Busy() const { return !reply_.isNull(); }

 signals:
  void Finished(const PublishOutcome& outcome);

 private:
  void OnReply();
  void OnTimeout();
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
  QTimer timer_;
  bool timedOut_ = false;
};

}  // namespace mobrix

Q_DECLARE_METATYPE(mobrix::PublishOutcome)
