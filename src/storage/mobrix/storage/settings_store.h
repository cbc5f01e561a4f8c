// The user's preferences kept from one run to the next: an INI file in the
// user's configuration folder (the registry on Windows), never in the
// installation folder. Names are matched whatever their letter case, as
// older files spell some of them differently.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "mobrix/engine/settings.h"

class QSettings;

namespace mobrix {

class SettingsStore {
 public:
  // The user's own store.
  SettingsStore();
  // A store in this INI file (a portable installation, tests).
  explicit SettingsStore(const QString& iniFile);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Fills `settings` from the store. A value that is missing, does not
  // parse or is out of range leaves the field as it was (its default).
  // The installation folder (`Path`) is never taken from the store: the
  // program knows where it runs from.
  void Read(Settings& settings) const;
  // Writes every kept field; false when the store could not be written.
  bool Write(const Settings& settings);
  // The language is kept the moment it is chosen.
  bool WriteLanguage(int language);
  QString FileName() const;

  // One value by name, whatever the letter case the file spells it in:
  // nothing when it is missing (a number: or does not parse). The windows'
  // looks are kept through these.
  std::optional<QString> TextValue(const char* name) const;
  std::optional<int> Number(const char* name) const;
  // Writes one value, replacing its other spellings; Sync makes it last.
  void Put(const char* name, const QVariant& value);
  bool Sync();

 private:
  std::unique_ptr<QSettings> store_;
};

// The transition styles of the board picture: 0, 61, 51 and 97.
bool IsTransition(int effect);

}  // namespace mobrix
