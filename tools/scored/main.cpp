// mobrix-scored: the score service and web site the game publishes to.
//   mobrix-scored [--port P] [--listen ADDRESS] [--database URL] [--rate N]
// The database is a SQLite file ("mobrix-scores.sqlite" here by default) or
// "postgresql://user:password@host:port/database".
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTcpServer>
#include <cstdio>

#include "score_service.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("mobrix-scored"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Mobrix score service and web site"));
  parser.addHelpOption();
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (0: any free one)."),
                                QStringLiteral("P"), QStringLiteral("8090"));
  const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on."),
                                  QStringLiteral("ADDRESS"), QStringLiteral("0.0.0.0"));
  const QCommandLineOption database(QStringLiteral("database"),
                                    QStringLiteral("SQLite file, or postgresql://user:password@host:port/db."),
                                    QStringLiteral("URL"), QStringLiteral("mobrix-scores.sqlite"));
  const QCommandLineOption rate(QStringLiteral("rate"),
                                QStringLiteral("Requests a minute allowed from one address (0: no limit)."),
                                QStringLiteral("N"), QStringLiteral("120"));
  parser.addOptions({port, listen, database, rate});
  parser.process(app);

  bool portOk = false, rateOk = false;
  const uint portNumber = parser.value(port).toUInt(&portOk);
  const int perMinute = parser.value(rate).toInt(&rateOk);
  const QHostAddress address(parser.value(listen));
  if (!portOk || portNumber > 65535 || !rateOk || perMinute < 0 || address.isNull()) {
    std::fprintf(stderr, "mobrix-scored: bad --port, --rate or --listen value\n");
    return 2;
  }
  QString error;
  const auto store = mobrix::scored::ScoreStore::Open(parser.value(database), &error);
  if (!store) {
    std::fprintf(stderr, "mobrix-scored: cannot open the database: %s\n", qPrintable(error));
    return 1;
  }
  mobrix::scored::ScoreService service(*store, perMinute, [] { return QDateTime::currentMSecsSinceEpoch(); });
  const quint16 bound = service.listen(address, static_cast<quint16>(portNumber));
  if (bound == 0) {
    std::fprintf(stderr, "mobrix-scored: cannot listen on %s port %u\n", qPrintable(address.toString()), portNumber);
    return 1;
  }
  std::printf("mobrix-scored listening on %s port %u\n", qPrintable(address.toString()), bound);
  std::fflush(stdout);
  return app.exec();
}
