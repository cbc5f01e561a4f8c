// The settings of the online services, kept in the same store as the
// other preferences: the HTTP proxy, whether the publication window fills
// in the remembered password, where the score service answers, and the
// site's pages when they should not be the language files' defaults.
#pragma once

#include <QString>

class QSettings;

namespace mobrix {

struct OnlineSettings {
  QString ProxyServer;
  QString ProxyUsername;
  QString ProxyPassword;
  int ProxyPort = 0;  // 0: no proxy
  bool Remember = false;
  // The service that "/mobrix/addscore.php" is sent to.
  QString ScoreServer = QStringLiteral("http://localhost:8090");
  // The pages of the texts "webpageurl", "forumurl", "bestscoresurl" and
  // "registerURL", when set; empty: the language file's address.
  QString WebPageUrl, ForumUrl, BestScoresUrl, RegisterUrl;

  // The address a page text stands for: the setting when there is one,
  // else `fromTexts`.
  QString PageUrl(const QString& textId, const QString& fromTexts) const;
};

// Reads and writes the fields above in `store` (keys "ProxyServer",
// "ProxyUsername", "ProxyPassword", "ProxyPort", "Remember", "ScoreServer",
// "WebPageUrl", "ForumUrl", "BestScoresUrl", "RegisterUrl").
OnlineSettings ReadOnlineSettings(const QSettings& store);
void WriteOnlineSettings(QSettings& store, const OnlineSettings& settings);
// Only "Remember", as the publication window writes it when it closes.
void WriteRemember(QSettings& store, bool remember);

}  // namespace mobrix
