/*
 * Runs a headless network game from the command line. A host listens for players and plays its own
 * seat through a HeadlessSeat; a client joins as a computer player or as a spectator. Each one
 * builds a Game with a silent view, loads the languages, attaches a table and a HeadlessSeat,
 * wires Qt signals to start, resume or end the game, and runs the event loop until a handler calls
 * exit. Results go to stdout as tab-separated lines, while progress and chat go to stderr. A
 * one-second QTimer drives the game clock on both sides.
 */
#include "net_commands.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "message_tap.h"
#include "options.h"
#include "mobrix/engine/game.h"
#include "mobrix/net/client_table.h"
#include "mobrix/net/headless_seat.h"
#include "mobrix/net/host_table.h"
#include "mobrix/storage/game_files.h"
#include "mobrix/storage/online_save.h"

namespace mobrix::cli {
namespace {

namespace fs = std::filesystem;

// "final:" and each seat's number, name and score, tab-separated.
void PrintFinal(const Game& game) {
  std::cout << "final:";
  // Seats are numbered from 1, so Seats is read at 1..PlayerCount.
  for (int seat = 1; seat <= game.state.PlayerCount; ++seat)
    std::cout << '\t' << seat << '\t' << game.SeatName(seat) << '\t' << game.state.Seats[seat].Score;
  std::cout << std::endl;
}

// The clock of a headless table ticks from the event loop, as the window's timer does.
void TickClock(Game& game, QTimer& timer) {
  QObject::connect(&timer, &QTimer::timeout, [&game] {
    // ClockTick is called only while the game's timer is on, so ticks between turns or games do
    // nothing.
    if (game.state.TimerOn) game.ClockTick();
  });
  // The timer ticks once a second. It must live as long as the event loop, which the caller's
  // local timer does.
  timer.start(1000);
}

std::uint32_t Seed(const Options& args) {
  return static_cast<std::uint32_t>(args.Number("--seed", 0, UINT32_MAX, 0));
}

// Milliseconds the computer waits before each of its turns.
int Pause(const Options& args) { return static_cast<int>(args.Number("--pause", 0, 60000, 0)); }

// The address to listen on: any unless --listen names one.
QHostAddress ListenAddress(const Options& args) {
  if (!args.Has("--listen")) return QHostAddress(QHostAddress::Any);
  QHostAddress address;
  // setAddress takes only a literal IPv4 or IPv6 address, so a host name is refused here.
  if (!address.setAddress(QString::fromStdString(args.Text("--listen"))))
    args.UsageError("--listen: " + args.Text("--listen") + " is not an IP address");
  return address;
}

}  // namespace

int RunHost(int argc, char** argv) {
  const Options args(argc, argv,
                     {{"--dict"}, {"--config"}, {"--port"}, {"--seats"}, {"--duplicate", false}, {"--clock"},
                      {"--whole-game", false}, {"--blitz", false},
                      {"--level"}, {"--name"}, {"--password"}, {"--seed"}, {"--resume"},
                      {"--listen"}, {"--pause"}},
                     kHostUsage);
  // The paths are made absolute because the config's parents become the settings path and the
  // dictionary's folder name is sent to clients.
  const fs::path dict = fs::absolute(args.InputFile("--dict", "dictionary"));
  const fs::path config = fs::absolute(args.InputFile("--config", "configuration file"));
  // Port 0 is accepted here, unlike the join command's range of 1..65535. The port actually in use
  // is printed from table.Port().
  const auto port = static_cast<quint16>(args.Number("--port", 0, 65535, net::kDefaultPort));
  const QHostAddress address = ListenAddress(args);
  int seats = static_cast<int>(args.Number("--seats", 2, 4, 2));
  // A resumed game brings its own seats.
  fs::path resume;
  if (args.Has("--resume")) {
    resume = fs::absolute(args.InputFile("--resume", "saved game"));
    SavedGame saved;
    if (std::string why = ReadSavedGame(resume, saved); !why.empty()) throw CommandError{why};
    if (!saved.OnlineGame || saved.PlayerCount < 2)
      throw CommandError{resume.filename().string() + " is not a saved network game"};
    // The saved player count overrides --seats, so the wait below is for that many players.
    seats = saved.PlayerCount;
  }
  const bool blitz = args.Has("--blitz");
  // A blitz game is played against a whole-game clock of at least a minute.
  const int clockMinutes = std::max(blitz ? 1 : 0, static_cast<int>(args.Number("--clock", 0, 600, 0)));
  const int level = static_cast<int>(args.Number("--level", 1, 10, 10));

  // Qt is given only the program name. qargc must outlive app, since QCoreApplication keeps a
  // reference to its argc.
  int qargc = 1;
  QCoreApplication app(qargc, argv);
  SilentView view;
  StdRandom random = args.Has("--seed") ? StdRandom(Seed(args)) : StdRandom();
  SystemTime time;
  Game game(view, random, time);
  // The settings path is two levels up from the config file, the folder that holds the configs
  // folder.
  game.settings.Path = config.parent_path().parent_path();
  game.settings.Config = config.string();
  game.settings.PlayerName = args.Text("--name", "Host");
  game.LoadLanguages();
  try {
    // There are two separate dictionary objects: one validates words and the other is handed to
    // the computer player.
    game.validationDictionary = std::make_unique<TScrabbleDictionary>(dict);
    game.SetComputerDictionary(std::make_unique<TScrabbleDictionary>(dict));
  } catch (const std::exception& e) {
    throw CommandError{e.what()};
  }
  game.options.DuplicateMode = args.Has("--duplicate");
  game.options.ClockOn = clockMinutes > 0;
  game.options.ClockTimeMs = clockMinutes * 60000;
  // A whole-game clock needs a clock time, so --whole-game without --clock leaves the clock off.
  game.options.WholeGameClock = clockMinutes > 0 && (blitz || args.Has("--whole-game"));
  game.options.BlitzMode = blitz;

  net::HostTable table(game);
  // Clients are told the dictionary as its folder and file joined by a backslash, such as
  // "English\SOWPODS.mbd".
  table.SetDictionaryPath(dict.parent_path().filename().string() + "\\" + dict.filename().string());
  net::HeadlessSeat seat(table, level);
  table.SetOnlineSave([](const Game& g) { return SaveOnlineGame(g, OnlineSavePath(g.settings)); });
  seat.SetPause(Pause(args));
  std::string error;
  if (!table.Listen(address, port, args.Text("--password"), error))
    throw CommandError{"port " + std::to_string(port) + ": " + error};
  // The host holds one seat, so seats - 1 clients are awaited.
  std::cerr << "host: listening on port " << table.Port() << ", waiting for " << seats - 1 << " players\n";
  QObject::connect(&table, &net::NetTable::playersChanged, [&] {
    // This runs on each change of players but acts only between games and once enough clients are
    // in. A later join therefore does not restart a running game.
    if (table.GameInProgress() || game.state.GameOver || table.ClientCount() < seats - 1) return;
    if (resume.empty()) {
      if (!table.StartGame()) QCoreApplication::exit(1);
      return;
    }
    // std::exchange empties resume, so the file is loaded once and a later qualifying change takes
    // the new-game path.
    const fs::path file = std::exchange(resume, {});
    // hostedSeats counts the host plus every client present.
    if (!LoadGame(game, file, {.hostedSeats = 1 + table.ClientCount()}) || !table.ResumeGame()) {
      std::cerr << "host: " << file.filename().string() << " could not be resumed\n";
      QCoreApplication::exit(1);
    }
  });
  QObject::connect(&table, &net::NetTable::chatLine, [](const QString& line, int) {
    std::cerr << "chat: " << line.toStdString() << "\n";
  });
  QObject::connect(&table, &net::NetTable::gameStarted, [] { std::cerr << "host: game started\n"; });
  QObject::connect(&table, &net::NetTable::gameEnded, [&] {
    PrintFinal(game);
    std::cout << "moves:\t" << game.state.MovesPlayed << std::endl;
    QTimer::singleShot(200, [] { QCoreApplication::exit(0); });  // the last lines reach the clients first
  });
  QTimer clock;
  TickClock(game, clock);
  return app.exec();
}

int RunJoin(int argc, char** argv) {
  const Options args(argc, argv,
                     {{"--host"}, {"--port"}, {"--name"}, {"--level"}, {"--password"}, {"--share"}, {"--seed"},
                      {"--spectator", false}, {"--leave-after"}, {"--pause"}},
                     kJoinUsage);
  const std::string host = args.Required("--host");
  const auto port = static_cast<quint16>(args.Number("--port", 1, 65535, net::kDefaultPort));
  const std::string name = args.Required("--name");
  const int level = static_cast<int>(args.Number("--level", 1, 10, 10));
  const bool watchOnly = args.Has("--spectator");
  // With no --leave-after the value is 0, and the client stays to the end of the game.
  const auto leaveAfter = static_cast<std::size_t>(args.Number("--leave-after", 1, 100000, 0));

  int qargc = 1;
  QCoreApplication app(qargc, argv);
  // The installation folder beside the program (bin/ and share/mobrix/) holds the dictionaries.
  const fs::path share = args.Has("--share")
                             ? fs::path(args.Text("--share"))
                             : fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "mobrix";
  SilentView view;
  StdRandom random = args.Has("--seed") ? StdRandom(Seed(args)) : StdRandom();
  SystemTime time;
  Game game(view, random, time);
  // weakly_canonical resolves the ".." in the default path even when the share folder does not
  // exist.
  game.settings.Path = fs::weakly_canonical(share);
  game.settings.PlayerName = name;
  game.LoadLanguages();

  net::ClientTable table(game);
  net::HeadlessSeat seat(table, level);
  seat.SetPause(Pause(args));
  table.Connect(QString::fromStdString(host), port, name, args.Text("--password"));
  // The tap is made after Connect because it wraps only the connections the table owns when the
  // tap is built.
  MessageTap tap(table);
  // Once the table has ended, what the connection's close says is no news.
  bool done = false;
  auto finish = [&](int code, const std::string& line) {
    // done is set first, so the gameEnded or connectionLost signals that may follow return at
    // once.
    done = true;
    if (!line.empty()) std::cout << line << "\n";
    // The message count is printed on every exit that goes through finish.
    std::cout << "messages:\t" << tap.Count() << std::endl;
    table.Disconnect();
    QCoreApplication::exit(code);
  };
  QObject::connect(&table, &net::NetTable::gameEnded, [&] {
    if (done) return;
    PrintFinal(game);
    finish(0, "");
  });
  QObject::connect(&table, &net::NetTable::connectionLost, [&](const QString& reason) {
    if (done) return;
    std::cerr << "join: the connection ended" << (reason.isEmpty() ? "" : ": " + reason.toStdString()) << "\n";
    finish(1, "");
  });
  QObject::connect(&table, &net::NetTable::chatLine, [](const QString& line, int) {
    std::cerr << "chat: " << line.toStdString() << "\n";
  });
  // The player of a resumed game is the seat that has his name.
  QObject::connect(&table, &net::ClientTable::seatAsked, [&] {
    if (table.ChooseSeat(table.SeatNamed(name))) return;
    std::cerr << "join: the resumed game has no seat named " << name << "\n";
    // A resumed game with no seat for this name ends the client with exit code 1.
    QCoreApplication::exit(1);
  });
  // A player is dealt a rack when the game starts; a spectator never is.
  tap.before = [&](const net::Message& message) {
    // Once finish has run, messages that are still read are kept from the table.
    if (done) return false;
    // A spectator expects no Deal. A Deal means the host gave a seat, so the client exits with
    // code 3 and the Deal never reaches the table.
    if (!watchOnly || !std::holds_alternative<net::msg::Deal>(message)) return true;
    std::cerr << "join: a seat was given, not a spectator's place: no game was running to watch\n";
    finish(3, "");
    return false;
  };
  bool watching = false;
  // Turns this table has seen pass from one seat to the next.
  std::size_t turns = 0;
  int turnSeat = 0;
  tap.after = [&] {
    const GameState& s = game.state;
    // "watching" is printed once, the first time the table enters spectator mode.
    if (!watching && s.SpectatorMode) {
      watching = true;
      std::cout << "watching" << std::endl;
    }
    if (!s.GameRunning) return;
    // A turn is counted only when the current seat differs from the last one seen; the first
    // message of a running game just records the seat. Seats seen as 1, 1, 2, 2, 1 count 2 turns.
    if (turnSeat != 0 && s.CurrentSeat != turnSeat) ++turns;
    turnSeat = s.CurrentSeat;
    // The client leaves only in the middle of a game; a game that is already over ends through
    // gameEnded instead.
    if (!done && leaveAfter > 0 && turns >= leaveAfter && !s.GameOver) finish(0, "left:\t" + std::to_string(turns));
  };
  QTimer clock;
  TickClock(game, clock);
  return app.exec();
}

}  // namespace mobrix::cli
