// Where the service keeps its accounts, scores and the games announced in
// the lobby: a SQLite file, or a PostgreSQL database for a bigger site.
// The SQL is the same for both and every value goes in as a bound
// parameter.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>

#include "mobrix/online/score_request.h"

namespace mobrix::scored {

// Two submissions of the same game (same account and the same figures)
// within this time are one: a player who sends again after a lost answer
// does not count twice.
constexpr qint64 kSameGameSeconds = 600;
// A game announced in the lobby is forgotten after this time.
constexpr qint64 kHostSeconds = 3 * 3600;

struct BestScore {
  QString Name;
  int Score = 0;
  int Players = 0;
  bool Online = false;
  bool Won = false;
  qint64 When = 0;  // seconds since 1970
};

struct LobbyHost {
  QString Name;
  QString Address;
};

class ScoreStore {
 public:
  // "postgresql://user:password@host:port/database" (or "postgres://"), or
  // a SQLite file: "sqlite:PATH" or a plain path. Makes the tables when
  // missing. Nothing, with the reason in `error`, when it cannot be opened.
  static std::unique_ptr<ScoreStore> Open(const QString& url, QString* error);
  ~ScoreStore();
  ScoreStore(const ScoreStore&) = delete;
  ScoreStore& operator=(const ScoreStore&) = delete;

  enum class Outcome { Done, AlreadyThere, Failed };
  Outcome CreateAccount(const QString& name, const QString& passwordHash, qint64 now);
  // The stored hash of an account; nothing when there is no such account.
  std::optional<QString> PasswordHash(const QString& name);
  // Done for a new game, AlreadyThere for a repeat of one just recorded.
  Outcome RecordScore(const QString& name, const ScoreRequest& request, qint64 now);
  QList<BestScore> BestScores(const QString& mode, int limit);

  void AnnounceHost(const QString& name, const QString& address, qint64 now);
  void WithdrawHost(const QString& name);
  QList<LobbyHost> Hosts(qint64 now);

 private:
  explicit ScoreStore(QString connection);
  bool MakeTables(QString* error);
  QSqlDatabase Db() const;
  QString connection_;
};

}  // namespace mobrix::scored
