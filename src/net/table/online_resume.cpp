// A saved network game taken up again. The host sends the whole game to
// every connected player: the seats' names and scores, the dictionary, the
// board and counters, the bag, the clock, every seat's clock, and finally
// that the game is a resumed one. Each player then says which seat it is
// and the host answers with that seat's rack; the game goes on from the
// seat whose turn it was.
#include <algorithm>

#include "mobrix/net/client_table.h"
#include "mobrix/net/game_blocks.h"
#include "mobrix/net/host_table.h"

namespace mobrix::net {

// --- the host ---

bool HostTable::ResumeGame() {
  GameState& s = game_.state;
  const int players = s.PlayerCount - 1;
  if (players < 1 || ClientCount() < players) return false;
  int seated = 0;
  for (Client& c : clients_) {
    if (!c.greeted) continue;
    c.spectator = seated >= players;
    c.seat = c.spectator ? s.PlayerCount + 1 : 0;
    if (!c.spectator) ++seated;
  }
  game_.options.OnlineGame = true;
  seatRacks_ = {};
  seatRacks_[1] = LocalRackBlock(game_);
  for (int seat = 2; seat <= s.PlayerCount; ++seat) seatRacks_[seat] = RackBlockOfText(s.RackText[seat]);
  settled_ = {};
  outSeat_ = 0;
  byPasses_ = settling_ = false;
  onlineSaveFailed_ = false;
  inProgress_ = !s.GameOver;
  for (Client& c : clients_) {
    if (!c.greeted) continue;
    if (!c.spectator) {
      SendResumedGameTo(*c.link);
      continue;
    }
    for (int seat = 1; seat <= s.PlayerCount; ++seat)
      c.link->Send(msg::Name{static_cast<std::uint8_t>(seat), game_.SeatName(seat)});
    SendGameStateTo(*c.link);
  }
  if (game_.options.DuplicateMode && inProgress_) round_.Start();
  emit playersChanged();
  emit gameStarted();
  NoteTurn();
  return true;
}

void HostTable::SendResumedGameTo(Connection& link) {
  const GameState& s = game_.state;
  for (int seat = 1; seat <= s.PlayerCount; ++seat) {
    link.Send(msg::Name{static_cast<std::uint8_t>(seat), game_.SeatName(seat)});
    link.Send(msg::Score{static_cast<std::uint8_t>(seat), s.Seats[seat].Score});
  }
  link.Send(msg::Dictionary{dictionaryPath_});
  link.Send(msg::Setup{MakeSetupBlock(game_)});
  link.Send(msg::Bag{game_.bag});
  link.Send(msg::ClockSetting{game_.options.ClockOn ? game_.options.ClockTimeMs : 0});
  SendResumedClocks(link);
  if (game_.options.DuplicateMode) {
    link.Send(msg::ResumedRack{LocalRackBlock(game_), s.PlayerCount});
    link.Send(msg::RoundLaunched{});
  } else {
    link.Send(msg::ResumedSeats{s.PlayerCount});
  }
}

// Every seat's clock, when each seat has its own for the whole game.
void HostTable::SendResumedClocks(Connection& link) {
  const GameOptions& o = game_.options;
  if (!o.WholeGameClock || !o.ClockOn) return;
  AllClocks clocks{};
  for (int seat = 1; seat <= kMaxSeats; ++seat) clocks[static_cast<std::size_t>(seat - 1)] = game_.state.SeatClocks[seat];
  // The host's own clock, while it runs, is ahead of its stored time.
  if (game_.state.TimerOn && game_.state.CurrentSeat == 1) clocks[0] = o.ClockRemainingMs;
  link.Send(msg::ResumedClocks{clocks});
}

bool HostTable::Identify(Client& client, int seat) {
  if (seat < 2 || seat > game_.state.PlayerCount || SeatClient(seat)) return false;
  client.seat = seat;
  game_.state.Seats[seat].Shown = true;
  game_.view().Changed(kViewScores);
  emit playersChanged();
  NoteTurn();
  return true;
}

bool HostTable::AwaitsIdentification() const {
  return std::any_of(clients_.begin(), clients_.end(),
                     [](const Client& c) { return c.greeted && !c.spectator && c.seat == 0; });
}

// --- a client ---

bool ClientTable::HandleResumeMessage(const Message& message) {
  GameState& s = game_.state;
  if (const auto* clocks = std::get_if<msg::ResumedClocks>(&message)) {
    TakeResumedClocks(clocks->Ms);
  } else if (const auto* seats = std::get_if<msg::ResumedSeats>(&message)) {
    ForgetSeat(seats->PlayerCount);
    PutLocalRack(game_, RackBlock{});
    emit seatAsked();
  } else if (const auto* rack = std::get_if<msg::ResumedRack>(&message)) {
    ForgetSeat(rack->PlayerCount);
    PutLocalRack(game_, rack->Rack);
    emit seatAsked();
  } else if (const auto* answer = std::get_if<msg::SeatRack>(&message); answer && awaitingSeat_ && s.LocalSeat >= 2) {
    PutLocalRack(game_, answer->Rack);
    s.PlayerCount = answer->PlayerCount;
    TakeUpSeat();
  } else {
    return false;
  }
  return true;
}

void ClientTable::ForgetSeat(std::int32_t playerCount) {
  GameState& s = game_.state;
  awaitingSeat_ = true;
  s.LocalSeat = 0;
  s.PlayerCount = std::clamp<std::int32_t>(playerCount, 2, kMaxSeats);
  s.SpectatorMode = false;
  game_.StopClock();
}

int ClientTable::SeatNamed(const std::string& name) const {
  for (int seat = 2; seat <= game_.state.PlayerCount; ++seat)
    if (game_.SeatName(seat) == name) return seat;
  return 0;
}

bool ClientTable::ChooseSeat(int seat) {
  GameState& s = game_.state;
  if (!awaitingSeat_ || s.LocalSeat != 0 || seat < 2 || seat > s.PlayerCount) return false;
  s.LocalSeat = static_cast<std::uint8_t>(seat);
  name_ = game_.SeatName(seat);
  game_.settings.PlayerName = name_;
  emit joined(seat);
  emit playersChanged();
  // A duplicate round gives every seat the same rack, which came with the
  // game; a standard game's rack comes with the host's answer.
  if (game_.options.DuplicateMode) TakeUpSeat();
  else SendOut(msg::SeatRackRequest{static_cast<std::uint8_t>(seat)});
  return true;
}

void ClientTable::TakeUpSeat() {
  GameOptions& o = game_.options;
  GameState& s = game_.state;
  awaitingSeat_ = false;
  if (o.WholeGameClock) o.ClockRemainingMs = s.SeatClocks[s.LocalSeat];
  s.ChronoText = Game::TimeText(o.WholeGameClock ? o.ClockRemainingMs : o.ClockTimeMs);
  if (o.ClockOn && (LocalTurn() || o.DuplicateMode) && !s.GameOver) game_.StartTurnClock();
  game_.view().Changed(kViewAll);
  NoteTurn();
}

void ClientTable::TakeResumedClocks(const AllClocks& clocks) {
  GameState& s = game_.state;
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    s.SeatClocks[seat] = clocks[static_cast<std::size_t>(seat - 1)];
    s.ClockLabel[seat] = Game::TimeText(s.SeatClocks[seat]);
    s.ClockLabelShown[seat] = seat <= s.PlayerCount;
  }
  game_.view().Changed(kViewClock);
}

void ClientTable::NoteTurn() {
  if (!awaitingSeat_) NetTable::NoteTurn();
}

}  // namespace mobrix::net
