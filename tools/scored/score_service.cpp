#include "score_service.h"

#include <QHttpServerRequest>
#include <QUrlQuery>

#include "password_hash.h"
#include "site_pages.h"

namespace mobrix::scored {

namespace {

const QByteArray kHtml = "text/html; charset=utf-8";
const QByteArray kText = "text/plain; charset=iso-8859-1";
constexpr int kMaxField = 29;
constexpr int kBestScoreRows = 50;

QString Field(const QUrlQuery& query, const char* key) {
  return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded).trimmed();
}

// Names and passwords are Latin-1 in the game's account file, 29 bytes at most.
bool IsAccountText(const QString& text) {
  if (text.isEmpty() || text.size() > kMaxField) return false;
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0xFF || c.unicode() == 0x7F) return false;
  return true;
}

}  // namespace

QString PeerAddress(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4).toString() : address.toString();
}

ScoreService::ScoreService(ScoreStore& store, int requestsPerMinute, std::function<qint64()> now)
    : store_(store), limiter_(requestsPerMinute), now_(std::move(now)) {}

bool ScoreService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  Answer answer;
  if (!limiter_.Allow(PeerAddress(request.remoteAddress()), now_()))
    answer = {"Too many requests from this address; try again in a minute.\n", kText, Status::TooManyRequests};
  else
    answer = Dispatch(request);
  makeResponder(request, socket).write(answer.body, answer.type, answer.status);
  return true;
}

void ScoreService::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  makeResponder(request, socket).write(QByteArray("Not found\n"), kText, Status::NotFound);
}

ScoreService::Answer ScoreService::Dispatch(const QHttpServerRequest& request) {
  const QString path = request.url().path();
  const bool get = request.method() == QHttpServerRequest::Method::Get;
  if (path == QLatin1String(kAddScorePath) && get) return AddScore(request);
  if (path == QLatin1String("/mobrix/register")) return Register(request);
  if (!get) return {"Method not allowed\n", kText, Status::MethodNotAllowed};
  if (path == QLatin1String("/") || path == QLatin1String("/mobrix") || path == QLatin1String("/mobrix/"))
    return {HomePage(), kHtml};
  if (path == QLatin1String("/mobrix/scores")) return Scores(request);
  if (path == QLatin1String("/mobrix/lobby")) return {LobbyPage(store_.Hosts(NowSeconds())), kHtml};
  if (path == QLatin1String("/mobrix/popup/host")) return PopupHost(request, true);
  if (path == QLatin1String("/mobrix/popup/stop")) return PopupHost(request, false);
  if (path == QLatin1String("/mobrix/popup/join")) return PopupJoin(request);
  return {"Not found\n", kText, Status::NotFound};
}

ScoreService::Answer ScoreService::AddScore(const QHttpServerRequest& request) {
  // The game sends the name and password unescaped but for spaces, so the
  // query is read by position, never as ordinary form fields.
  const std::optional<ScoreRequest> parsed =
      ParseScoreQuery(request.url().query(QUrl::FullyEncoded).toLatin1().toStdString());
  if (!parsed || !IsKnownMode(parsed->Mode) || parsed->Players < 1 || parsed->Players > 4)
    return {"Not a score request\n", kText, Status::BadRequest};
  const QString name = QString::fromLatin1(parsed->Username);
  // An unknown name costs the same work as a wrong password, so that the
  // time of the answer does not tell which names exist.
  static const QString kNoAccount = HashPassword("no account");
  const std::optional<QString> hash = store_.PasswordHash(name);
  const bool matches = VerifyPassword(QByteArray::fromStdString(parsed->Password), hash.value_or(kNoAccount));
  if (!hash || !matches) return {kRefusedAccount, kText, Status::Ok};
  switch (store_.RecordScore(name, *parsed, NowSeconds())) {
    case ScoreStore::Outcome::Done:
      return {kScoreRecorded, kText};
    case ScoreStore::Outcome::AlreadyThere:
      return {kScoreKnown, kText};
    case ScoreStore::Outcome::Failed:
      break;
  }
  return {"The score could not be stored\n", kText, Status::InternalServerError};
}

ScoreService::Answer ScoreService::Register(const QHttpServerRequest& request) {
  if (request.method() == QHttpServerRequest::Method::Get) return {RegisterPage({}), kHtml};
  if (request.method() != QHttpServerRequest::Method::Post)
    return {"Method not allowed\n", kText, Status::MethodNotAllowed};
  QUrlQuery form(QString::fromUtf8(request.body()).replace(QLatin1Char('+'), QLatin1Char(' ')));
  const QString name = Field(form, "username");
  const QString password = form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
  if (!IsAccountText(name) || !IsAccountText(password))
    return {RegisterPage(QStringLiteral("A name and a password of 1 to 29 characters (Latin letters) are needed.")),
            kHtml, Status::BadRequest};
  switch (store_.CreateAccount(name, HashPassword(password.toLatin1()), NowSeconds())) {
    case ScoreStore::Outcome::Done:
      return {MessagePage(QStringLiteral("Account created"),
                          QStringLiteral("The account %1 is ready; enter it in the game to publish a score.")
                              .arg(name)),
              kHtml};
    case ScoreStore::Outcome::AlreadyThere:
      return {RegisterPage(QStringLiteral("That name is taken.")), kHtml, Status::Conflict};
    case ScoreStore::Outcome::Failed:
      break;
  }
  return {RegisterPage(QStringLiteral("The account could not be stored.")), kHtml, Status::InternalServerError};
}

ScoreService::Answer ScoreService::Scores(const QHttpServerRequest& request) {
  const QUrlQuery query(request.url());
  QString mode = Field(query, "mode");
  if (!IsKnownMode(mode.toStdString()) || mode.endsWith(QLatin1String("_en"))) mode = QStringLiteral("solo");
  const bool english = Field(query, "lang") == QLatin1String("en");
  const QString stored = english ? mode + QStringLiteral("_en") : mode;
  return {ScoresPage(mode, english, store_.BestScores(stored, kBestScoreRows)), kHtml};
}

ScoreService::Answer ScoreService::PopupHost(const QHttpServerRequest& request, bool start) {
  const QString name = Field(QUrlQuery(request.url()), "name");
  if (!IsLobbyName(name))
    return {MessagePage(QStringLiteral("Lobby"), QStringLiteral("Names keep to letters, digits, spaces and -_.")),
            kHtml, Status::BadRequest};
  if (!start) {
    store_.WithdrawHost(name);
    return {StopPopup(name), kHtml};
  }
  store_.AnnounceHost(name, PeerAddress(request.remoteAddress()), NowSeconds());
  return {HostPopup(name), kHtml};
}

ScoreService::Answer ScoreService::PopupJoin(const QHttpServerRequest& request) {
  const QUrlQuery query(request.url());
  const QString host = Field(query, "host"), name = Field(query, "name");
  if (!IsLobbyName(name) || !IsLobbyName(host))
    return {MessagePage(QStringLiteral("Lobby"), QStringLiteral("Names keep to letters, digits, spaces and -_.")),
            kHtml, Status::BadRequest};
  for (const LobbyHost& h : store_.Hosts(NowSeconds()))
    if (h.Name == host) return {JoinPopup(name, h.Address), kHtml};
  return {MessagePage(QStringLiteral("Lobby"), QStringLiteral("That game is no longer waiting.")), kHtml,
          Status::NotFound};
}

}  // namespace mobrix::scored
