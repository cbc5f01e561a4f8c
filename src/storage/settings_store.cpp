/*
 * Loads and saves the program's Settings through QSettings: from the current user's registry key
 * on Windows, from a per-user INI file elsewhere, or from an INI file the caller names. Two tables
 * bind key names to Settings members, one for texts and one for flags, so Read and Write loop over
 * them, while numeric keys with their own bounds are handled one by one. Every read goes through
 * FindKey, so a key matches whatever its letter case, and every write goes through PutValue, which
 * first erases spellings that differ only in case. A value that is missing, unparsable or out of
 * range leaves the matching field as the caller passed it in.
 */
#include "mobrix/storage/settings_store.h"

#include <QSettings>
#include <QStringList>
#include <optional>

namespace mobrix {

namespace {

// How a stored number switches a flag on.
enum class FlagRule {
  EqualsOne,     // on when 1, off for any other number
  AboveZero,     // on when greater than 0
  ZeroOrOne,     // 1 on, 0 off, any other number keeps the default
};

// Binds a flag key, through a pointer to member, to the bool field it sets and to the rule that
// turns its stored number into on or off.
struct FlagKey {
  const char* key;
  bool Settings::*field;
  FlagRule rule;
};

struct TextKey {
  const char* key;
  std::string Settings::*field;
};

// Read and Write both loop over this table, so one row here is enough to load and save another
// std::string member.
constexpr TextKey kTexts[] = {
    {"Config", &Settings::Config},
    {"Dictionary", &Settings::Dictionary},
    {"Player", &Settings::PlayerName},
    {"CasesGfx", &Settings::CasesGfx},
    {"ProxyServer", &Settings::ProxyServer},
    {"ProxyUsername", &Settings::ProxyUsername},
    {"ProxyPassword", &Settings::ProxyPassword},
};

// Keys with a slash live in the Sounds group of the store. Only MarkLastMove and ScoresInListOnly
// ignore numbers other than 0 and 1.
constexpr FlagKey kFlags[] = {
    {"AnimatedCPU", &Settings::AnimatedCPU, FlagRule::AboveZero},
    {"LiveTimers", &Settings::LiveTimers, FlagRule::EqualsOne},
    {"SelFrame", &Settings::SelFrame, FlagRule::EqualsOne},
    {"Remember", &Settings::Remember, FlagRule::AboveZero},
    {"Sounds/ChatBeep", &Settings::ChatBeep, FlagRule::EqualsOne},
    {"Sounds/LetterClick", &Settings::LetterClick, FlagRule::EqualsOne},
    {"Sounds/Bonus", &Settings::SoundBonus, FlagRule::EqualsOne},
    {"Sounds/Chrono", &Settings::SoundChrono, FlagRule::EqualsOne},
    {"Sounds/Joker", &Settings::SoundJoker, FlagRule::EqualsOne},
    {"Sounds/Turn", &Settings::SoundTurn, FlagRule::EqualsOne},
    {"MarkLastMove", &Settings::MarkLastMove, FlagRule::ZeroOrOne},
    {"ScoresInListOnly", &Settings::ScoresInListOnly, FlagRule::ZeroOrOne},
};

// Windows keeps the settings in the registry under the current user; other systems use a per-user
// INI file.
std::unique_ptr<QSettings> UserStore() {
#ifdef Q_OS_WIN
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Mobrix"), QSettings::NativeFormat);
#else
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Mobrix"),
                                     QStringLiteral("Mobrix"));
#endif
}

// The key as the file spells it, whatever its letter case.
std::optional<QString> FindKey(const QSettings& store, const QString& key) {
  // An exact match is tried first, so the full key scan runs only when the spelling differs; if
  // several case variants exist, the first one allKeys lists wins.
  if (store.contains(key)) return key;
  for (const QString& k : store.allKeys())
    if (k.compare(key, Qt::CaseInsensitive) == 0) return k;
  return std::nullopt;
}

std::optional<QString> ReadText(const QSettings& store, const char* name) {
  const std::optional<QString> key = FindKey(store, QString::fromLatin1(name));
  if (!key) return std::nullopt;
  const QVariant value = store.value(*key);
  // An unquoted comma in a hand-edited file reads as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
  return value.toString();
}

std::optional<int> ReadInt(const QSettings& store, const char* name) {
  const std::optional<QString> text = ReadText(store, name);
  if (!text) return std::nullopt;
  bool ok = false;
  // Spaces around the number are allowed, so " 42 " reads as 42, while "4x" or an empty value
  // fails and gives nullopt.
  const int value = text->trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> ReadInt(const QSettings& store, const char* name, int low, int high) {
  const std::optional<int> value = ReadInt(store, name);
  // Both bounds are inclusive, and a number outside them counts as absent; for example, 70000
  // fails a 0..65535 range.
  return value && *value >= low && *value <= high ? value : std::nullopt;
}

std::optional<bool> ReadFlag(const QSettings& store, const char* name, FlagRule rule) {
  const std::optional<int> value = ReadInt(store, name);
  if (!value) return std::nullopt;
  // With a stored 2, EqualsOne gives off, AboveZero gives on, and ZeroOrOne gives nullopt, so the
  // caller keeps its default.
  switch (rule) {
    case FlagRule::EqualsOne: return *value == 1;
    case FlagRule::AboveZero: return *value > 0;
    case FlagRule::ZeroOrOne: return *value == 0 || *value == 1 ? std::optional<bool>(*value == 1) : std::nullopt;
  }
  return std::nullopt;
}

// Writes one value, dropping the spellings of the same name in another
// letter case so that the next read cannot find a stale one first.
void PutValue(QSettings& store, const char* name, const QVariant& value) {
  const QString key = QString::fromLatin1(name);
  for (const QString& k : store.allKeys())
    if (k != key && k.compare(key, Qt::CaseInsensitive) == 0) store.remove(k);
  store.setValue(key, value);
}

}  // namespace

SettingsStore::SettingsStore() : store_(UserStore()) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : store_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::FileName() const { return store_->fileName(); }

std::optional<QString> SettingsStore::TextValue(const char* name) const { return ReadText(*store_, name); }

std::optional<int> SettingsStore::Number(const char* name) const { return ReadInt(*store_, name); }

void SettingsStore::Put(const char* name, const QVariant& value) { PutValue(*store_, name, value); }

// QSettings::sync writes pending changes and reloads changes made elsewhere; the result is true
// only when no error is reported after that.
bool SettingsStore::Sync() {
  store_->sync();
  return store_->status() == QSettings::NoError;
}

// Saves only the language key and flushes at once, leaving the other stored settings as they are.
bool SettingsStore::WriteLanguage(int language) {
  Put("language", language);
  return Sync();
}

// Effect is taken only when it is one of these four numbers; any other number keeps the default.
bool IsTransition(int effect) { return effect == 0 || effect == 61 || effect == 51 || effect == 97; }

// Fields whose key is missing or rejected keep what the caller put in settings, so defaults must
// be filled in before the call.
void SettingsStore::Read(Settings& settings) const {
  // An empty text counts as absent, so a blank entry cannot clear a default name or path.
  for (const TextKey& t : kTexts)
    if (std::optional<QString> value = ReadText(*store_, t.key); value && !value->isEmpty())
      settings.*t.field = value->toStdString();
  if (std::optional<int> port = ReadInt(*store_, "ProxyPort", 0, 65535)) settings.ProxyPort = *port;
  if (std::optional<int> effect = ReadInt(*store_, "Effect"); effect && IsTransition(*effect))
    settings.Effect = *effect;
  for (const FlagKey& f : kFlags)
    if (std::optional<bool> value = ReadFlag(*store_, f.key, f.rule)) settings.*f.field = *value;
  // Only 0 and 1 are accepted, so the cast to a byte loses nothing.
  if (std::optional<int> language = ReadInt(*store_, "language", 0, 1))
    settings.Language = static_cast<std::uint8_t>(*language);
  // 0 follows the screen; a zoom of its own lies between 100 and 300 %.
  if (std::optional<int> zoom = ReadInt(*store_, "Zoom", 0, 300); zoom && (*zoom == 0 || *zoom >= 100))
    settings.Zoom = *zoom;
  if (std::optional<int> pause = ReadInt(*store_, "DemoPauseMs", 0, 60000)) settings.DemoPauseMs = *pause;
  // After the 0..28 range check, masking with 28 keeps only bits 2 to 4; for example, 13 (binary
  // 1101) is stored as 12.
  if (std::optional<int> seats = ReadInt(*store_, "ExpertSeats", 0, 28)) settings.ExpertSeats = *seats & 28;
  if (std::optional<int> think = ReadInt(*store_, "ExpertThinkMs", 0, 60000)) settings.ExpertThinkMs = *think;
}

// Writes every field whatever its value, then flushes. Flags are stored as 1 or 0, which every
// FlagRule reads back unchanged.
bool SettingsStore::Write(const Settings& settings) {
  for (const TextKey& t : kTexts) PutValue(*store_, t.key, QString::fromStdString(settings.*t.field));
  for (const FlagKey& f : kFlags) PutValue(*store_, f.key, settings.*f.field ? 1 : 0);
  PutValue(*store_, "ProxyPort", settings.ProxyPort);
  PutValue(*store_, "Effect", settings.Effect);
  PutValue(*store_, "language", static_cast<int>(settings.Language));
  PutValue(*store_, "Zoom", settings.Zoom);
  PutValue(*store_, "DemoPauseMs", settings.DemoPauseMs);
  PutValue(*store_, "ExpertSeats", settings.ExpertSeats);
  PutValue(*store_, "ExpertThinkMs", settings.ExpertThinkMs);
  return Sync();
}

}  // namespace mobrix
