// The view menu, a submenu of the game menu: the window's zoom, the frame
// of the last word played, the score box after each move and the pause
// between the moves of a demonstration. Each entry takes effect at once.
#pragma once

#include <QMenu>
#include <functional>

#include "mobrix/engine/game.h"

class QActionGroup;

namespace mobrix::ui {

class ViewMenu : public QMenu {
  Q_OBJECT
 public:
  // The pauses offered between the moves of a demonstration, in ms.
  static const std::vector<int>& DemoPauses();

  ViewMenu(Game& game, QWidget* parent);
  // Marks the zoom in use (none when it is not one of the steps).
  void ShowZoom(int percent);
  QAction* ZoomInAction() const { return zoomIn_; }
  QAction* ZoomOutAction() const { return zoomOut_; }
  QAction* MarkAction() const { return mark_; }
  QAction* ScoresInListAction() const { return scoresInList_; }
  QMenu* ZoomMenu() const { return zoomMenu_; }
  QMenu* PauseMenu() const { return pauseMenu_; }

  // A zoom was chosen (percent).
  std::function<void(int)> zoomChosen;
  // The board must be drawn again (the frame of the last word).
  std::function<void()> boardChanged;
  // A setting was changed here (after zoomChosen for a zoom): it is kept
  // at once.
  std::function<void()> settingsChanged;

 private:
  QString T(const char* id) const { return QString::fromStdString(game_.Text(id)); }
  void BuildZoom();
  void BuildPause();
  void StepZoom(int direction);
  void ChooseZoom(int percent);
  void Kept() const;
  Game& game_;
  QMenu* zoomMenu_ = nullptr;
  QMenu* pauseMenu_ = nullptr;
  QActionGroup* zoomGroup_ = nullptr;
  QAction* zoomIn_ = nullptr;
  QAction* zoomOut_ = nullptr;
  QAction* mark_ = nullptr;
  QAction* scoresInList_ = nullptr;
  int zoom_ = 100;
};

}  // namespace mobrix::ui
