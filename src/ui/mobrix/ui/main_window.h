// The main window: it shows the game and forwards the player's commands to it.
#pragma once

#include <QMainWindow>

#include "mobrix/engine/game.h"

namespace mobrix::ui {

class MainWindow : public QMainWindow, public GameView {
  Q_OBJECT
 public:
  explicit MainWindow(Game& game, QWidget* parent = nullptr);

  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& question) override;
  char AskBlankLetter(int tile) override;
  void PlaySound(Sound sound) override;
  void Changed(unsigned parts) override;
  void ShowGameOver(const GameOverInfo& info) override;

 private:
  Game* game_;
};

}  // namespace mobrix::ui
