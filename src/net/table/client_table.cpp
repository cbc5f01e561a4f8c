/*
 * Drives a client's table from the host's messages and sends the local seat's actions back.
 * Connect builds a Connection whose callbacks feed Handle, Broken and Closed, and the Hello goes
 * out once the socket connects. Handle deals with refusals, chat, sounds, names, the seat
 * assignment and spectator mode itself. It then gives the duplicate-round follower the first
 * chance at the message, and after that the resume, game and turn handlers in that order. Several
 * flags carry state between messages: dealt_, awaitingSeat_, moveAwaitsScore_, ownExchangeEcho_
 * and namedSeats_.
 */
#include "mobrix/net/client_table.h"

#include <QTcpSocket>
#include <algorithm>
#include <cctype>
#include <memory>

#include "mobrix/net/game_blocks.h"

namespace mobrix::net {

ClientTable::ClientTable(Game& game, QObject* parent)
    : NetTable(game, parent), follower_(game, [this](const Message& m) { SendOut(m); }, this) {
  connect(&follower_, &RoundFollower::roundLaunched, this, [this] { NoteTurn(); });
}

ClientTable::~ClientTable() {
  // Without this, a close that is reported later from the event loop would reach a table that is
  // being torn down.
  if (link_) link_->onClosed = nullptr;
}

void ClientTable::Connect(const QString& host, quint16 port, const std::string& name, const std::string& password) {
  Disconnect();
  name_ = name;
  password_ = password;
  // The password is lowered before the Hello, so its letter case never matters to the host.
  for (char& c : password_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  refusal_.clear();
  brokenWhy_.clear();
  namedSeats_ = 0;
  auto* socket = new QTcpSocket;
  link_ = new Connection(socket, Side::Client, this);
  link_->facts = [this] { return Facts(); };
  link_->onMessage = [this](Connection&, const Message& m) { Handle(m); };
  link_->onBroken = [this](Connection&, const std::string& why) { Broken(why); };
  link_->onClosed = [this](Connection&) { Closed(); };
  // The Hello waits for the connected signal, because Send drops anything written while the socket
  // is not yet connected.
  connect(socket, &QTcpSocket::connected, link_, [this] { SendOut(msg::Hello{name_, password_}); });
  socket->connectToHost(host, port);
}

void ClientTable::Disconnect() {
  if (!link_) return;
  link_->Close();
}

void ClientTable::SendOut(const Message& message) {
  if (link_) link_->Send(message);
}

void ClientTable::Broken(const std::string& why) {
  brokenWhy_ = why;
  ShowChat(game_.Text("clientdisconnect") + " (" + why + ")");
}

void ClientTable::Closed() {
  Connection* gone = link_;
  link_ = nullptr;
  // The connection is the one reporting this close, so it is deleted from the event loop instead
  // of at once.
  if (gone) gone->deleteLater();
  game_.StopClock();
  GameState& s = game_.state;
  s.SpectatorMode = false;
  for (int seat = 1; seat <= kMaxSeats; ++seat) s.Seats[seat].Shown = false;
  game_.view().Changed(kViewAll);
  // A refusal or a broken link has already put its own line in the chat, so the plain line is
  // shown only when neither happened.
  if (refusal_.empty() && brokenWhy_.empty()) ShowChat(game_.Text("clientdisconnect"));
  // The refusal takes precedence over the breakage reason; an ordinary close reports an empty
  // reason.
  emit connectionLost(QString::fromStdString(!refusal_.empty() ? refusal_ : brokenWhy_));
}

// --- the host's messages ---

void ClientTable::Handle(const Message& message) {
  GameState& s = game_.state;
  if (std::holds_alternative<msg::GameFull>(message) || std::holds_alternative<msg::BadPassword>(message)) {
    // The refusal is kept so that the close which follows reports it instead of a breakage.
    refusal_ = std::holds_alternative<msg::GameFull>(message) ? "gamefull" : "badpassword";
    game_.view().ShowMessage(game_.Text(refusal_));
    emit refused(QString::fromStdString(refusal_));
    return;
  }
  if (const auto* chat = std::get_if<msg::Chat>(&message)) return ShowChat(chat->Line);
  if (const auto* sound = std::get_if<msg::Sound>(&message)) {
    emit soundRequested(QString::fromStdString(sound->Name));
    return;
  }
  if (std::holds_alternative<msg::Beep>(message)) {
    emit beep();
    return;
  }
  if (const auto* name = std::get_if<msg::Name>(&message)) {
    // namedSeats_ keeps the highest seat the host has named; spectator mode and the Setup check
    // rely on it.
    namedSeats_ = std::max<int>(namedSeats_, name->Seat);
    return ApplyName(*name);
  }
  if (const auto* seat = std::get_if<msg::SeatAssigned>(&message)) {
    s.LocalSeat = seat->Seat;
    // Players are counted up to the seat just assigned.
    s.PlayerCount = seat->Seat;
    s.Seats[seat->Seat].Name = name_;
    s.Seats[seat->Seat].Shown = true;
    // The host learns this seat's name through the same Name message that other tables receive.
    SendOut(msg::Name{seat->Seat, name_});
    emit joined(seat->Seat);
    emit playersChanged();
    return;
  }
  if (const auto* watch = std::get_if<msg::Spectator>(&message)) {
    s.SpectatorMode = true;
    awaitingSeat_ = false;
    // The host named every seat in play; a spectator's own seat number, if
    // it was told one, is above them.
    s.PlayerCount = std::max(1, namedSeats_);
    // For example, with namedSeats_ 3, a spectator told seat 4 keeps it, while one told seat 2
    // drops to seat 0 so that it does not stand for a player.
    if (s.LocalSeat <= s.PlayerCount) s.LocalSeat = 0;
    s.Seats[s.LocalSeat].Shown = false;
    // The Max total is shown by duplicate games only.
    game_.round.Reset(game_.Text("coupsjoues"));
    game_.round.AddToMax(watch->MaxTotal, s.MovesPlayed, game_.Text("coupsjoues"));
    // A spectator has no tiles, so its rack is shown empty.
    PutLocalRack(game_, RackBlock{});
    emit playersChanged();
    NoteTurn();
    return;
  }
  std::string problem;
  // Round messages are tried first. A problem closes the link and is reported as the reason,
  // whatever kind of message it was.
  const bool roundMessage = follower_.Handle(message, problem);
  if (!problem.empty()) {
    link_->Close();
    return Broken(problem);
  }
  if (roundMessage) return;
  // Each handler returns true once it has taken the message; a message none of them knows is
  // ignored.
  if (HandleResumeMessage(message) || HandleGameMessage(message) || HandleTurnMessage(message)) return;
}

bool ClientTable::HandleGameMessage(const Message& message) {
  GameState& s = game_.state;
  if (const auto* deal = std::get_if<msg::Deal>(&message)) {
    Deal(*deal);
  } else if (const auto* dictionary = std::get_if<msg::Dictionary>(&message)) {
    LoadDictionary(dictionary->Path);
  } else if (const auto* setup = std::get_if<msg::Setup>(&message)) {
    // The turn must fall on a seat this table knows of. With PlayerCount 2, local seat 3 and
    // namedSeats_ 2, a Setup whose turn is at seat 4 is refused.
    if (setup->Block.CurrentSeat > std::max({s.PlayerCount, static_cast<std::int32_t>(s.LocalSeat), namedSeats_})) {
      link_->Close();
      Broken("a game whose turn is at a seat not in play");
      return true;
    }
    // A Setup that came without a Deal just before it leaves awaitingSeat_ set, which keeps
    // ClockSetting from starting the local clock.
    awaitingSeat_ = !dealt_;
    dealt_ = false;
    ApplySetupBlock(game_, setup->Block);
  } else if (const auto* bag = std::get_if<msg::Bag>(&message)) {
    // The bag must hold at least as many entries as tiles already drawn from it.
    if (static_cast<std::int32_t>(bag->Entries.size()) < s.TilesDrawn) {
      link_->Close();
      Broken("a bag smaller than the tiles drawn from it");
      return true;
    }
    game_.bag = bag->Entries;
    game_.view().Changed(kViewBag);
  } else if (const auto* clock = std::get_if<msg::ClockSetting>(&message)) {
    ClockSetting(clock->ClockTimeMs);
  } else if (std::holds_alternative<msg::GameOver>(message)) {
    game_.StopClock();
    game_.view().Changed(kViewAll);
    game_.view().ShowGameOver(game_.GameOverTexts());
    emit gameEnded();
  } else if (const auto* out = std::get_if<msg::Out>(&message)) {
    game_.state.GameOver = true;
    game_.StopClock();
    // A player reports the points left on its rack so the host can settle the end; a spectator has
    // no rack to report.
    if (!s.SpectatorMode)
      SendOut(msg::EndReport{s.LocalSeat, RackBlockPoints(game_, LocalRackBlock(game_))});
    (void)out;
    game_.AppendMoveList(game_.Text("endgame"));
  } else if (const auto* text = std::get_if<msg::MoveText>(&message)) {
    AppendMoveText(game_, text->Text);
  } else if (const auto* score = std::get_if<msg::Score>(&message)) {
    ApplyScore(*score);
    // The score completes the record of a move laid earlier, and only then is the turn noted.
    if (moveAwaitsScore_) {
      moveAwaitsScore_ = false;
      ScoreLastRecord(*score);
      NoteTurn();
    }
  } else {
    return false;
  }
  return true;
}

bool ClientTable::HandleTurnMessage(const Message& message) {
  GameState& s = game_.state;
  if (const auto* round = std::get_if<msg::Round>(&message)) {
    const RoundState& r = round->State;
    // Neither count may go back, and a round clears the passes.
    if (r.TilesDrawn < s.TilesDrawn || r.MovesPlayed < s.MovesPlayed) {
      link_->Close();
      Broken("a round that goes back in the game");
      return true;
    }
    s.TilesDrawn = r.TilesDrawn;
    s.MovesPlayed = r.MovesPlayed;
    s.GameOver = r.GameOver;
    s.PassCount = 0;
    game_.view().Changed(kViewBag);
  } else if (const auto* laid = std::get_if<msg::LaidMove>(&message)) {
    if (auto problem = MoveBlockProblem(game_, laid->Move)) {
      link_->Close();
      Broken(*problem);
      return true;
    }
    LayMoveBlock(game_, laid->Move);
    // Its points come with the mover's score ("\S") that follows.
    game_.RecordPlacedWord(s.CurrentSeat, "", s.LastMoveSquares, 0);
    if (!s.GameOver) game_.NextSeat();
    moveAwaitsScore_ = true;
  } else if (std::holds_alternative<msg::Pass>(message)) {
    ApplyPass();
    game_.NextSeatAfterPass();
    NoteTurn();
  } else if (std::holds_alternative<msg::TimeOut>(message)) {
    ApplyTimeOut();
    game_.NextSeat();
    NoteTurn();
  } else if (const auto* exchange = std::get_if<msg::Exchange>(&message)) {
    ApplyExchangeRecords(exchange->Records);
    // ownExchangeEcho_ was set by SendPass, so only the echo of this table's own exchange clears
    // the letters.
    if (ownExchangeEcho_) exchangedLetters_.clear();  // this table recorded its own exchange
    ownExchangeEcho_ = false;
  } else if (const auto* swap = std::get_if<msg::BlankSwap>(&message)) {
    if (!ApplyBlankSwap(swap->Swap)) {
      link_->Close();
      Broken("a blank taken back that is not on the board");
    }
  } else if (const auto* clock = std::get_if<msg::Clock>(&message)) {
    // In blitz each table's clock is its own seat's: another's time has no place here.
    if (!game_.options.BlitzMode) clock_.SeatTime(s.CurrentSeat, clock->Ms);
  } else if (const auto* clocks = std::get_if<msg::ResumedClocks>(&message)) {
    clock_.AllTimes(clocks->Ms);
  } else if (const auto* rack = std::get_if<msg::SeatRack>(&message)) {
    // The message also sets the number of players in play.
    PutLocalRack(game_, rack->Rack);
    s.PlayerCount = rack->PlayerCount;
  } else {
    return false;
  }
  return true;
}

void ClientTable::Deal(const msg::Deal& deal) {
  GameState& s = game_.state;
  dealt_ = true;
  game_.StopClock();
  game_.ResetBoard();
  s.PlayerCount = deal.PlayerCount;
  // The turn is set before the Setup block, and ApplySetupBlock overwrites it from that block.
  s.CurrentSeat = static_cast<std::uint8_t>(deal.PlayerCount - 1);
  s.LocalSeat = deal.Seat;
  s.PassCount = 0;
  s.ExchangeMode = false;
  s.ExchangeCount = 0;
  s.TilesLaid = 0;
  s.MoveList.clear();
  s.History.clear();
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    s.Seats[seat].Score = 0;
    s.Seats[seat].Shown = seat <= deal.PlayerCount;
  }
  RackBlock rack{};
  // The deal carries seven codes, and every rack slot is filled.
  for (std::size_t i = 0; i < 7; ++i) rack[i] = {deal.Codes[i], true};
  PutLocalRack(game_, rack);
}

void ClientTable::ClockSetting(std::int32_t ms) {
  GameOptions& o = game_.options;
  GameState& s = game_.state;
  o.OnlineGame = true;
  clock_.NewGame();
  clock_.Setting(ms);
  s.PassCount = 0;
  // Scores are cleared only when no move has been played, so a resumed game keeps them.
  if (s.MovesPlayed == 0)
    for (int seat = 1; seat <= kMaxSeats; ++seat) s.Seats[seat].Score = 0;
  s.MoveList.clear();
  // The seat that plays first may be this one: its clock starts now.
  if (o.ClockOn && LocalTurn() && !awaitingSeat_) game_.StartTurnClock();
  game_.view().Changed(kViewAll);
  emit gameStarted();
  NoteTurn();
}

// The host names its dictionary by language folder and file name, inside
// this installation's dictionaries.
void ClientTable::LoadDictionary(const std::string& path) {
  try {
    const auto file = InstallFile(game_.settings.Path, "\\Dictionaries\\" + path);
    game_.validationDictionary = std::make_unique<TScrabbleDictionary>(file);
    // Two dictionaries are loaded from the same file, one for checking words and one for the
    // computer. The setting changes only if both loads succeed.
    game_.SetComputerDictionary(std::make_unique<TScrabbleDictionary>(file));
    game_.settings.Dictionary = path;
  } catch (const std::exception& e) {
    // On failure the error is shown in the chat and the previous dictionary stays in use.
    ShowChat(path + ": " + e.what());
  }
}

// --- the local seat's turns ---

void ClientTable::SendMove() {
  const GameState& s = game_.state;
  // Each blitz table plays its own board: only the score goes out.
  if (game_.options.BlitzMode) {
    SendOut(msg::Score{s.LocalSeat, s.Seats[s.LocalSeat].Score});
    return NoteTurn();
  }
  msg::Move move;
  move.Played.Move = lastMove_;
  move.Played.TilesDrawn = s.TilesDrawn;
  move.Played.MovesPlayed = s.MovesPlayed;
  move.Played.GameOver = s.GameOver;
  move.Played.Rack = LocalRackBlock(game_);
  // A whole-game clock sends the mover's remaining time with the move.
  if (game_.options.WholeGameClock) move.Played.Clock = s.SeatClocks[s.LocalSeat];
  move.Description = MoveDescription();
  // The score sent belongs to moverSeat_, which need not be the local seat.
  move.ScoreSeat = static_cast<std::uint8_t>(moverSeat_);
  move.Score = s.Seats[moverSeat_].Score;
  SendOut(move);
  // A move that ends the game announces Out instead of noting the next turn.
  if (s.GameOver) {
    SendOut(msg::Out{s.LocalSeat});
    game_.AppendMoveList(game_.Text("endgame"));
    return;
  }
  NoteTurn();
}

void ClientTable::SendPass() {
  // Exchange records go out before the Pass, so that other tables record that pass as an exchange
  // of those letters.
  if (!exchanged_.empty()) SendOut(msg::Exchange{exchanged_, LocalRackBlock(game_)});
  ownExchangeEcho_ = !exchanged_.empty();
  exchanged_.clear();
  if (game_.options.WholeGameClock && game_.options.ClockOn)
    SendOut(msg::Clock{game_.state.SeatClocks[game_.state.LocalSeat]});
  SendOut(msg::Pass{});
  NoteTurn();
}

// --- chat ---

void ClientTable::SendChat(const std::string& text) {
  const int own = game_.state.LocalSeat;
  // A table without a seat, such as a spectator at seat 0, signs with the name it connected with.
  SendOut(msg::Chat{(own >= 1 ? game_.SeatName(own) : name_) + "> " + text});
}

void ClientTable::SendBeep() { SendOut(msg::Beep{}); }

void ClientTable::SendSound(const std::string& name) {
  SendOut(msg::Sound{name});
  emit soundRequested(QString::fromStdString(name));
}

// The move recorded when its tiles came is worth what the mover's new
// score says.
void ClientTable::ScoreLastRecord(const msg::Score& score) {
  MoveHistory& history = game_.state.History;
  // Only a Play recorded by that same seat is filled in; otherwise the score changes nothing in
  // the history.
  if (history.empty() || history.back().Kind != MoveKind::Play || history.back().Seat != score.Seat) return;
  // Total is taken as the score before the move, so with a Total of 120 and new points of 145 the
  // move is worth 25 and Total becomes 145.
  history.back().Score = score.Points - history.back().Total;
  history.back().Total = score.Points;
}

}  // namespace mobrix::net
