// "creatorfrm": the configuration creator window. It paints the premium
// layout square by square (keys 0-5 and C, or the palette and the mouse),
// edits the tile counts and values, the multipliers and the length
// bonuses, and opens and saves ".cfg" files. It never changes the game's
// rule set; a saved file is put into play by the preferences.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>

#include "mobrix/engine/game.h"
#include "mobrix/ui/creator_rules.h"

class QComboBox;
class QGridLayout;
class QSpinBox;

namespace mobrix::ui {

class CreatorGrid;

class ConfigCreator : public QDialog {
  Q_OBJECT
 public:
  // Starts from the rule set in effect (written to "temp.tmp" and read back).
  ConfigCreator(Game& game, QWidget* parent = nullptr);
  CreatorRules& Rules() { return rules_; }
  // The commands of the window's buttons, without their file dialogs.
  void NewLayout();
  bool OpenFile(const std::filesystem::path& file);
  bool SaveFile(const std::filesystem::path& file);
  // The lists and spin boxes show the stored numbers again.
  void ShowNumbers();

 private:
  QString T(const char* id) const { return QString::fromStdString(game_.Text(id)); }
  void BuildNumbers(QGridLayout* grid);
  void Store();

  Game& game_;
  CreatorRules rules_;
  CreatorGrid* grid_;
  QComboBox *countLetter_, *valueLetter_, *bonusLength_, *kind_;
  QSpinBox *count_, *value_, *bonus_, *multiplier_;
  bool showing_ = false;
};

// The preferences' "prefsload": asks for a ".cfg" file and puts it into
// play (the setting Config) when the game's reader accepts it; a refused
// file is named with its fault and nothing changes. A game in progress
// keeps its rules until the next new game. True when taken. `choose`
// answers instead of the file dialog (folder, filter; empty: cancelled).
using FileChooser = std::function<QString(const QString& folder, const QString& filter)>;
bool ChooseAndLoadConfiguration(Game& game, QWidget* parent, const FileChooser& choose = {});
bool LoadConfiguration(Game& game, const std::filesystem::path& file);

}  // namespace mobrix::ui
