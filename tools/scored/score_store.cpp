#include "score_store.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace mobrix::scored {

namespace {

QAtomicInt connectionCount;

const char* const kTables[] = {
    "CREATE TABLE IF NOT EXISTS accounts (name VARCHAR(29) PRIMARY KEY, hash VARCHAR(200) NOT NULL,"
    " created BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS scores (name VARCHAR(29) NOT NULL, score INTEGER NOT NULL,"
    " mode VARCHAR(16) NOT NULL, players INTEGER NOT NULL, total INTEGER NOT NULL, online INTEGER NOT NULL,"
    " won INTEGER NOT NULL, tourney INTEGER NOT NULL, recorded BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS scores_by_mode ON scores (mode, score)",
    "CREATE TABLE IF NOT EXISTS hosts (name VARCHAR(29) PRIMARY KEY, address VARCHAR(64) NOT NULL,"
    " since BIGINT NOT NULL)",
};

bool IsPostgres(const QUrl& url) {
  return url.scheme() == QLatin1String("postgresql") || url.scheme() == QLatin1String("postgres");
}

QSqlQuery Run(QSqlDatabase db, const QString& sql, const QVariantList& values) {
  QSqlQuery q(db);
  q.prepare(sql);
  for (const QVariant& v : values) q.addBindValue(v);
  q.exec();
  return q;
}

}  // namespace

ScoreStore::ScoreStore(QString connection) : connection_(std::move(connection)) {}

ScoreStore::~ScoreStore() {
  { QSqlDatabase::database(connection_, false).close(); }
  QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase ScoreStore::Db() const { return QSqlDatabase::database(connection_, false); }

std::unique_ptr<ScoreStore> ScoreStore::Open(const QString& url, QString* error) {
  const QString connection = QStringLiteral("scores%1").arg(connectionCount.fetchAndAddRelaxed(1));
  std::unique_ptr<ScoreStore> store(new ScoreStore(connection));
  const QUrl parsed(url);
  if (IsPostgres(parsed)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    db.setHostName(parsed.host().isEmpty() ? QStringLiteral("localhost") : parsed.host());
    db.setPort(parsed.port(5432));
    db.setDatabaseName(parsed.path().mid(1));
    db.setUserName(parsed.userName());
    db.setPassword(parsed.password());
  } else {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(url.startsWith(QLatin1String("sqlite:")) ? url.mid(7) : url);
  }
  QSqlDatabase db = store->Db();
  if (!db.isValid()) {
    *error = QStringLiteral("no Qt SQL driver for %1").arg(url);
    return nullptr;
  }
  if (!db.open()) {
    *error = db.lastError().text();
    return nullptr;
  }
  if (!store->MakeTables(error)) return nullptr;
  return store;
}

bool ScoreStore::MakeTables(QString* error) {
  for (const char* sql : kTables) {
    QSqlQuery q(Db());
    if (!q.exec(QString::fromLatin1(sql))) {
      *error = q.lastError().text();
      return false;
    }
  }
  return true;
}

ScoreStore::Outcome ScoreStore::CreateAccount(const QString& name, const QString& passwordHash, qint64 now) {
  if (PasswordHash(name)) return Outcome::AlreadyThere;
  QSqlQuery q = Run(Db(), QStringLiteral("INSERT INTO accounts (name, hash, created) VALUES (?, ?, ?)"),
                    {name, passwordHash, now});
  if (q.lastError().isValid()) return PasswordHash(name) ? Outcome::AlreadyThere : Outcome::Failed;
  return Outcome::Done;
}

std::optional<QString> ScoreStore::PasswordHash(const QString& name) {
  QSqlQuery q = Run(Db(), QStringLiteral("SELECT hash FROM accounts WHERE name = ?"), {name});
  if (!q.next()) return std::nullopt;
  return q.value(0).toString();
}

ScoreStore::Outcome ScoreStore::RecordScore(const QString& name, const ScoreRequest& r, qint64 now) {
  const QVariantList game = {name,      QString::fromStdString(r.Score).toInt(), QString::fromStdString(r.Mode),
                             r.Players, r.Total, r.Online ? 1 : 0, r.Won ? 1 : 0, r.Tourney};
  QVariantList recent = game;
  recent << now - kSameGameSeconds;
  QSqlQuery seen = Run(Db(),
                       QStringLiteral("SELECT COUNT(*) FROM scores WHERE name = ? AND score = ? AND mode = ? AND "
                                      "players = ? AND total = ? AND online = ? AND won = ? AND tourney = ? AND "
                                      "recorded >= ?"),
                       recent);
  if (!seen.next()) return Outcome::Failed;
  if (seen.value(0).toLongLong() > 0) return Outcome::AlreadyThere;
  QVariantList row = game;
  row << now;
  QSqlQuery q = Run(Db(),
                    QStringLiteral("INSERT INTO scores (name, score, mode, players, total, online, won, tourney, "
                                   "recorded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    row);
  return q.lastError().isValid() ? Outcome::Failed : Outcome::Done;
}

QList<BestScore> ScoreStore::BestScores(const QString& mode, int limit) {
  QSqlQuery q = Run(Db(),
                    QStringLiteral("SELECT name, score, players, online, won, recorded FROM scores WHERE mode = ? "
                                   "ORDER BY score DESC, recorded ASC LIMIT ?"),
                    {mode, limit});
  QList<BestScore> rows;
  while (q.next())
    rows.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() != 0,
                 q.value(4).toInt() != 0, q.value(5).toLongLong()});
  return rows;
}

void ScoreStore::AnnounceHost(const QString& name, const QString& address, qint64 now) {
  WithdrawHost(name);
  Run(Db(), QStringLiteral("INSERT INTO hosts (name, address, since) VALUES (?, ?, ?)"), {name, address, now});
}

void ScoreStore::WithdrawHost(const QString& name) {
  Run(Db(), QStringLiteral("DELETE FROM hosts WHERE name = ?"), {name});
}

QList<LobbyHost> ScoreStore::Hosts(qint64 now) {
  Run(Db(), QStringLiteral("DELETE FROM hosts WHERE since < ?"), {now - kHostSeconds});
  QSqlQuery q = Run(Db(), QStringLiteral("SELECT name, address FROM hosts ORDER BY since"), {});
  QList<LobbyHost> hosts;
  while (q.next()) hosts.append({q.value(0).toString(), q.value(1).toString()});
  return hosts;
}

}  // namespace mobrix::scored
