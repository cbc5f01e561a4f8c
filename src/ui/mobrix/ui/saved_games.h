// The commands of the "Saved Games": save, load, the web pages and the game
// record, the temporary save around a change of board pictures, and the
// hidden switch that allows saving a tournament game before its end.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "mobrix/engine/game.h"
#include "mobrix/storage/challenge.h"
#include "mobrix/storage/game_register.h"
#include "mobrix/ui/main_controls.h"

namespace mobrix::ui {

class SavedGamesCommands : public QObject {
 public:
  SavedGamesCommands(Game& game, QWidget* window, const MainControls& controls, QObject* parent = nullptr);

  // The file dialogs: (for saving?, filter, default suffix) -> the chosen
  // path, empty when cancelled. Tests answer here instead of a dialog.
  std::function<QString(bool forSave, const QString& filter, const QString& suffix)> choosePath;
  // What the window updates after a game was loaded.
  std::function<void()> afterLoad;
  // While this window hosts: the seats a loaded network game may have, and
  // what takes such a game up with the connected players once loaded.
  std::function<int()> hostedSeats;
  std::function<void()> resumeOnline;
  // The register of challenges taken up; the user's own by default.
  GameRegister challenges = ChallengeRegister();

  void Save();
  void Load();
  void SaveHtml(bool light);
  void ExportGcg();
  // Ctrl+Shift+F9: a tournament game may be saved before its end until
  // the program closes.
  void UnlockTournamentSave() { tournamentSaveUnlocked_ = true; }
  // "Temp.svd" in the user's folder, around a change of pictures.
  bool SaveTemp();
  bool ReloadTemp();
  QString SavedGamesFolder() const;

 private:
  QString Choose(bool forSave, const QString& filter, const QString& suffix);
  void Report(const std::string& problem);

  Game& game_;
  QWidget* window_;
  const MainControls& c_;
  ChallengeFiles challengeFiles_;
  bool tournamentSaveUnlocked_ = false;
};

}  // namespace mobrix::ui
