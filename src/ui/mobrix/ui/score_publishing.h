// The game-over window's publish button: enabled only for a game that may
// publish its score, it opens the publication window. Holds the online
// settings, read from the user's settings store.
#pragma once

#include <QObject>
#include <QSettings>
#include <memory>

#include "mobrix/engine/game.h"
#include "mobrix/online/online_settings.h"
#include "mobrix/ui/dialogs.h"
#include "mobrix/ui/looks.h"

namespace mobrix::ui {

class ScorePublishing : public QObject {
  Q_OBJECT
 public:
  // `store` is where the preferences are kept (read now; Remember is
  // written back when the publication window closes).
  ScorePublishing(Game& game, std::unique_ptr<QSettings> store, QObject* parent = nullptr);
  OnlineSettings& Settings() { return settings_; }
  // Enables the window's publish button when the game may publish, and
  // opens the publication window (coloured like `over`) from it.
  void Offer(GameOverDialog& dialog, QWidget* over, const WindowColours& colours);

 signals:
  // A page of the site should be shown (the account page).
  void OpenPage(const QString& url);

 private:
  Game& game_;
  std::unique_ptr<QSettings> store_;
  OnlineSettings settings_;
};

// The store the preferences are kept in on this system.
std::unique_ptr<QSettings> UserSettingsStore();

}  // namespace mobrix::ui
