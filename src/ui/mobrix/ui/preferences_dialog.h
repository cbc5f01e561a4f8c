// "prefsfrm": the user's choices of looks, sounds, language, dictionary,
// ports and proxy, and the rule values of the games to come. The looks,
// pictures, transition and language act and are kept the moment they are
// chosen; the sounds, switches, cursor, ports and proxy wait for OK and are
// kept at exit with the other settings.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "mobrix/engine/game.h"

#include "mobrix/storage/settings_store.h"
#include "mobrix/ui/looks.h"
#include "mobrix/ui/widgets.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;

namespace mobrix::ui {

class MainWindow;

// How the dialog reaches the settings store and tells the program.
struct PreferencesLinks {
  SettingsStore* store = nullptr;         // none: nothing is written
  std::function<void(bool ok)> written;   // after each write made at once
  std::function<void()> languageChosen;   // the language was kept
};

class PreferencesDialog : public BackgroundDialog {
  Q_OBJECT
 public:
  PreferencesDialog(Game& game, MainWindow& window, PreferencesLinks links);

  // Tests answer these instead of the colour and file dialogs: the chosen
  // colour (invalid: cancelled), the chosen file (empty: cancelled).
  std::function<QColor(const QColor& current)> chooseColour;
  std::function<QString(const QString& folder, const QString& filter)> chooseFile;

  QTabWidget* Pages() const { return pages_; }
  // The page names in order: "config", "display", "sound", "language",
  // "advanced", "update".
  static const char* const kPageNames[6];

  void ChooseLanguage(int language);
  void ChooseDictionary(int row);
  void Accept();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  QString T(const char* id) const;
  QWidget* BuildConfigPage();
  QWidget* BuildDisplayPage();
  QWidget* BuildColourButtons();
  QWidget* BuildSoundPage();
  QWidget* BuildLanguagePage();
  QWidget* BuildAdvancedPage();
  QWidget* BuildUpdatePage();
  void SetCaptions();
  void FillFromMemory();
  void ShowProxy();
  void FillConfigBoxes();
  void FillDictionaries();
  void ShowDictionaryDescription();

  // The number in `box`, or nothing after telling the user and putting
  // `shown` back in it.
  std::optional<int> ReadNumber(QLineEdit* box, int low, int high, int shown);
  RuleSet& EditedRules();
  void EditCount();
  void EditValue();
  void EditBonus();
  void EditMultiplier();
  // "prefsload" and "prefslaunch".
  void LoadConfigFile();
  void LaunchCreator();

  // Applies the looks at once and keeps them.
  void LooksChanged();
  void Written(bool ok);
  void PickColour(QColor Looks::*field);
  void PickBackground();
  void PickBoard();
  void PickSquareSet();
  QString PickFile(const QString& folder, const QString& filter);
  void CheckForUpdate();

  Game& game_;
  MainWindow& window_;
  PreferencesLinks links_;
  QTabWidget* pages_ = nullptr;
  SpeedButton* ok_ = nullptr;
  SpeedButton* cancel_ = nullptr;
  SpeedButton* help_ = nullptr;
  bool rulesChanged_ = false;
  bool filling_ = false;

  // Configuration
  QComboBox* distLetter_ = nullptr;
  QLineEdit* distCount_ = nullptr;
  QComboBox* valueLetter_ = nullptr;
  QLineEdit* valueBox_ = nullptr;
  QComboBox* bonusList_ = nullptr;
  QLineEdit* bonusBox_ = nullptr;
  QComboBox* caseList_ = nullptr;
  QLineEdit* multBox_ = nullptr;
  // Affichage
  QCheckBox* checkImage_ = nullptr;
  QComboBox* cursor_ = nullptr;
  QComboBox* font_ = nullptr;
  QComboBox* wood_ = nullptr;
  QComboBox* blankTexture_ = nullptr;
  QSpinBox* letterSize_ = nullptr;
  QSpinBox* valueSize_ = nullptr;
  QCheckBox* look3d_ = nullptr;
  QCheckBox* selFrame_ = nullptr;
  QCheckBox* animatedCpu_ = nullptr;
  // Son
  std::array<QCheckBox*, 6> sounds_{};
  // Langue
  QComboBox* language_ = nullptr;
  QListWidget* dictionaries_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  std::vector<std::string> offered_;  // the dictionary names of the list, in order
  // Avancé
  QSpinBox* serverPort_ = nullptr;
  QSpinBox* clientPort_ = nullptr;
  QComboBox* transition_ = nullptr;
  QCheckBox* liveTimers_ = nullptr;
  QLineEdit* proxyServer_ = nullptr;
  QLineEdit* proxyPort_ = nullptr;
  QLineEdit* proxyUser_ = nullptr;
  QLineEdit* proxyPassword_ = nullptr;
};

}  // namespace mobrix::ui
