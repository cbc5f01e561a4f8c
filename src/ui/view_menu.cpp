/*
 * Builds the View menu: a zoom submenu with fixed steps and zoom in and out shortcuts, toggles for
 * marking the last move and for scores in the list only, and a choice of demo pause. Checks write
 * straight into the game's settings, and every change is announced through settingsChanged. The
 * zoom itself is applied by the zoomChosen hook. zoom_ and the zoom checks change only when
 * ShowZoom is called, so the window must report the zoom back.
 */
#include "mobrix/ui/view_menu.h"

#include <QActionGroup>
#include <QLocale>

#include "mobrix/ui/zoom_view.h"

namespace mobrix::ui {

const std::vector<int>& ViewMenu::DemoPauses() {
  // Pauses are in milliseconds; 0 means no pause.
  static const std::vector<int> pauses = {0, 500, 1000, 1500, 2500, 4000};
  return pauses;
}

ViewMenu::ViewMenu(Game& game, QWidget* parent) : QMenu(parent), game_(game) {
  setObjectName(QStringLiteral("viewmenu"));
  setTitle(T("viewmenu"));
  BuildZoom();
  addSeparator();
  Settings& settings = game_.settings;
  mark_ = addAction(T("marklastmove"));
  mark_->setObjectName(QStringLiteral("marklastmove"));
  mark_->setCheckable(true);
  mark_->setChecked(settings.MarkLastMove);
  connect(mark_, &QAction::toggled, this, [this](bool on) {
    game_.settings.MarkLastMove = on;
    // Only this toggle also asks for the board to be redrawn, since the mark is drawn on the
    // board.
    if (boardChanged) boardChanged();
    Kept();
  });
  scoresInList_ = addAction(T("scoresinlist"));
  scoresInList_->setObjectName(QStringLiteral("scoresinlist"));
  scoresInList_->setCheckable(true);
  scoresInList_->setChecked(settings.ScoresInListOnly);
  connect(scoresInList_, &QAction::toggled, this, [this](bool on) {
    game_.settings.ScoresInListOnly = on;
    Kept();
  });
  BuildPause();
}

void ViewMenu::BuildZoom() {
  zoomMenu_ = addMenu(T("zoommenu"));
  zoomMenu_->setObjectName(QStringLiteral("zoommenu"));
  zoomGroup_ = new QActionGroup(this);
  for (int percent : ZoomSteps()) {
    // The percentage is stored as the action's data so ShowZoom can match it.
    QAction* a = zoomMenu_->addAction(QStringLiteral("%1 %").arg(percent));
    a->setCheckable(true);
    a->setData(percent);
    zoomGroup_->addAction(a);
    connect(a, &QAction::triggered, this, [this, percent] { ChooseZoom(percent); });
  }
  zoomMenu_->addSeparator();
  zoomIn_ = zoomMenu_->addAction(T("zoomin"));
  zoomIn_->setObjectName(QStringLiteral("zoomin"));
  // Ctrl+= is a second shortcut for zoom in, since on many keyboards '+' needs Shift.
  zoomIn_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(zoomIn_, &QAction::triggered, this, [this] { StepZoom(1); });
  zoomOut_ = zoomMenu_->addAction(T("zoomout"));
  zoomOut_->setObjectName(QStringLiteral("zoomout"));
  zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(zoomOut_, &QAction::triggered, this, [this] { StepZoom(-1); });
}

void ViewMenu::BuildPause() {
  pauseMenu_ = addMenu(T("demopause"));
  pauseMenu_->setObjectName(QStringLiteral("demopause"));
  auto* group = new QActionGroup(this);
  // Captions use the French locale for language 0 and English otherwise, so 1500 reads "1,5 s" or
  // "1.5 s".
  const QLocale locale(game_.settings.Language == 0 ? QLocale::French : QLocale::English);
  for (int ms : DemoPauses()) {
    QString caption = ms == 0 ? T("demopausenone") : locale.toString(ms / 1000.0) + QStringLiteral(" s");
    QAction* a = pauseMenu_->addAction(caption);
    a->setCheckable(true);
    // A saved pause not in the list leaves no entry checked.
    a->setChecked(ms == game_.settings.DemoPauseMs);
    a->setData(ms);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, ms] {
      game_.settings.DemoPauseMs = ms;
      Kept();
    });
  }
}

void ViewMenu::ShowZoom(int percent) {
  zoom_ = percent;
  // Exactly one entry ends up checked when percent is a step, and none otherwise.
  for (QAction* a : zoomGroup_->actions()) a->setChecked(a->data().toInt() == percent);
}

void ViewMenu::StepZoom(int direction) {
  const std::vector<int>& steps = ZoomSteps();
  int chosen = zoom_;
  if (direction > 0) {
    // Steps are ascending: from 130, zooming in picks 150 and zooming out picks 125. At either end
    // nothing is found and nothing changes.
    for (auto it = steps.begin(); it != steps.end(); ++it)
      if (*it > zoom_) {
        chosen = *it;
        break;
      }
  } else {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
      if (*it < zoom_) {
        chosen = *it;
        break;
      }
  }
  if (chosen != zoom_) ChooseZoom(chosen);
}

void ViewMenu::ChooseZoom(int percent) {
  // zoom_ is not updated here; it waits for ShowZoom.
  if (zoomChosen) zoomChosen(percent);
  Kept();
}

void ViewMenu::Kept() const {
  if (settingsChanged) settingsChanged();
}

}  // namespace mobrix::ui
