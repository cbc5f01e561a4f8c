/*
 * Sends one score request at a time and reports the result through Finished. Publish starts a GET
 * and a single-shot timer. Either the reply's finished signal runs OnReply, or the timer runs
 * OnTimeout, which aborts the reply so that OnReply still runs and sees timedOut_. reply_ is a
 * QPointer, so Busy is false once it is cleared or the reply is destroyed.
 */
#include "mobrix/online/score_publisher.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace mobrix {

namespace {
constexpr int kDefaultTimeLimitMs = 20'000;
}

PublishOutcome::Kind ReadServiceAnswer(const QByteArray& body) {
  // An empty answer says nothing was recorded for sure: the game stays
  // publishable.
  if (body.isEmpty()) return PublishOutcome::Failed;
  // Any non-empty answer not starting with 'M' counts as recorded.
  return body.startsWith('M') ? PublishOutcome::Refused : PublishOutcome::Recorded;
}

ScorePublisher::ScorePublisher(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(kDefaultTimeLimitMs);
  connect(&timer_, &QTimer::timeout, this, &ScorePublisher::OnTimeout);
}

void ScorePublisher::UseProxy(const OnlineSettings& s) {
  // Without a usable port and server, NoProxy is set explicitly so that an earlier proxy is not
  // kept.
  if (s.ProxyPort <= 0 || s.ProxyServer.isEmpty()) {
    network_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    return;
  }
  network_.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, s.ProxyServer, static_cast<quint16>(s.ProxyPort),
                                  s.ProxyUsername, s.ProxyPassword));
}

QUrl ScorePublisher::RequestUrl(const QString& server, const ScoreRequest& request) {
  QByteArray base = server.toLatin1();
  while (base.endsWith('/')) base.chop(1);
  // The query is already escaped by RequestLineQuery, so the bytes are taken as encoded; an
  // unparsable result fails the validity check below.
  return QUrl::fromEncoded(base + kAddScorePath + QByteArray::fromStdString(RequestLineQuery(FormatScoreQuery(request))),
                           QUrl::StrictMode);
}

bool ScorePublisher::Publish(const QString& server, const ScoreRequest& request) {
  if (Busy()) return false;
  const QUrl url = RequestUrl(server, request);
  // The failure is emitted before Publish returns true, so listeners must already be connected.
  if (!url.isValid() || url.scheme().isEmpty()) {
    emit Finished({PublishOutcome::Failed, tr("Not a valid address: %1").arg(server)});
    return true;
  }
  QNetworkRequest get(url);
  // Redirects are followed, except from HTTPS to HTTP.
  get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // This is reset for each request, because OnReply reads it.
  timedOut_ = false;
  reply_ = network_.get(get);
  connect(reply_, &QNetworkReply::finished, this, &ScorePublisher::OnReply);
  timer_.start();
  return true;
}

void ScorePublisher::OnTimeout() {
  if (!reply_) return;
  timedOut_ = true;
  reply_->abort();  // finished() follows, with the time-out told
}

void ScorePublisher::OnReply() {
  // Stopping first keeps a pending time-out from firing during a later request.
  timer_.stop();
  QNetworkReply* reply = reply_;
  // reply_ is cleared before Finished is emitted, so Busy is false and a handler may publish
  // again.
  reply_ = nullptr;
  if (!reply) return;
  // deleteLater is used because the reply is still emitting its finished signal.
  reply->deleteLater();
  if (timedOut_) {
    emit Finished({PublishOutcome::Failed, tr("The score service did not answer in %1 seconds.")
                                               .arg(timer_.interval() / 1000)});
    return;
  }
  if (reply->error() != QNetworkReply::NoError) {
    emit Finished({PublishOutcome::Failed, reply->errorString()});
    return;
  }
  const QByteArray body = reply->readAll();
  const PublishOutcome::Kind kind = ReadServiceAnswer(body);
  emit Finished({kind, kind == PublishOutcome::Failed ? tr("The score service gave an empty answer.")
                                                      : QString::fromLatin1(body)});
}

}  // namespace mobrix
