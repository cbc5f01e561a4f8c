// The real main window over a game on a private copy of the rule and
// language files, with a scripted deal, a scripted computer and a small
// dictionary. No pictures are installed there, so the window paints its
// plain stand-ins and pixels are predictable.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "dealt_rules.h"
#include "fake_view.h"
#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/player_aids.h"
#include "mobrix/dictionary/graph_builder.h"
#include "mobrix/ui/main_window.h"
#include "mobrix/ui/new_game_dialog.h"
#include "modal_script.h"
#include "moves.h"

namespace mobrix::test {

// A computer seat that plays the moves it is given, or passes.
class ScriptedComputer : public ComputerPlayer {
 public:
  Game* game = nullptr;
  std::deque<std::optional<CandidateMove>> turns;
  void PlayTurn(int) override {
    ASSERT_FALSE(turns.empty()) << "the computer was not expected to play";
    auto turn = turns.front();
    turns.pop_front();
    if (turn) game->PlayComputerMove(*turn);
    else game->ComputerPasses();
  }
  void StartRoundSearch() override {}
  void WaitForRoundSearch() override {}
  void SearchRoundNow(const Board&) override {}
};

class WindowFixture : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    root = fs::temp_directory_path() / ("mobrix-ui-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs", root / "configs", fs::copy_options::recursive);
    fs::copy(fs::path(MOBRIX_SOURCE_DIR) / "data" / "languages", root / "languages", fs::copy_options::recursive);
    game = std::make_unique<Game>(silent, random, time);
    game->settings.Path = root;
    game->settings.Language = 1;
    game->settings.Config = (root / "configs" / "english.cfg").string();
    game->LoadLanguages();
    game->validationDictionary = std::make_unique<TScrabbleDictionary>(
        BuildWordGraph({"mer", "mers", "morsels", "so", "sol", "sols", "mol", "mols", "rem", "rems"}));
    computer.game = game.get();
    game->SetComputerPlayer(&computer);
    looks.Wood = 0;
    looks.BlankTexture = 0;
    window = std::make_unique<ui::MainWindow>(*game, looks);
    window->Sounds().SetMuted(true);
    // The aids search with the computer's word graph (none unless a test
    // gives the game a computer dictionary).
    seats = std::make_unique<ComputerSeats>(*game);
    aids = std::make_unique<PlayerAids>(*game, *seats);
    window->SetAids(*aids);
    game->settings.DemoPauseMs = 0;
    window->show();
  }

  void TearDown() override {
    window.reset();
    aids.reset();
    seats.reset();
    game.reset();
    std::filesystem::remove_all(root);
  }

  const ui::MainControls& c() const { return window->Controls(); }
  ui::TZuScrabble* Tile(int i) const { return c().tiles[static_cast<std::size_t>(i)]; }

  // A rule set holding only these tiles (English values, no blank), dealt
  // in the order given: the local rack first, then seat 2, then the bag.
  // Seat 1 plays first.
  void DealInOrder(const std::string& order) {
    for (int p : test::WriteRulesDealing(root, order)) random.script.push_back(p);
    random.script.push_back(1);  // seat 2 wins the draw's pick, so seat 1 plays first
  }

  // Starts a local game through the new game dialog with this many computers.
  void StartGame(int computers) {
    script.onWindow = [computers](QWidget* w) {
      auto* dialog = qobject_cast<ui::NewGameDialog*>(w);
      if (!dialog) return false;
      for (int i = 1; i <= 3; ++i) dialog->TickComputer(i, i <= computers);
      QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("okbtn")), Qt::LeftButton);
      return true;
    };
    window->NewGameCommand();
    script.onWindow = nullptr;
  }

  // The rack tile (1..7) holding `letter` ('*' a blank) and lying on the rack.
  int RackTileWith(char letter) const {
    for (int i = 1; i <= 7; ++i) {
      const RackTile& t = game->tiles[static_cast<std::size_t>(i)];
      bool match = letter == '*' ? t.IsBlank() : t.Code == letter - 'A';
      if (t.Visible && !t.OnBoard() && match) return i;
    }
    ADD_FAILURE() << "no " << letter << " on the rack";
    return 1;
  }

  // Drags a tile with the mouse so that its top-left corner ends at `to`
  // (client-area pixels), and releases it there.
  void DragTo(ui::TZuScrabble* tile, QPoint to) {
    const QPoint grab(6, 6);
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, grab);
    QPointF local = QPointF(to - tile->pos() + grab);
    QMouseEvent move(QEvent::MouseMove, local, tile->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(tile, &move);
    QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, grab);
  }
  // Onto the square (x, y), its corner `dx` pixels off the square's corner.
  void DragToSquare(int tile, int x, int y, int dx = 0, int dy = 0) {
    DragTo(Tile(tile), QPoint(SquareLeft(x) + dx, SquareTop(y) + dy));
  }

  // Lets the window's timers run until `done` holds: a bounded number of
  // passes through the event loop, never a wait for time.
  template <class Done>
  bool RunEventsUntil(Done done, int passes = 1000) {
    for (int i = 0; i < passes && !done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return done();
  }

  QColor BoardPixel(int x, int y) const { return window->Controls().plateau->Picture().pixelColor(x, y); }
  QStringList MoveListLines() const { return c().liste1->toPlainText().split('\n'); }

  std::filesystem::path root;
  SilentView silent;
  ScriptedRandom random;
  FakeTime time;
  ScriptedComputer computer;
  ui::Looks looks;
  std::unique_ptr<Game> game;
  std::unique_ptr<ui::MainWindow> window;
  std::unique_ptr<ComputerSeats> seats;
  std::unique_ptr<PlayerAids> aids;
  ModalScript script;
};

}  // namespace mobrix::test
