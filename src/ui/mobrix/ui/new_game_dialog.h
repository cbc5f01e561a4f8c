// "Nouvelle Partie": edits the options of the next game. A local game has
// up to three computer players; a hosted game has persons on the network
// only. The level lists write their seat's level at once, the other
// controls only when OK is pressed.
#pragma once

#include <array>
#include <functional>

#include "mobrix/engine/game.h"
#include "mobrix/ui/widgets.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QGridLayout;

namespace mobrix::ui {

class NewGameDialog : public BackgroundDialog {
  Q_OBJECT
 public:
  // Mode list entries of a local game and of a hosted one.
  enum LocalMode { kStandard = 0, kDuplicate = 1, kChallenge = 2, kDemo = 3 };
  enum HostedMode { kBlitz = 2 };

  // `hosted`: the hosted face; `serverListening`: the TCP server is on.
  NewGameDialog(Game& game, bool hosted, bool serverListening, QWidget* parent = nullptr);

  // How the dialog tells the user something (a message box by default).
  std::function<void(const QString&)> inform;

  void ApplyModeRules();
  // Stores the controls into the options and closes with the OK result.
  void StoreAndAccept();
  bool Hosted() const { return hosted_; }
  void TickComputer(int computer, bool on);
  int ComputersTicked() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void BuildControls();
  void BuildComputers(QGridLayout* grid);
  void BuildClockAndMode(QGridLayout* grid);
  void BuildRules(QGridLayout* grid);
  void Fill();
  void FillCaptions();
  void UpdateStrategyBoxes();
  void Computer2Toggled(bool on);
  void ShowTournament();
  QString T(const char* id) const;
  int Mode() const;

  Game& game_;
  bool hosted_;
  bool serverListening_;
  bool rulesRun_ = false;
  std::array<QCheckBox*, 4> computer_{};
  std::array<QLabel*, 4> computerLabel_{};
  std::array<QComboBox*, 4> level_{};
  std::array<QLabel*, 4> levelLabel_{};
  std::array<QCheckBox*, 4> strategy_{};
  QSpinBox* minutes_ = nullptr;
  QLabel* clockLabel_ = nullptr;
  QLabel* minutesLabel_ = nullptr;
  QCheckBox* wholeGame_ = nullptr;
  QCheckBox* extraTime_ = nullptr;
  QComboBox* mode_ = nullptr;
  QLabel* modeLabel_ = nullptr;
  QCheckBox* thinksAfter_ = nullptr;
  QCheckBox* drawRules_ = nullptr;
  QCheckBox* pass_ = nullptr;
  QCheckBox* suggestion_ = nullptr;
  QSpinBox* maxLetters_ = nullptr;
  QLabel* maxLabel_ = nullptr;
  QCheckBox* spectators_ = nullptr;
  QCheckBox* joker_ = nullptr;
  QCheckBox* randomWalls_ = nullptr;
  QCheckBox* computerWord_ = nullptr;
  QLabel* note_ = nullptr;
  QSpinBox* tournament_ = nullptr;
  SpeedButton* ok_ = nullptr;
  SpeedButton* cancel_ = nullptr;
};

}  // namespace mobrix::ui
