/*
 * Runs the host side of a networked game: it accepts TCP links, keeps one Client record per link
 * (greeted, name, seat, spectator), and treats seat 1 as the host's own. Each message from a
 * client goes through Handle, which checks the greeting, the seat and the turn before applying the
 * message to the local Game and relaying it with SendToAll to the other greeted clients. Every
 * hand-over goes through NoteTurn, which later ends the game or passes for an absent seat. The end
 * of a game runs while settling_ is set: each seat is settled once in settled_, and FinishGame
 * runs when all are.
 */
#include "mobrix/net/host_table.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "mobrix/net/game_blocks.h"

namespace mobrix::net {
namespace {

// Lowercases byte by byte, casting through unsigned char so std::tolower never gets a negative
// char; passwords and kick names are compared through it.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

HostTable::HostTable(Game& game, QObject* parent)
    : NetTable(game, parent),
      // While a resumed game's players have not all said which seat is theirs,
      // any seat may still have a player.
      round_(game, [this](const Message& m) { SendToAll(m, nullptr); },
             [this](int seat) { return SeatPresent(seat) || AwaitsIdentification(); }, this) {
  connect(&server_, &QTcpServer::newConnection, this, &HostTable::Admit);
  connect(&round_, &OnlineRound::tableShown, this, [this] {
    SaveOnlineGame();  // each round that ends is kept
    emit roundTableShown();
  });
  // FinishGame does nothing unless settling_ is set, so the flag is raised first.
  connect(&round_, &OnlineRound::gameOver, this, [this] {
    settling_ = true;
    FinishGame();
  });
}

HostTable::~HostTable() { Stop(); }

// The password is kept lowercased so Greet compares it case-insensitively; an empty one admits
// anyone. Seats are claimed only once listening works; on failure the game state is untouched and
// error holds the server's text.
bool HostTable::Listen(const QHostAddress& address, quint16 port, const std::string& password, std::string& error) {
  password_ = Lower(password);
  if (!server_.listen(address, port)) {
    error = server_.errorString().toStdString();
    return false;
  }
  game_.state.LocalSeat = 1;
  game_.state.PlayerCount = 1;
  game_.state.Seats[1].Shown = true;
  return true;
}

// onClosed is cleared before closing so that Gone, which erases from clients_ and deletes the
// link, is not reached for links this loop is still walking; deleteLater does the deleting
// instead.
void HostTable::Stop() {
  server_.close();
  for (Client& c : clients_) {
    c.link->onClosed = nullptr;
    c.link->Close();
    c.link->deleteLater();
  }
  clients_.clear();
  inProgress_ = false;
  game_.StopClock();
}

// Counts greeted clients, spectators included, since a client is flagged spectator only as it is
// greeted.
int HostTable::ClientCount() const {
  return static_cast<int>(std::count_if(clients_.begin(), clients_.end(), [](const Client& c) { return c.greeted; }));
}

std::vector<std::string> HostTable::ConnectionNames() const {
  std::vector<std::string> names;
  for (const Client& c : clients_)
    if (c.greeted) names.push_back(c.name);
  return names;
}

int HostTable::SpectatorCount() const {
  return static_cast<int>(std::count_if(clients_.begin(), clients_.end(), [](const Client& c) { return c.spectator; }));
}

// Matches by link address; null for a link already erased by Gone.
HostTable::Client* HostTable::Find(const Connection& link) {
  for (Client& c : clients_)
    if (c.link == &link) return &c;
  return nullptr;
}

HostTable::Client* HostTable::SeatClient(int seat) {
  for (Client& c : clients_)
    if (c.greeted && !c.spectator && c.seat == seat) return &c;
  return nullptr;
}

// Seat 1 is the host and is always present; any other seat needs a greeted, seated client.
bool HostTable::SeatPresent(int seat) const {
  if (seat == 1) return true;
  return std::any_of(clients_.begin(), clients_.end(),
                     [seat](const Client& c) { return c.greeted && !c.spectator && c.seat == seat; });
}

// Only greeted clients receive anything; skip is the sender, so a relayed message is not echoed
// back, and nullptr reaches everyone.
void HostTable::SendToAll(const Message& message, const Connection* skip) {
  for (Client& c : clients_)
    if (c.greeted && c.link != skip) c.link->Send(message);
}

// --- admitting ---

void HostTable::Admit() {
  // One newConnection signal may cover several sockets, so all pending ones are taken. A new
  // Client is ungreeted, and Handle ignores everything but Hello until Greet accepts it.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    auto* link = new Connection(socket, Side::Host, this);
    link->facts = [this] { return Facts(); };
    link->onMessage = [this](Connection& l, const Message& m) { Handle(l, m); };
    link->onBroken = [this](Connection& l, const std::string& why) { Drop(l, why); };
    link->onClosed = [this](Connection& l) { Gone(l); };
    clients_.push_back(Client{link});
  }
}

// The client stays in clients_ until its link reports it closed and Gone removes it.
void HostTable::Refuse(Connection& link, const Message& refusal) {
  link.Send(refusal);
  link.Close();
}

// With the host and one player (PlayerCount 2), a newcomer gets seat 3, is sent the names of seats
// 1 and 2, then its seat number. During a game the computed seat is stored but never counted in
// PlayerCount.
void HostTable::Greet(Client& client, const msg::Hello& hello) {
  GameState& s = game_.state;
  // While a game runs a newcomer watches it, four seats taken or not.
  const bool seatsFull = !inProgress_ && s.PlayerCount >= kMaxSeats;
  const bool noRoomToWatch = inProgress_ && (!game_.options.AcceptSpectators || SpectatorCount() >= kMaxSpectators);
  if (seatsFull || noRoomToWatch) return Refuse(*client.link, msg::GameFull{});
  if (!password_.empty() && Lower(hello.Password) != password_) return Refuse(*client.link, msg::BadPassword{});
  client.greeted = true;
  client.name = hello.Name;
  const int newSeat = s.PlayerCount + 1;
  client.seat = newSeat;
  client.spectator = inProgress_;
  for (int seat = 1; seat < newSeat; ++seat)
    client.link->Send(msg::Name{static_cast<std::uint8_t>(seat), game_.SeatName(seat)});
  // A spectator of a four-seat game has no seat number to be told.
  if (newSeat <= kMaxSeats) client.link->Send(msg::SeatAssigned{static_cast<std::uint8_t>(newSeat)});
  // The newcomer is already greeted, so it also receives its own "connected" line.
  const std::string line = hello.Name + game_.Text("connected");
  SendToAll(msg::Chat{line}, nullptr);
  ShowChat(line);
  if (client.spectator) {
    SendGameStateTo(*client.link);
    return;
  }
  s.PlayerCount = newSeat;
  s.Seats[newSeat].Name = hello.Name;
  s.Seats[newSeat].Shown = true;
  game_.view().Changed(kViewScores);
  emit playersChanged();
}

// What a spectator needs to follow the game from here.
void HostTable::SendGameStateTo(Connection& link) {
  // Order matters to the receiver: setup, bag, clock (0 means no clock), every seat's score, then
  // the spectator notice carrying the duplicate round's top total.
  link.Send(msg::Setup{MakeSetupBlock(game_)});
  link.Send(msg::Bag{game_.bag});
  link.Send(msg::ClockSetting{game_.options.ClockOn ? game_.options.ClockTimeMs : 0});
  for (int seat = 1; seat <= game_.state.PlayerCount; ++seat)
    link.Send(msg::Score{static_cast<std::uint8_t>(seat), game_.state.Seats[seat].Score});
  link.Send(msg::Spectator{game_.options.DuplicateMode ? game_.round.MaxTotal() : 0});
  if (game_.options.DuplicateMode) {
    // Game tiles 1 to 7 fill rack slots 0 to 6; % 27 keeps the code inside the rack alphabet, and
    // an empty slot goes out as not present.
    RackBlock rack{};  // the common rack, tiles laid this round included
    for (int i = 1; i <= 7; ++i)
      rack[i - 1] = {static_cast<std::uint8_t>(game_.tiles[i].Code % 27), !game_.tiles[i].EmptySlot};
    link.Send(msg::SeatRack{rack, game_.state.PlayerCount});
  }
  // Whole-game clocks: the spectator sees each seat's time now, not only
  // from the next report of the seat that has the turn.
  SendResumedClocks(link);
}

// --- starting a game ---

bool HostTable::StartGame() {
  // Seats go by order of admission, which is the order of the seats told;
  // they close up only over players who have left.
  std::stable_sort(clients_.begin(), clients_.end(), [](const Client& a, const Client& b) {
    // Greeted clients come first in seat order and ungreeted ones last; the stable sort keeps ties
    // in admission order.
    return a.greeted && (!b.greeted || a.seat < b.seat);
  });
  // Seats are renumbered from the host's seat 1 without gaps: clients at seats 2 and 4 after seat
  // 3 left become 2 and 3. Once the counter reaches kMaxSeats, further clients watch.
  int seat = 1;
  for (Client& c : clients_) {
    if (!c.greeted) continue;
    c.spectator = seat >= kMaxSeats;
    if (!c.spectator) {
      c.seat = ++seat;
      game_.state.Seats[seat].Name = c.name;
    }
  }
  // No greeted player: no game.
  if (seat == 1) return false;
  GameState& s = game_.state;
  s.PlayerCount = seat;
  s.LocalSeat = 1;
  if (game_.settings.PlayerName.empty()) game_.settings.PlayerName = game_.Text("form1_editnom_text");
  s.Seats[1].Name = game_.settings.PlayerName;
  game_.options.OnlineGame = true;
  // Clears the previous game's end-of-game state before the new one starts.
  settled_ = {};
  outSeat_ = 0;
  byPasses_ = settling_ = false;
  inProgress_ = true;
  clock_.NewGame();
  if (!game_.NewGame()) {
    // The table goes back to idle so Greet seats newcomers again and queued NoteTurn calls do
    // nothing.
    inProgress_ = false;
    return false;
  }
  if (game_.options.DuplicateMode) round_.Start();
  emit gameStarted();
  NoteTurn();
  return true;
}

// Names go to everyone first; each seated client then gets only its own rack, with absent tiles
// sent as blanks. seatRacks_ keeps every rack so absent seats can be settled and SeatRackRequest
// answered.
void HostTable::SendGameToClients() {
  GameState& s = game_.state;
  for (int seat = 1; seat <= s.PlayerCount; ++seat)
    SendToAll(msg::Name{static_cast<std::uint8_t>(seat), game_.SeatName(seat)}, nullptr);
  seatRacks_[1] = LocalRackBlock(game_);
  for (Client& c : clients_) {
    if (!c.greeted || c.spectator) continue;
    const RackBlock rack = RackBlockOfText(s.RackText[c.seat]);
    seatRacks_[c.seat] = rack;
    msg::Deal deal{static_cast<std::uint8_t>(s.PlayerCount), static_cast<std::uint8_t>(c.seat), {}};
    for (std::size_t i = 0; i < 7; ++i) deal.Codes[i] = rack[i].Present ? rack[i].Code : kBlankCode;
    c.link->Send(deal);
  }
  const msg::Setup setup{MakeSetupBlock(game_)};
  for (Client& c : clients_) {
    if (!c.greeted) continue;
    if (c.spectator) {
      SendGameStateTo(*c.link);
      continue;
    }
    c.link->Send(msg::Dictionary{dictionaryPath_});
    c.link->Send(setup);
    c.link->Send(msg::Bag{game_.bag});
    c.link->Send(msg::ClockSetting{game_.options.ClockOn ? game_.options.ClockTimeMs : 0});
  }
}

// --- the host's own turns ---

void HostTable::SendMove() {
  // In blitz only the score goes out; otherwise the clock, the saved game, the round state, the
  // laid move, its text and the score go out in that order.
  if (game_.options.DuplicateMode) return;  // the round sends its retained move itself
  seatRacks_[1] = LocalRackBlock(game_);
  // Each blitz table plays its own board: only the score goes out.
  if (game_.options.BlitzMode) {
    SendToAll(msg::Score{1, game_.state.Seats[1].Score}, nullptr);
    return NoteTurn();
  }
  if (game_.options.WholeGameClock) SendToAll(msg::Clock{game_.state.SeatClocks[1]}, nullptr);
  SaveOnlineGame();
  SendToAll(msg::Round{MakeRoundState(game_)}, nullptr);
  SendToAll(msg::LaidMove{lastMove_}, nullptr);
  SendToAll(msg::MoveText{MoveDescription()}, nullptr);
  SendToAll(msg::Score{1, game_.state.Seats[1].Score}, nullptr);
  // The host's move ended the game: the host went out, so it is settled at once and absent seats
  // with their last known racks; present clients answer with an EndReport.
  if (game_.state.GameOver) {
    outSeat_ = 1;
    SendToAll(msg::Out{1}, nullptr);
    game_.AppendMoveList(game_.Text("endgame"));
    settled_[1] = true;
    settling_ = true;
    SettleAbsentSeats();
    return;
  }
  NoteTurn();
}

void HostTable::SendRoundLaunched() {
  round_.Launch();
  NoteTurn();
}

void HostTable::SendPass() {
  // Tiles queued by SendExchange go out as one Exchange before the Pass, so clients update the bag
  // first; clearing keeps the next pass from resending them.
  if (!exchanged_.empty()) SendToAll(msg::Exchange{exchanged_, std::nullopt}, nullptr);
  exchanged_.clear();
  seatRacks_[1] = LocalRackBlock(game_);
  if (game_.options.WholeGameClock && game_.options.ClockOn)
    SendToAll(msg::Clock{game_.state.SeatClocks[1]}, nullptr);
  SendToAll(msg::Pass{}, nullptr);
  // The engine lists the pass and hands the turn on after this call.
  QTimer::singleShot(0, this, [this] {
    // With three seats, six passes in a row end the game.
    if (game_.state.PassCount >= 2 * game_.state.PlayerCount) EndByPasses();
    else NoteTurn();
  });
}

// --- the clients' messages ---

void HostTable::Handle(Connection& link, const Message& message) {
  // An unknown link is ignored; a Hello is always taken to Greet, and nothing else counts before
  // the greeting.
  Client* client = Find(link);
  if (!client) return;
  if (const auto* hello = std::get_if<msg::Hello>(&message)) return Greet(*client, *hello);
  if (!client->greeted) return;
  // Chat goes back to the sender too, unlike sounds.
  if (const auto* chat = std::get_if<msg::Chat>(&message)) {
    SendToAll(*chat, nullptr);
    ShowChat(chat->Line);
  } else if (const auto* sound = std::get_if<msg::Sound>(&message)) {
    SendToAll(*sound, &link);
    emit soundRequested(QString::fromStdString(sound->Name));
  } else if (std::holds_alternative<msg::Beep>(message)) {
    SendToAll(msg::Beep{}, nullptr);
    emit beep();
  } else if (const auto* name = std::get_if<msg::Name>(&message)) {
    if (client->seat == 0) return;  // sent before a resumed game asked which seat it is
    if (name->Seat != client->seat) return Drop(link, "a name for seat " + std::to_string(name->Seat));
    client->name = name->Text;
    if (client->spectator) return;
    ApplyName(*name);
    SendToAll(*name, &link);
  } else if (client->spectator) {
    Drop(link, "a spectator's game message");
  } else {
    HandlePlayerMessage(*client, message);
  }
}

// turn is computed once for every message below, but Score and Clock are taken whether or not the
// seat has the turn.
void HostTable::HandlePlayerMessage(Client& client, const Message& message) {
  if (game_.options.DuplicateMode) return HandleRoundMessage(client, message);
  GameState& s = game_.state;
  const bool turn = inProgress_ && s.GameRunning && !s.GameOver && s.CurrentSeat == client.seat;
  if (const auto* move = std::get_if<msg::Move>(&message)) {
    if (!turn) return Drop(*client.link, "a move out of turn");
    TakeMove(client, *move);
  } else if (std::holds_alternative<msg::Pass>(message) || std::holds_alternative<msg::TimeOut>(message)) {
    if (!turn) return Drop(*client.link, "a pass out of turn");
    const bool timeOut = std::holds_alternative<msg::TimeOut>(message);
    if (timeOut) ApplyTimeOut();
    // The pass is relayed before TakePass, so clients see it before any Out that EndByPasses may
    // send.
    SendToAll(message, client.link);
    if (timeOut) {
      // A time-out moves on with NextSeat rather than NextSeatAfterPass and leaves PassCount
      // untouched.
      game_.NextSeat();
      return NoteTurn();
    }
    TakePass(client);
  } else if (const auto* exchange = std::get_if<msg::Exchange>(&message)) {
    if (!turn) return Drop(*client.link, "an exchange out of turn");
    TakeExchange(client, *exchange);
  } else if (const auto* swap = std::get_if<msg::BlankSwap>(&message)) {
    if (!turn || swap->Swap.Seat != client.seat || !ApplyBlankSwap(swap->Swap))
      return Drop(*client.link, "a blank taken back that is not on the board");
    SendToAll(*swap, client.link);
  } else if (const auto* score = std::get_if<msg::Score>(&message)) {
    if (score->Seat != client.seat) return Drop(*client.link, "a score for another seat");
    ApplyScore(*score);
    SendToAll(*score, client.link);
  } else if (const auto* clock = std::get_if<msg::Clock>(&message)) {
    TakeClock(client, clock->Ms);
  } else if (const auto* out = std::get_if<msg::Out>(&message)) {
    TakeOut(client, *out);
  } else if (const auto* report = std::get_if<msg::EndReport>(&message)) {
    if (report->Seat != client.seat || !settling_) return Drop(*client.link, "an end report before the end");
    Settle(client.seat, report->Points);
  } else if (const auto* ask = std::get_if<msg::SeatRackRequest>(&message)) {
    // A resumed game's client still at seat 0 claims its seat with this request; once identified,
    // the seat asked for must be in play.
    if (client.seat == 0 && !Identify(client, ask->Seat)) return Drop(*client.link, "a seat that is not free");
    if (ask->Seat > s.PlayerCount) return Drop(*client.link, "a rack asked for a seat not in play");
    client.link->Send(msg::SeatRack{seatRacks_[ask->Seat], s.PlayerCount});
  }
}

// In a duplicate game a seat sends its entry of each round, and its clock.
void HostTable::HandleRoundMessage(Client& client, const Message& message) {
  if (const auto* entry = std::get_if<msg::Entry>(&message)) {
    // A player of a resumed duplicate game says his seat with his first entry.
    if (client.seat == 0 && !Identify(client, entry->Played.Seat)) return Drop(*client.link, "a seat that is not free");
    if (auto problem = round_.TakeEntry(client.seat, entry->Played)) Drop(*client.link, *problem);
  } else if (const auto* clock = std::get_if<msg::Clock>(&message)) {
    // A duplicate seat's clock is recorded here but not relayed.
    game_.state.SeatClocks[client.seat] = clock->Ms;
    game_.view().Changed(kViewClock);
  } else {
    Drop(*client.link, "a message of a standard game in a duplicate game");
  }
}

// Checks come in order: the move block, the scoring seat, then continuity. A host at MovesPlayed 5
// accepts only 6, and TilesDrawn may not go back.
void HostTable::TakeMove(Client& client, const msg::Move& move) {
  GameState& s = game_.state;
  const PlayedMove& p = move.Played;
  if (auto problem = MoveBlockProblem(game_, p.Move)) return Drop(*client.link, *problem);
  if (move.ScoreSeat != client.seat) return Drop(*client.link, "a move scored for another seat");
  if (p.TilesDrawn < s.TilesDrawn || p.MovesPlayed != s.MovesPlayed + 1)
    return Drop(*client.link, "a move that does not follow the game");
  LayMoveBlock(game_, p.Move);
  s.TilesDrawn = p.TilesDrawn;
  s.MovesPlayed = p.MovesPlayed;
  s.GameOver = p.GameOver;
  s.PassCount = 0;
  seatRacks_[client.seat] = p.Rack;
  if (p.Clock) clock_.SeatTime(client.seat, *p.Clock);
  const std::int32_t before = s.Seats[client.seat].Score;
  // Score carries the seat's new total: 40 before and 63 sent records 23 for the word.
  s.Seats[client.seat].Score = move.Score;
  game_.RecordPlacedWord(client.seat, "", s.LastMoveSquares, move.Score - before);
  AppendMoveText(game_, move.Description);
  if (p.Clock) SendToAll(msg::Clock{*p.Clock}, client.link);
  SendToAll(msg::Round{MakeRoundState(game_)}, client.link);
  SendToAll(msg::LaidMove{p.Move}, client.link);
  SendToAll(msg::MoveText{move.Description}, client.link);
  SendToAll(msg::Score{static_cast<std::uint8_t>(client.seat), move.Score}, client.link);
  game_.view().Changed(kViewScores | kViewBag);
  // No NextSeat after a game-ending move; TakeOut settles once the mover's Out arrives.
  if (s.GameOver) return SaveOnlineGame();  // the mover's "\O" follows
  game_.NextSeat();
  SaveOnlineGame();
  NoteTurn();
}

void HostTable::TakePass(Client& client) {
  (void)client;
  ApplyPass();
  if (game_.state.PassCount >= 2 * game_.state.PlayerCount) return EndByPasses();
  game_.NextSeatAfterPass();
  NoteTurn();
}

// Records may only rewrite bag entries not yet drawn; the rack is needed to keep seatRacks_
// current. The relay, sender included, leaves the rack out so no other seat learns it.
void HostTable::TakeExchange(Client& client, const msg::Exchange& exchange) {
  const GameState& s = game_.state;
  for (const BagSwapRecord& r : exchange.Records)
    if (r.Index < s.TilesDrawn) return Drop(*client.link, "an exchange with a tile already drawn");
  if (!exchange.SenderRack) return Drop(*client.link, "an exchange without the rack");
  ApplyExchangeRecords(exchange.Records);
  seatRacks_[client.seat] = *exchange.SenderRack;
  SendToAll(msg::Exchange{exchange.Records, std::nullopt}, nullptr);
}

// Accepted only once, from the mover's own seat, after its move set GameOver.
void HostTable::TakeOut(Client& client, const msg::Out& out) {
  GameState& s = game_.state;
  if (out.Seat != client.seat || !s.GameOver || settling_ || !inProgress_)
    return Drop(*client.link, "an end of game that did not happen");
  SettleWentOut(out.Seat, client.link);
}

// The seat went out: the others report their racks, the host's own first.
void HostTable::SettleWentOut(int seat, const Connection* skip) {
  outSeat_ = seat;
  SendToAll(msg::Out{static_cast<std::uint8_t>(seat)}, skip);
  game_.AppendMoveList(game_.Text("endgame"));
  settled_[outSeat_] = true;
  settling_ = true;
  Settle(1, game_.RackValue(1));
  SettleAbsentSeats();
}

// --- the end of the game ---

void HostTable::EndByPasses() {
  GameState& s = game_.state;
  // Guards against ending twice; byPasses_ makes Settle take rack points off without crediting
  // anyone. outSeat_ only names the seat in the Out message.
  if (settling_ || !inProgress_) return;
  s.GameOver = true;
  game_.StopClock();
  byPasses_ = true;
  settling_ = true;
  outSeat_ = s.CurrentSeat;
  SendToAll(msg::Out{static_cast<std::uint8_t>(outSeat_)}, nullptr);
  game_.AppendMoveList(game_.Text("endgame"));
  Settle(1, game_.RackValue(1));
  SettleAbsentSeats();
}

// A seat whose player has left is settled with the rack the host last knew.
void HostTable::SettleAbsentSeats() {
  // The loop stops once a Settle call has finished the game, since FinishGame clears settling_.
  // The final check covers the case where this call settled nobody but every seat is already
  // settled.
  for (int seat = 2; seat <= game_.state.PlayerCount && settling_; ++seat)
    if (!SeatPresent(seat) && !settled_[seat]) Settle(seat, RackBlockPoints(game_, seatRacks_[seat]));
  if (settling_) {
    bool all = true;
    for (int seat = 1; seat <= game_.state.PlayerCount; ++seat) all = all && settled_[seat];
    if (all) FinishGame();
  }
}

// If seat 2 went out and seat 3 still holds 8 points, seat 2 gains 8 and seat 3 loses 8. Nothing
// finishes while any seat is unsettled.
void HostTable::Settle(int seat, std::int32_t points) {
  // The seat that went out is marked settled when the end is announced.
  if (settled_[seat]) return;
  settled_[seat] = true;
  GameState& s = game_.state;
  if (!byPasses_) {
    s.Seats[outSeat_].Score += points;
    const std::string line = game_.SeatName(outSeat_) + game_.Text("receive") + std::to_string(points) + " pts " +
                             game_.Text("from") + game_.SeatName(seat);
    game_.AppendMoveList(line);
    SendToAll(msg::MoveText{line + ","}, nullptr);
    SendToAll(msg::Score{static_cast<std::uint8_t>(outSeat_), s.Seats[outSeat_].Score}, nullptr);
  }
  s.Seats[seat].Score -= points;
  SendToAll(msg::Score{static_cast<std::uint8_t>(seat), s.Seats[seat].Score}, nullptr);
  game_.view().Changed(kViewScores);
  for (int other = 1; other <= s.PlayerCount; ++other)
    if (!settled_[other]) return;
  FinishGame();
}

// Settle, SettleAbsentSeats, the round and FinishBlitz all reach here; the flag lets only the
// first call through.
void HostTable::FinishGame() {
  if (!settling_) return;
  settling_ = false;
  inProgress_ = false;
  SaveOnlineGame();  // with the racks settled
  SendToAll(msg::GameOver{}, nullptr);
  game_.StopClock();
  game_.view().Changed(kViewAll);
  game_.view().ShowGameOver(game_.GameOverTexts());
  emit gameEnded();
}

// --- leaving ---

void HostTable::Drop(Connection& link, const std::string& why) {
  Client* client = Find(link);
  const std::string line = (client && !client->name.empty() ? client->name : std::string("?")) + ": " + why;
  ShowChat(line);
  link.Close();
}

void HostTable::Gone(Connection& link) {
  auto it = std::find_if(clients_.begin(), clients_.end(), [&link](const Client& c) { return c.link == &link; });
  if (it == clients_.end()) return;
  // Copied before erasing, since it is read afterwards; the link is deleted later because this
  // runs from its own callback.
  const Client gone = *it;
  clients_.erase(it);
  link.deleteLater();
  if (!gone.greeted) return;
  ShowChat(gone.name + game_.Text("disconnected"));
  if (gone.spectator) return;
  if (!inProgress_) {
    // Before a game the seats close up; the game's deal tells each client its seat.
    game_.state.PlayerCount = 1 + ClientCount() - SpectatorCount();
    emit playersChanged();
    return;
  }
  // During a game the seat keeps its number and is only hidden; what follows depends on the mode
  // and the stage of the game.
  game_.state.Seats[gone.seat].Shown = false;
  game_.view().Changed(kViewScores);
  emit playersChanged();
  if (game_.options.DuplicateMode) return round_.SeatLeft();
  if (settling_) return SettleAbsentSeats();
  if (game_.options.BlitzMode) return NoteTurn();
  // A player whose last move ended the game and who left before saying so.
  if (game_.state.GameOver) return SettleWentOut(gone.seat, nullptr);
  NoteTurn();
}

void HostTable::NoteTurn() {
  // Runs from the event loop, after the current handler and the engine have finished moving the
  // turn on. Blitz's end is checked first, before the guards below.
  QTimer::singleShot(0, this, [this] {
    const GameState& s = game_.state;
    if (BlitzOver()) return FinishBlitz();
    if (!inProgress_ || !s.GameRunning || s.GameOver || settling_) return;
    clock_.NoteHandOver();
    if (clock_.EverySeatOut()) return EndByClocks();
    if (!game_.options.DuplicateMode && !SeatPresent(s.CurrentSeat))
      return AwaitsIdentification() ? void() : PassForAbsentSeat();
    if (LocalTurn()) emit localTurn();
  });
}

// Each absent seat's pass queues another NoteTurn, so a row of absent seats passes one event at a
// time until a present seat has the turn or the passes end the game.
void HostTable::PassForAbsentSeat() {
  SendToAll(msg::Pass{}, nullptr);
  ApplyPass();
  if (game_.state.PassCount >= 2 * game_.state.PlayerCount) return EndByPasses();
  game_.NextSeatAfterPass();
  NoteTurn();
}

// --- chat and moderation ---

void HostTable::SendChat(const std::string& text) {
  // The "name> " form is what SenderSeat reads back to find the speaker.
  const std::string line = game_.SeatName(1) + "> " + text;
  ShowChat(line);
  SendToAll(msg::Chat{line}, nullptr);
}

void HostTable::SendBeep() {
  SendToAll(msg::Beep{}, nullptr);
  emit beep();
}

void HostTable::SendSound(const std::string& name) {
  SendToAll(msg::Sound{name}, nullptr);
  emit soundRequested(QString::fromStdString(name));
}

// Uses the first greeted client whose name matches ignoring case. Only spectators can be kicked; a
// seated match reports Seated.
HostTable::KickResult HostTable::KickTarget(const std::string& name) const {
  const std::string wanted = Lower(name);
  for (const Client& c : clients_) {
    if (!c.greeted || Lower(c.name) != wanted) continue;
    return c.spectator ? KickResult::Kicked : KickResult::Seated;
  }
  return KickResult::Unknown;
}

// Closes the first matching spectator only; Gone removes it when its link reports closed.
HostTable::KickResult HostTable::Kick(const std::string& name) {
  const KickResult result = KickTarget(name);
  if (result != KickResult::Kicked) return result;
  const std::string wanted = Lower(name);
  for (Client& c : clients_)
    if (c.greeted && c.spectator && Lower(c.name) == wanted) {
      c.link->Close();
      break;
    }
  return result;
}

}  // namespace mobrix::net
