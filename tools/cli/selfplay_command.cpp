// mobrix-cli selfplay: whole games between computer players through the
// real engine, checking after every move that no tile is lost or made.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ai_commands.h"
#include "leave_commands.h"
#include "options.h"
#include "storage_commands.h"
#include "mobrix/ai/choice.h"
#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/leave_form.h"
#include "mobrix/ai/seat_player.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/game.h"

namespace mobrix::cli {
namespace {

using Clock = std::chrono::steady_clock;

struct SelfPlayOptions {
  std::string dict, config;
  int games = 1, seats = 2;
  bool duplicate = false;  // rounds of the person against one computer
  std::uint32_t seed = 1;
  std::vector<int> levels;  // per seat 1..seats
  std::string saveDir;      // each finished game is saved there when set
  std::string leaves;       // the expert's leave values, when not the installed ones
  int thinkMs = 0;          // the expert's simulation time per move
};

// Counts the time the computer seats spend on their turns, and checks the
// tile invariant after each of them.
class TimedSeats : public ComputerPlayer {
 public:
  TimedSeats(ComputerSeats& inner, Game& game) : inner_(inner), game_(game) {}
  void PlayTurn(int seat) override {
    auto start = Clock::now();
    inner_.PlayTurn(seat);
    total += Clock::now() - start;
    ++turns;
    if (broken.empty()) broken = game_.CheckTileConservation();
  }
  void StartRoundSearch() override { inner_.StartRoundSearch(); }
  void WaitForRoundSearch() override { inner_.WaitForRoundSearch(); }
  void SearchRoundNow(const Board& b) override { inner_.SearchRoundNow(b); }
  Clock::duration total{};
  long turns = 0;
  std::string broken;  // the first break of the invariant

 private:
  ComputerSeats& inner_;
  Game& game_;
};

SelfPlayOptions ParseArgs(int argc, char** argv) {
  const Options args(argc, argv, {{"--dict"}, {"--config"}, {"--games"}, {"--seed"}, {"--seats"}, {"--levels"}, {"--duplicate", false}, {"--save-dir"}, {"--leaves"}, {"--think-ms"}},
                     kSelfPlayUsage);
  SelfPlayOptions o;
  o.dict = args.InputFile("--dict", "dictionary");
  o.config = args.InputFile("--config", "configuration file");
  o.games = static_cast<int>(args.Number("--games", 1, 100000000, 1));
  o.seed = static_cast<std::uint32_t>(args.Number("--seed", 0, UINT32_MAX, 1));
  o.seats = static_cast<int>(args.Number("--seats", 2, 4, 2));
  const std::string levels = args.Text("--levels");
  for (std::size_t from = 0; !levels.empty() && from <= levels.size();) {  // "10," has an empty second level
    const std::size_t comma = std::min(levels.find(',', from), levels.size());
    const std::string level = levels.substr(from, comma - from);
    o.levels.push_back(level == "expert" ? kExpertLevelNumber : static_cast<int>(ParseNumber("--levels", level, 1, 10)));
    from = comma + 1;
  }
  o.levels.resize(static_cast<std::size_t>(o.seats), 10);
  o.duplicate = args.Has("--duplicate");
  o.saveDir = args.Text("--save-dir");
  // An expert plays with the leave values a player's game gives it, unless
  // the command names others: without any it would rank by score alone.
  const bool expert = std::find(o.levels.begin(), o.levels.end(), kExpertLevelNumber) != o.levels.end();
  if (args.Has("--leaves")) o.leaves = args.InputFile("--leaves", "leave file");
  else if (expert) o.leaves = InstalledLeaveFile(o.dict, o.config);
  o.thinkMs = static_cast<int>(args.Number("--think-ms", 0, 600000, 0));
  return o;
}

// Keeps the last message the game gave, to tell why a game could not start.
class MessageView : public SilentView {
 public:
  void ShowMessage(const std::string& text) override { last = text; }
  std::string last;
};

// A duplicate round ends with its table, or with the game; the table's
// button starts the next round.
bool EndRound(Game& game) {
  if (game.state.GameOver) return true;
  if (!game.round.TableOpen()) {
    std::cerr << "selfplay: a duplicate round ended without its table\n";
    return false;
  }
  game.StartNextRound();
  return true;
}

// Seat 1 against seat 2: wins, ties and the mean spread with its 95 %
// confidence interval (normal approximation).
struct SpreadTally {
  long games = 0, wins = 0, ties = 0;
  double sum = 0, squares = 0;
  void Add(int spread) {
    ++games;
    wins += spread > 0;
    ties += spread == 0;
    sum += spread;
    squares += static_cast<double>(spread) * spread;
  }
  void Print(std::ostream& out) const {
    if (games == 0) return;
    const double mean = sum / games;
    const double variance = games > 1 ? (squares - games * mean * mean) / (games - 1) : 0;
    const double half = 1.96 * std::sqrt(std::max(variance, 0.0) / games);
    out << std::fixed << std::setprecision(1) << "\nseat 1 against seat 2: " << wins << " wins, " << ties
        << " ties, " << games - wins - ties << " losses in " << games << " games (" << 100.0 * wins / games
        << " % wins); mean spread " << mean << " +- " << half << " (95 %)";
  }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int RunSelfPlay(int argc, char** argv) {
  const SelfPlayOptions o = ParseArgs(argc, argv);
  if (o.duplicate && o.seats != 2) {
    std::cerr << "selfplay: --duplicate plays one person against one computer (--seats 2)\n";
    return 2;
  }
  MessageView view;
  StdRandom random(o.seed);
  SystemTime time;
  Game game(view, random, time);
  try {
    game.validationDictionary = std::make_unique<TScrabbleDictionary>(std::filesystem::path(o.dict));
    game.SetComputerDictionary(std::make_unique<TScrabbleDictionary>(std::filesystem::path(o.dict)));
  } catch (const std::exception& e) {
    std::cerr << "selfplay: " << e.what() << "\n";
    return 1;
  }
  std::filesystem::path config = std::filesystem::absolute(o.config);
  if (!std::filesystem::is_regular_file(config)) {
    std::cerr << "selfplay: no configuration file " << o.config << "\n";
    return 1;
  }
  game.settings.Config = config.string();
  game.settings.Path = config.parent_path().parent_path();
  game.settings.PlayerName = "Seat1";
  game.state.PlayerCount = o.seats;
  game.options.DuplicateMode = o.duplicate;
  for (int s = 2; s <= o.seats; ++s) {
    game.options.Expert[s] = o.levels[s - 1] == kExpertLevelNumber;
    game.options.ComputerLevelIndex[s] = static_cast<std::uint8_t>(10 - std::min(o.levels[s - 1], 10));
  }
  game.options.ExpertThinkMs = o.thinkMs;
  ComputerSeats seats(game);
  if (!o.leaves.empty()) {
    try {
      seats.UseLeaves(LoadLeaveTable(o.leaves));
    } catch (const LeaveTableError& e) {
      std::cerr << "selfplay: " << e.what() << "\n";
      return 1;
    }
  }
  TimedSeats timed(seats, game);
  game.SetComputerPlayer(&timed);
  SeatPlayer person(game, o.levels[0]);
  if (o.levels[0] == kExpertLevelNumber) person.UseExpert(seats, o.thinkMs);

  std::vector<double> totals(static_cast<std::size_t>(o.seats) + 1, 0.0);
  SpreadTally spread;
  for (int g = 1; g <= o.games; ++g) {
    if (!game.NewGame()) {
      std::cerr << "selfplay: the rule set could not be read: " << view.last << "\n";
      return 1;
    }
    std::string& broken = timed.broken;
    for (int guard = 0; guard < 2000 && !game.state.GameOver && broken.empty(); ++guard) {
      if (game.state.CurrentSeat != 1) {
        std::cerr << "selfplay: the turn stopped at seat " << int(game.state.CurrentSeat) << "\n";
        return 1;
      }
      person.PlayTurn();
      if (broken.empty()) broken = game.CheckTileConservation();
      if (o.duplicate && broken.empty() && !EndRound(game)) return 1;
    }
    if (!broken.empty()) {
      std::cerr << "selfplay: game " << g << ": tiles not conserved: " << broken << "\n";
      return 1;
    }
    if (!game.state.GameOver) {
      std::cerr << "selfplay: game " << g << " did not end\n";
      return 1;
    }
    if (!o.saveDir.empty() && !SaveFinishedGame(game, o.saveDir, g)) return 1;
    std::cout << "game " << g << ":";
    for (int s = 1; s <= o.seats; ++s) {
      std::cout << " " << game.state.Seats[s].Score;
      totals[static_cast<std::size_t>(s)] += game.state.Seats[s].Score;
    }
    spread.Add(game.state.Seats[1].Score - game.state.Seats[2].Score);
    std::cout << "  moves " << game.state.MovesPlayed;
    if (o.duplicate) std::cout << "  max " << game.round.MaxTotal();
    std::cout << "\n";
  }
  std::cout << "mean score:";
  for (int s = 1; s <= o.seats; ++s) std::cout << " " << std::fixed << std::setprecision(1) << totals[s] / o.games;
  spread.Print(std::cout);
  long turns = timed.turns + person.searches;
  double ms = Ms(timed.total) + Ms(person.searchTime);
  std::cout << "\nmean search time per move: " << std::setprecision(3) << (turns ? ms / turns : 0.0) << " ms over "
            << turns << " turns (seat 1: " << (person.searches ? Ms(person.searchTime) / person.searches : 0.0)
            << " ms, the others: " << (timed.turns ? Ms(timed.total) / timed.turns : 0.0) << " ms)\n";
  return 0;
}

}  // namespace mobrix::cli
