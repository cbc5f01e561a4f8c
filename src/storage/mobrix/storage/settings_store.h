// The user's preferences kept from one run to the next: an INI file in the
// user's configuration folder (the registry on Windows), never in the
// installation folder. Names are matched whatever their letter case, as
// older files spell some of them differently.
#pragma once

#include <QString>
#include <memory>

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
  QString FileName() const;

 private:
  std::unique_ptr<QSettings> store_;
};

}  // namespace mobrix
