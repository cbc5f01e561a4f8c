// The main window: the whole playing surface. It shows the game as the
// model stands, repainting the parts the game reports as changed, and
// forwards the player's commands to the game.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <set>

#include "mobrix/engine/game.h"
#include "mobrix/ui/chat_panel.h"
#include "mobrix/ui/dialogs.h"
#include "mobrix/ui/help_window.h"
#include "mobrix/ui/looks.h"
#include "mobrix/ui/main_controls.h"
#include "mobrix/ui/network_commands.h"
#include "mobrix/ui/pictures.h"
#include "mobrix/ui/preferences_dialog.h"
#include "mobrix/ui/saved_games.h"
#include "mobrix/ui/score_publishing.h"
#include "mobrix/ui/site_pages.h"
#include "mobrix/ui/sound_player.h"
#include "mobrix/ui/view_menu.h"
#include "mobrix/ui/zoom_view.h"

class QEventLoop;
class QTimer;

namespace mobrix {
class PlayerAids;
}

namespace mobrix::ui {

class MainWindow : public QMainWindow, public GameView {
  Q_OBJECT
 public:
  explicit MainWindow(Game& game, Looks looks = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // --- GameView ---
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& question) override;
  char AskBlankLetter(int tile) override;
  std::optional<std::string> AskText(const std::string& caption, const std::string& prompt) override;
  void PlaySound(Sound sound) override;
  void Changed(unsigned parts) override;
  void ShowGameOver(const GameOverInfo& info) override;
  void ShowRoundTable(const RoundTable& table) override;
  void ScheduleDemoTurn(std::function<void()> turn) override;

  // Enables the aid buttons and shortcuts, for these aids.
  void SetAids(PlayerAids& aids);

  // --- commands ---
  void NewGameCommand();
  void ShowRules();
  void ShowHelp();
  void ShowAbout();
  void Rename();
  void ToggleAddress();
  void ToggleComputerRack(int seat);
  void SetDebugMode();
  // Ends a demonstration where it stands (the Pass button shows "Stop" then).
  void StopDemonstration();
  // Sizes the window to a zoom in percent of its designed size in screen
  // pixels (0: the screen's); the settings keep theirs.
  void SetZoom(int percent);
  int Zoom() const { return zoom_; }
  // The zoom the window shows now: its set zoom, or the largest that fits
  // when it is maximised.
  int ShownZoom() const;
  // Where a control of the playing surface lies in the window, in pixels.
  QRect OnWindow(const QWidget* control) const;
  ViewMenu* View() const { return viewMenu_; }
  HelpOpener& Help() { return *help_; }
  ScorePublishing& Publishing() { return *publishing_; }
  // The Internet menu's pages and the publication's account page.
  SitePages& Site() { return *site_; }
  // Re-reads the pictures and tile looks (after the looks changed).
  void ApplyLooks();
  // The help page of the current language, in the installation folder.
  std::filesystem::path HelpFile() const;

  // The Host and Connect buttons, the chat input and the beep: greyed
  // ("notavailable") until the network tables are wired to them.
  void SetNetworkAvailable(bool on);
  ChatPanel& Chat() { return *chat_; }
  NetworkCommands& Network() { return *network_; }
  // New Game while hosting: the network starts the game; false when it
  // has none to start and the local dialog opens.
  std::function<bool()> hostedNewGame;

  const MainControls& Controls() const { return c_; }
  SavedGamesCommands& SavedGames() { return *savedGames_; }
  SoundPlayer& Sounds() { return *sounds_; }
  const Pictures& Pics() const { return pictures_; }
  const TileLooks& TileLook() const { return tileLooks_; }
  const Looks& WindowLooks() const { return looks_; }
  // The preferences change the looks, then call ApplyLooks.
  Looks& EditLooks() { return looks_; }
  // Every caption again, in the language in force.
  void Retranslate();
  // The "Préférences" button: one dialog at a time.
  void ShowPreferences();
  PreferencesDialog* Preferences() const { return preferences_; }
  PreferencesLinks preferencesLinks;
  // The colours the secondary windows take from this one.
  WindowColours SecondaryColours() const;
  // A window test answers the blank prompt through this key, as the tile
  // receives it.
  void TileKey(int tile, int key, const QString& text);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void BuildWindow();
  void ConnectCommands();
  void ConnectTiles();
  void TranslateWindow();
  void ApplyColours();
  void ApplyTileColours();
  void PreparePassButton();
  void MarkUnavailable();
  QString SquareTip(int column, int row) const;
  void ScaleMenus();
  QString T(const char* id) const;

  void RefreshTiles();
  void RefreshTile(int i);
  void RefreshBoard();
  void RefreshScores();
  void RefreshTurn();
  void RefreshBag();
  void RefreshMoveList();
  void RefreshClock();
  void Pause(int ms);
  void CoverRack();
  void DismissRoundTable();

  void TilePressed(TZuScrabble* tile, Qt::MouseButton button);
  void TileReleased(TZuScrabble* tile, Qt::MouseButton button, bool moved);
  void TileClicked(TZuScrabble* tile);
  void TileContextPopup(TZuScrabble* tile);
  void LevelMenu(int seat, const QPoint& at);
  int TileIndex(const TZuScrabble* tile) const;
  bool HeldArrow(int& dx, int& dy) const;

  Game* game_;
  GameView* previousView_;
  Looks looks_;
  TileLooks tileLooks_;
  Pictures pictures_;
  QImage background_;
  QWidget* form_ = nullptr;  // the playing surface, shown through zoomView_
  ZoomView* zoomView_ = nullptr;
  ViewMenu* viewMenu_ = nullptr;
  class AnalysisPanel* analysis_ = nullptr;
  HelpOpener* help_ = nullptr;
  MainControls c_;
  HiddenMenu hidden_;
  MessageBoxes boxes_;
  SoundPlayer* sounds_ = nullptr;
  SavedGamesCommands* savedGames_ = nullptr;
  ChatPanel* chat_ = nullptr;
  NetworkCommands* network_ = nullptr;
  bool networkAvailable_ = false;
  ScorePublishing* publishing_ = nullptr;
  SitePages* site_ = nullptr;
  QTimer* clockTimer_ = nullptr;
  QTimer* demoTimer_ = nullptr;
  std::function<void()> demoTurn_;  // waiting for demoTimer_
  bool stopButton_ = false;         // the Pass button stops a demonstration
  int zoom_ = 100;
  std::set<int> heldArrows_;
  PlayerAids* aids_ = nullptr;
  bool arrowPlaced_ = false;
  bool showingIp_ = true;
  bool firstActivation_ = true;
  char pendingKey_ = 0;
  QEventLoop* blankLoop_ = nullptr;
  QPointer<RoundTableWindow> roundTable_;
  QPointer<PreferencesDialog> preferences_;
};

}  // namespace mobrix::ui
