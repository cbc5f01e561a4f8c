#include "site_pages.h"

#include <QDateTime>

namespace mobrix::scored {

namespace {

QByteArray Page(const QString& title, const QString& body) {
  return (QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + Escaped(title) +
          QStringLiteral("</title></head>\n<body>") + body + QStringLiteral("</body></html>\n"))
      .toUtf8();
}

QString Links() {
  return QStringLiteral(
      "<p><a href=\"/mobrix/\">Mobrix</a> | <a href=\"/mobrix/scores\">Best scores</a> | "
      "<a href=\"/mobrix/lobby\">Lobby</a> | <a href=\"/mobrix/register\">Create an account</a></p>\n");
}

QString ModeLinks() {
  QString out = QStringLiteral("<p>");
  for (const char* mode : {"solo", "standard", "duplicate"})
    for (const char* lang : {"fr", "en"})
      out += QStringLiteral("<a href=\"/mobrix/scores?mode=%1&amp;lang=%2\">%1 (%2)</a> ")
                 .arg(QLatin1String(mode), QLatin1String(lang));
  return out + QStringLiteral("</p>\n");
}

// A browser gives back a '>' of the page's text as "&gt;", but a comment
// as it stands: the markers travel in a comment, beside a line for people.
QString Popup(const QString& marker, const QString& shown) {
  return QString::fromUtf8(Page(QStringLiteral("Mobrix"), QStringLiteral("<!--") + marker +
                                                              QStringLiteral("--><p>") + Escaped(shown) +
                                                              QStringLiteral("</p>")));
}

}  // namespace

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

bool IsLobbyName(const QString& name) {
  if (name.isEmpty() || name.size() > 29) return false;
  for (QChar c : name)
    if (!(c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_') ||
          c == QLatin1Char('.')) ||
        c.unicode() > 0xFF)
      return false;
  return true;
}

QByteArray HomePage() {
  return Page(QStringLiteral("Mobrix"),
              QStringLiteral("<h1>Mobrix</h1>\n") + Links() +
                  QStringLiteral("<p>Publish your scores from the game's end-of-game window once you have an "
                                 "account, and meet other players in the lobby.</p>\n"));
}

QByteArray RegisterPage(const QString& note) {
  return Page(QStringLiteral("Create an account"),
              QStringLiteral("<h1>Create an account</h1>\n") + Links() +
                  (note.isEmpty() ? QString() : QStringLiteral("<p class=\"note\">") + Escaped(note) +
                                                    QStringLiteral("</p>\n")) +
                  QStringLiteral("<form method=\"post\" action=\"/mobrix/register\">"
                                 "<p>Name <input name=\"username\" maxlength=\"29\"></p>"
                                 "<p>Password <input name=\"password\" type=\"password\" maxlength=\"29\"></p>"
                                 "<p><input type=\"submit\" value=\"Create\"></p></form>\n"));
}

QByteArray ScoresPage(const QString& mode, bool english, const QList<BestScore>& rows) {
  QString table = QStringLiteral("<table><tr><th>#</th><th>Player</th><th>Score</th><th>Players</th>"
                                 "<th>Network</th><th>Won</th><th>Date</th></tr>\n");
  int rank = 0;
  for (const BestScore& r : rows)
    table += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td></tr>\n")
                 .arg(++rank)
                 .arg(Escaped(r.Name))
                 .arg(r.Score)
                 .arg(r.Players)
                 .arg(r.Online ? QStringLiteral("yes") : QStringLiteral("no"),
                      r.Won ? QStringLiteral("yes") : QStringLiteral("no"),
                      QDateTime::fromSecsSinceEpoch(r.When, Qt::UTC).toString(Qt::ISODate));
  table += QStringLiteral("</table>\n");
  const QString title = QStringLiteral("Best scores: %1 (%2)").arg(mode, english ? "en" : "fr");
  return Page(title, QStringLiteral("<h1>") + Escaped(title) + QStringLiteral("</h1>\n") + Links() + ModeLinks() +
                         table);
}

QByteArray LobbyPage(const QList<LobbyHost>& hosts) {
  QString body = QStringLiteral("<h1>Lobby</h1>\n") + Links() +
                 QStringLiteral("<form method=\"get\" action=\"/mobrix/popup/host\" target=\"_blank\">"
                                "<p>Your name <input name=\"name\" maxlength=\"29\"> "
                                "<input type=\"submit\" value=\"Host a game\"></p></form>\n"
                                "<form method=\"get\" action=\"/mobrix/popup/stop\" target=\"_blank\">"
                                "<p>Your name <input name=\"name\" maxlength=\"29\"> "
                                "<input type=\"submit\" value=\"Stop hosting\"></p></form>\n"
                                "<h2>Games waiting for players</h2>\n<table>\n");
  for (const LobbyHost& h : hosts)
    body += QStringLiteral("<tr><td>%1</td><td><form method=\"get\" action=\"/mobrix/popup/join\" "
                           "target=\"_blank\"><input type=\"hidden\" name=\"host\" value=\"%1\">"
                           "Your name <input name=\"name\" maxlength=\"29\"> "
                           "<input type=\"submit\" value=\"Join\"></form></td></tr>\n")
                .arg(Escaped(h.Name));
  return Page(QStringLiteral("Lobby"), body + QStringLiteral("</table>\n"));
}

QByteArray HostPopup(const QString& name) {
  return Popup(QStringLiteral("XBM0") + name + QStringLiteral(">"), QStringLiteral("Hosting a game as ") + name)
      .toUtf8();
}
QByteArray StopPopup(const QString& name) {
  return Popup(QStringLiteral("XBM1") + name + QStringLiteral(">"), QStringLiteral("No longer hosting")).toUtf8();
}
QByteArray JoinPopup(const QString& name, const QString& address) {
  return Popup(QStringLiteral("MBN") + name + QStringLiteral("MBI") + address + QStringLiteral("MBE"),
               QStringLiteral("Joining the game at ") + address)
      .toUtf8();
}

QByteArray MessagePage(const QString& title, const QString& text) {
  return Page(title, QStringLiteral("<h1>") + Escaped(title) + QStringLiteral("</h1>\n") + Links() +
                         QStringLiteral("<p>") + Escaped(text) + QStringLiteral("</p>\n"));
}

}  // namespace mobrix::scored
