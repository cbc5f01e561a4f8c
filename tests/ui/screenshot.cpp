// ui_screenshot FILE.png [--language fr|en] [--duplicate]
// Puts a game in progress into the real main window, with the generated
// pictures of the build, and saves what the window shows. With --duplicate
// it plays two rounds of a real duplicate game with the clock against the
// computer, and saves the round table beside it (FILE-round.png).
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "board_text.h"
#include "fake_view.h"
#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/lay_candidate.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ui/main_window.h"

namespace {

using namespace mobrix;

void SetUpGame(Game& game) {
  game.LoadRuleSet();
  GameState& s = game.state;
  s.GameRunning = true;
  s.PlayerCount = 2;
  s.CurrentSeat = 1;
  s.MovesPlayed = 5;
  s.Seats[1] = {game.Text("form1_editnom_text"), 87, true};
  s.Seats[2] = {game.ComputerSeatName(1, 2), 74, true};
  test::PlaceTiles(game.board, game.rules,
                   {"", "", "", "", ".....GAME", ".....O..X", ".....A", "...TILES", ".......U", ".......NOvEL"});
  for (int i = 0; i < 61; ++i) game.bag.push_back({static_cast<std::uint8_t>(i % 26), i});
  s.TilesDrawn = 0;
  std::string me = s.Seats[1].Name, cpu = s.Seats[2].Name;
  s.MoveList = {me + game.Text("hasplayed"), "TILES  (H4) :14", kSeparatorLine,
                cpu + game.Text("hasplayed"), "GOAL  (6E) :10", kSeparatorLine,
                me + game.Text("hasplayed"), "GAME  (E6) :18", "EX  (9E) :36", kSeparatorLine,
                cpu + game.Text("hasplayed"), "SUN  (8H) :6", kSeparatorLine,
                me + game.Text("hasplayed"), "NOVEL  (J8) :19", kSeparatorLine};
  const char rack[] = "AZYQUI*";
  for (int i = 1; i <= 7; ++i) {
    RackTile& t = game.tiles[static_cast<std::size_t>(i)];
    t.Code = rack[i - 1] == '*' ? kBlankCode : static_cast<std::uint8_t>(rack[i - 1] - 'A');
    t.Value = game.rules.LetterValue[t.Code];
    t.Visible = true;
    t.EmptySlot = false;
  }
  s.LastMoveSquares = {{8, 10}, {9, 10}, {10, 10}, {11, 10}, {12, 10}};  // NOVEL
  game.LayTile(1, 12, 11);
  game.LayTile(2, 12, 12);
  game.LayTile(3, 12, 13);
}

// Two rounds of a duplicate game with a five-minute clock: the person plays
// the tenth move of each list, the computer the best. The second round is
// played in its last 30 seconds, and its table stays open.
void PersonPlays(Game& game, MoveGenerator& person) {
  const auto& moves = person.FindMoves(game.board, game.rules, LocalRackText(game), 7);
  if (!moves.empty()) LayCandidate(game, moves[std::min<std::size_t>(9, moves.size() - 1)]);
  game.btnvaliderClick();
}

void PlayDuplicateRounds(Game& game, test::FakeTime& time) {
  game.LoadDictionaries();
  game.options.DuplicateMode = true;
  game.options.ClockOn = true;
  game.options.ClockTimeMs = 5 * 60 * 1000;
  game.state.PlayerCount = 2;
  game.NewGame();
  MoveGenerator person(*game.computerDictionary);
  PersonPlays(game, person);
  game.StartNextRound();
  for (int s = 0; s < 275; ++s) {
    time.ms += 1000;
    game.ClockTick();
  }
  PersonPlays(game, person);
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) {
    qWarning("usage: ui_screenshot FILE.png [--language fr|en]");
    return 2;
  }
  SilentView silent;
  StdRandom random(7);
  test::FakeTime time;
  Game game(silent, random, time);
  game.settings.Path = MOBRIX_SHARE_DIR;
  game.settings.Language = args.contains(QStringLiteral("fr")) ? 0 : 1;
  game.settings.Config = DefaultConfigPath(game.settings.Path, game.settings.Language).string();
  game.LoadLanguages();
  game.settings.Dictionary = game.Text("maindic");
  ui::MainWindow window(game);
  window.Sounds().SetMuted(true);
  ComputerSeats computer(game);
  game.SetComputerPlayer(&computer);
  const bool duplicate = args.contains(QStringLiteral("--duplicate"));
  // Messages a real game shows on the way are told on standard error and closed.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      qInfo("message: %s", qPrintable(box->text()));
      box->done(0);
    }
  });
  closer.start(50);
  if (duplicate) PlayDuplicateRounds(game, time);
  else SetUpGame(game);
  window.Changed(kViewAll);
  // A game started from the window has Play and Cancel at hand.
  window.Controls().btnvalider->setEnabled(true);
  window.Controls().btnannuler->setEnabled(true);
  // The same picture on every machine: no real address, no caret.
  window.Controls().adip->setText(QStringLiteral("192.168.1.20"));
  window.show();
  window.Controls().plateau->setFocus();
  QApplication::processEvents();
  if (!window.grab().save(args[0])) {
    qWarning("cannot write %s", qPrintable(args[0]));
    return 1;
  }
  if (auto* round = window.findChild<QWidget*>(QStringLiteral("duplicatefrm")); duplicate && round) {
    QString file = args[0];
    file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("-round"));
    round->grab().save(file);
  }
  return 0;
}
