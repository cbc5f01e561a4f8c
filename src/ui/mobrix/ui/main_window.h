// The main window: the whole playing surface. It shows the game as the
// model stands, repainting the parts the game reports as changed, and
// forwards the player's commands to the game.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <set>

#include "mobrix/engine/game.h"
#include "mobrix/ui/dialogs.h"
#include "mobrix/ui/looks.h"
#include "mobrix/ui/main_controls.h"
#include "mobrix/ui/pictures.h"
#include "mobrix/ui/saved_games.h"
#include "mobrix/ui/sound_player.h"

class QEventLoop;
class QTimer;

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
  void PlaySound(Sound sound) override;
  void Changed(unsigned parts) override;
  void ShowGameOver(const GameOverInfo& info) override;
  void ShowRoundTable(const RoundTable& table) override;

  // --- commands ---
  void NewGameCommand();
  void ShowRules();
  void ShowHelp();
  void ShowAbout();
  void Rename();
  void ToggleAddress();
  void ToggleComputerRack(int seat);
  void SetDebugMode();
  // Re-reads the pictures and tile looks (after the looks changed).
  void ApplyLooks();
  // The help page of the current language, in the installation folder.
  std::filesystem::path HelpFile() const;

  const MainControls& Controls() const { return c_; }
  SavedGamesCommands& SavedGames() { return *savedGames_; }
  SoundPlayer& Sounds() { return *sounds_; }
  const Pictures& Pics() const { return pictures_; }
  const TileLooks& TileLook() const { return tileLooks_; }
  const Looks& WindowLooks() const { return looks_; }
  // The colours the secondary windows take from this one.
  WindowColours SecondaryColours() const;
  // Pause after each computer move of a demonstration, so it can be
  // followed; 0 runs it at full speed.
  void SetDemoPace(int ms) { demoPaceMs_ = ms; }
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
  MainControls c_;
  HiddenMenu hidden_;
  MessageBoxes boxes_;
  SoundPlayer* sounds_ = nullptr;
  SavedGamesCommands* savedGames_ = nullptr;
  QTimer* clockTimer_ = nullptr;
  std::set<int> heldArrows_;
  std::array<bool, 5> rackCaptionShown_{};
  bool debugMode_ = false;
  bool arrowPlaced_ = false;
  bool showingIp_ = true;
  bool firstActivation_ = true;
  int demoPaceMs_ = 300;
  char pendingKey_ = 0;
  QEventLoop* blankLoop_ = nullptr;
  QPointer<RoundTableWindow> roundTable_;
};

}  // namespace mobrix::ui
