// The web pages of the score service: plain HTML, every user text escaped.
// The popup pages carry the markers the game looks for in a popup window:
// "XBM0" + name + ">" to host, "XBM1" + name + ">" to stop hosting, and
// "MBN" + name + "MBI" + address + "MBE" to join.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "score_store.h"

namespace mobrix::scored {

QString Escaped(const QString& text);
// Names shown in the lobby end up inside the markers, so they keep to
// letters, digits, spaces and "-_." (1 to 29 characters).
bool IsLobbyName(const QString& name);

QByteArray HomePage();
QByteArray RegisterPage(const QString& note);
QByteArray ScoresPage(const QString& mode, bool english, const QList<BestScore>& rows);
QByteArray LobbyPage(const QList<LobbyHost>& hosts);
QByteArray HostPopup(const QString& name);
QByteArray StopPopup(const QString& name);
QByteArray JoinPopup(const QString& name, const QString& address);
QByteArray MessagePage(const QString& title, const QString& text);

}  // namespace mobrix::scored
