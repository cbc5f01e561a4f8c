/*
 * Maps OnlineSettings to keys of a QSettings store. The string fields share one table of key names
 * and member pointers, so reading and writing go through the same list. The port and Remember are
 * stored as integers and handled apart.
 */
#include "mobrix/online/online_settings.h"

#include <QSettings>

namespace mobrix {

namespace {

struct TextKey {
  const char* key;
  // The member pointer lets the loops reach each field as s.*field.
  QString OnlineSettings::*field;
};

const TextKey kTexts[] = {
    {"ProxyServer", &OnlineSettings::ProxyServer},     {"ProxyUsername", &OnlineSettings::ProxyUsername},
    {"ProxyPassword", &OnlineSettings::ProxyPassword}, {"ScoreServer", &OnlineSettings::ScoreServer},
    {"WebPageUrl", &OnlineSettings::WebPageUrl},       {"ForumUrl", &OnlineSettings::ForumUrl},
    {"BestScoresUrl", &OnlineSettings::BestScoresUrl}, {"RegisterUrl", &OnlineSettings::RegisterUrl},
};

int ReadInt(const QSettings& store, const char* key, int fallback) {
  bool ok = false;
  // The value is read as text and trimmed before parsing, so " 8080 " gives 8080. Text that does
  // not parse gives the fallback.
  const int value = store.value(QLatin1String(key)).toString().trimmed().toInt(&ok);
  return ok ? value : fallback;
}

}  // namespace

QString OnlineSettings::PageUrl(const QString& textId, const QString& fromTexts) const {
  const QString* chosen = textId == QLatin1String("webpageurl")      ? &WebPageUrl
                          : textId == QLatin1String("forumurl")      ? &ForumUrl
                          : textId == QLatin1String("bestscoresurl") ? &BestScoresUrl
                          : textId == QLatin1String("registerURL")   ? &RegisterUrl
                                                                     : nullptr;
  // An unknown text id, or an empty setting, falls back to fromTexts. Ids are compared exactly, so
  // "registerURL" must keep its case.
  return chosen && !chosen->isEmpty() ? *chosen : fromTexts;
}

OnlineSettings ReadOnlineSettings(const QSettings& store) {
  OnlineSettings s;
  // A missing key keeps the struct's default, such as the localhost score server. A key that is
  // present but empty sets the field to empty.
  for (const TextKey& t : kTexts)
    if (store.contains(QLatin1String(t.key))) s.*t.field = store.value(QLatin1String(t.key)).toString();
  const int port = ReadInt(store, "ProxyPort", 0);
  // Ports out of range, such as 70000, become 0, which means no proxy.
  s.ProxyPort = port >= 0 && port <= 65535 ? port : 0;
  // Any positive number means true, while "0", negatives and non-numbers mean false. The value is
  // written back as 1 or 0.
  s.Remember = ReadInt(store, "Remember", 0) > 0;
  return s;
}

void WriteOnlineSettings(QSettings& store, const OnlineSettings& s) {
  for (const TextKey& t : kTexts) store.setValue(QLatin1String(t.key), s.*t.field);
  store.setValue(QStringLiteral("ProxyPort"), s.ProxyPort);
  WriteRemember(store, s.Remember);
}

void WriteRemember(QSettings& store, bool remember) { store.setValue(QStringLiteral("Remember"), remember ? 1 : 0); }

}  // namespace mobrix
