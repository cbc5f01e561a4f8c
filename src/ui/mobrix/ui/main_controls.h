// The controls of the main window, at their designed places. Each carries
// its name as object name, so that captions can be translated by name and
// tests can find it.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <array>

#include "mobrix/ui/board_picture.h"
#include "mobrix/ui/led_clock.h"
#include "mobrix/ui/tile_widget.h"
#include "mobrix/ui/widgets.h"

namespace mobrix::ui {

struct ScoreRow {
  QLabel* name = nullptr;    // "name" + n
  QLabel* clock = nullptr;   // "chronop" + n
  QLabel* score = nullptr;   // "score" + n
  QLabel* ok = nullptr;      // "ok" + n
};

struct MainControls {
  SpeedButton* newgame = nullptr;
  QMenu* gameMenu = nullptr;
  QAction* load = nullptr;
  QAction* save = nullptr;
  QAction* saveHtml = nullptr;
  QAction* saveHtmlLight = nullptr;
  QAction* spect = nullptr;
  QAction* quit = nullptr;
  SpeedButton* prefsbtn = nullptr;
  SpeedButton* commbtn = nullptr;
  SpeedButton* hostbutton = nullptr;
  SpeedButton* connectbutton = nullptr;
  QLineEdit* editnom = nullptr;
  SpeedButton* nombtn = nullptr;
  QLabel* labelip = nullptr;
  QLabel* adip = nullptr;
  SpeedButton* nextidnet = nullptr;
  QLabel* dicolabel = nullptr;
  SpeedButton* rulesbtn = nullptr;
  BoardView* plateau = nullptr;
  RoundedFrame* panneauscores = nullptr;
  QLabel* label1 = nullptr;
  std::array<ScoreRow, 5> seats;  // 1..4
  QLabel* tpimage = nullptr;
  QLabel* maxscore = nullptr;
  QLabel* label4 = nullptr;
  QLabel* labelsac = nullptr;
  QLabel* saclabel = nullptr;
  QPlainTextEdit* liste1 = nullptr;
  LedClock* chrono = nullptr;
  QLabel* label3 = nullptr;
  QPlainTextEdit* memoChat = nullptr;
  QLineEdit* txttosend = nullptr;
  QLabel* image2 = nullptr;
  QLabel* rackCover = nullptr;  // over the rack while a duplicate round table is open
  std::array<TZuScrabble*, 15> tiles{};  // 1..14
  std::array<QLabel*, 5> lablet{};       // 2..4
  QLabel* blankArrow = nullptr;          // points at a blank waiting for its letter
  SpeedButton* shufflebtn = nullptr;
  SpeedButton* checkrackbtn = nullptr;
  SpeedButton* btnvalider = nullptr;
  SpeedButton* btnannuler = nullptr;
  SpeedButton* btnpasser = nullptr;
  SpeedButton* btndico = nullptr;
  SpeedButton* evalbtn = nullptr;
  SpeedButton* bestwordbtn = nullptr;
  SpeedButton* suggbtn = nullptr;
  SpeedButton* sevenbutton = nullptr;
  SpeedButton* bestscorebtn = nullptr;
  SpeedButton* aboutbtn = nullptr;
  SpeedButton* helpbtn = nullptr;
  QMenu* blankmenu = nullptr;
  QMenu* computermenu = nullptr;
  QMenu* internetMenu = nullptr;

  // Commands that come with later versions: disabled, their tooltip says so.
  std::vector<QWidget*> unavailable;
  std::vector<QAction*> unavailableActions;
  // Network play's controls: greyed until the network tables drive them.
  std::vector<QWidget*> network;

  // Every button of the window.
  std::vector<SpeedButton*> Buttons() const;
};

// Creates the controls on `form` (the client area).
void BuildMainControls(QWidget* form, const TileLooks& tileLooks, MainControls& c);

// The hidden menu: actions with shortcuts, added to `window`. Entries whose
// command comes with a later part of the game are there but disabled.
struct HiddenMenu {
  QAction* refresh = nullptr;     // Ctrl+Z: shuffle
  QAction* aide = nullptr;        // F1
  std::array<QAction*, 5> lettresordi{};  // Ctrl+2..Ctrl+4
  QAction* cheat = nullptr;       // Ctrl+Shift+F12
  std::vector<QAction*> later;    // F3..F9, Ctrl+G, Ctrl+Shift+F9
};
void BuildHiddenMenu(QWidget* window, HiddenMenu& m);

}  // namespace mobrix::ui
