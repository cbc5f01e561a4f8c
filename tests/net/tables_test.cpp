// Whole network games between a host and clients in one process, over real
// loopback sockets, each table with its own game.
#include <QTcpSocket>
#include <algorithm>
#include <deque>

#include "table_fixture.h"
#include "mobrix/ai/seat_player.h"

namespace mobrix::test {
namespace {

// A table's local seat: scripted turns first, then the computer; it can be
// held so that the test looks at a table between two turns.
class TestSeat : public QObject {
 public:
  // The connection is queued, so Play runs from the event loop after the table has finished
  // emitting localTurn, not inside the emit.
  TestSeat(net::NetTable& table) : table_(table), player_(table.game(), 10) {
    QObject::connect(&table_, &net::NetTable::localTurn, this, [this] { Play(); }, Qt::QueuedConnection);
  }
  // Each entry plays one local turn, front first; once the queue is empty, the computer player
  // takes every later turn.
  std::deque<std::function<void(Game&)>> script;
  // While set, Play does nothing and the turn stays open, so every other table waits on this seat.
  bool held = false;
  // The localTurn signal may have come while the seat was held, so Release plays at once instead
  // of waiting for another signal.
  void Release() {
    held = false;
    Play();
  }
  // True when this seat is stopped on its own turn; no other seat can move then, so the whole game
  // sits between two turns.
  bool Waiting() const { return held && table_.LocalTurn(); }

 private:
  // The turn check also drops a queued call that lands after the turn has already passed.
  void Play() {
    if (held || !table_.LocalTurn()) return;
    if (script.empty()) return player_.PlayTurn();
    auto turn = std::move(script.front());
    script.pop_front();
    turn(table_.game());
  }
  net::NetTable& table_;
  SeatPlayer player_;
};

// The first click starts a pass, marking rack places 1 to 3 turns it into an exchange of those
// three tiles, and the second click commits it; PlainPass clicks twice with nothing marked.
void ExchangeThree(Game& game) {
  game.btnpasserClick();
  for (int t = 1; t <= 3; ++t) game.lettre1Click(t);
  game.btnpasserClick();
}

using NetGameTest = TableFixture;

// Tables are numbered 0 for the host, then Ann, Bob and Cy, and later the watcher at 4; the host
// holds seat 1 and each client the seat one above its table, so seats[i] drives table i.
TEST_F(NetGameTest, ThreeClientsPlayAWholeGameWithChatRenameExchangeAndASpectator) {
  Host();
  Join("Ann");
  Join("Bob");
  Join("Cy");
  std::vector<std::unique_ptr<TestSeat>> seats;
  seats.push_back(std::make_unique<TestSeat>(*host));
  for (auto& c : clients) seats.push_back(std::make_unique<TestSeat>(*c));
  // Bob's first two turns are an exchange and then a plain pass; the computer plays the rest.
  seats[2]->script = {ExchangeThree, PlainPass};
  // Cy passes right after Bob's exchange.
  seats[3]->script = {[](Game& g) { SeatPlayer(g, 10).PlayTurn(); }, PlainPass};
  // Bob's name at seat 3 on Cy's table shows the names reached the last client to join before the
  // chat starts.
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 3 && GameAt(3).SeatName(3) == "Bob"; }));
  EXPECT_EQ(GameAt(1).state.LocalSeat, 2);
  EXPECT_EQ(GameAt(3).state.LocalSeat, 4);

  // The chat goes through the host: it reaches the host and Cy, and comes back to Ann tagged with
  // her seat 2.
  clients[0]->SendChat("hello all");
  ASSERT_TRUE(RunUntil([&] { return At(0).Heard("Ann> hello all") && At(3).Heard("Ann> hello all"); }));
  EXPECT_EQ(At(1).chatSeats.back(), 2) << "a chat line takes its sender's seat colour";
  EXPECT_TRUE(At(1).Heard("Ann> hello all")) << "the sender sees its own line when the host sends it back";
  // A name another seat holds, differing only in case, is refused on the spot; Cy's rename to Cyd
  // then reaches seat 4 on every table.
  EXPECT_FALSE(clients[1]->Rename("ANN")) << "a name another seat has";
  EXPECT_TRUE(clients[2]->Rename("Cyd"));
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).SeatName(4) == "Cyd" && GameAt(1).SeatName(4) == "Cyd"; }));

  ASSERT_TRUE(host->StartGame());
  // After four moves every seat is held; the wait below ends once the seat whose turn it is has
  // stopped on it.
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.MovesPlayed >= 4; }));
  for (auto& s : seats) s->held = true;
  // Between two turns every table has the same game.
  ASSERT_TRUE(RunUntil([&] {
    for (auto& s : seats)
      if (s->Waiting()) return true;
    return false;
  }));
  // With four seats taken, the fifth connection becomes a spectator at table 4; its seat 4 score
  // matching the host's shows that the game's state arrived.
  auto& watcher = Join("Watcher");
  ASSERT_TRUE(RunUntil([&] { return GameAt(4).state.SpectatorMode && GameAt(4).state.Seats[4].Score ==
                                                                           GameAt(0).state.Seats[4].Score; }));
  const Game& hostGame = GameAt(0);
  // Table 4, the spectator, is compared along with the seated clients.
  for (std::size_t t = 1; t <= 4; ++t) {
    const Game& g = GameAt(t);
    EXPECT_EQ(g.board, hostGame.board) << "table " << t;
    EXPECT_EQ(g.state.TilesDrawn, hostGame.state.TilesDrawn) << "table " << t;
    EXPECT_EQ(g.state.CurrentSeat, hostGame.state.CurrentSeat) << "table " << t;
    EXPECT_EQ(g.state.PlayerCount, 4) << "table " << t;
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(g.state.Seats[seat].Score, hostGame.state.Seats[seat].Score);
  }
  EXPECT_FALSE(watcher.LocalTurn());
  // Names match without case: KickTarget finds Ann as seated, a name nobody holds gives Unknown,
  // and the spectator is kicked and loses its connection.
  EXPECT_EQ(host->KickTarget("ann"), net::HostTable::KickResult::Seated);
  EXPECT_EQ(host->Kick("nobody"), net::HostTable::KickResult::Unknown);
  EXPECT_EQ(host->Kick("WATCHER"), net::HostTable::KickResult::Kicked);
  ASSERT_TRUE(RunUntil([&] { return At(4).lost; }));

  // Release plays at once for the held seat whose turn it is, and the game then runs to its end
  // under a longer guard.
  for (auto& s : seats) s->Release();
  ASSERT_TRUE(RunUntil([&] { return At(0).ended && At(1).ended && At(2).ended && At(3).ended; }, 180000));
  for (std::size_t t = 1; t <= 3; ++t) {
    const Game& g = GameAt(t);
    EXPECT_EQ(g.board, hostGame.board) << "table " << t;
    // Equal bags show that Bob's exchanged tiles went back into every table's bag alike.
    EXPECT_EQ(g.bag, hostGame.bag) << "table " << t << ": exchanges reach every bag";
    for (int seat = 1; seat <= 4; ++seat)
      EXPECT_EQ(g.state.Seats[seat].Score, hostGame.state.Seats[seat].Score) << "table " << t << " seat " << seat;
    EXPECT_EQ(At(t).view.gameOvers.size(), 1u);
  }
  // Every table keeps the same record of the words played, whoever played them.
  auto words = [](const Game& g) {
    // One string per played word: seat, column and row, a direction mark, the tiles, the score and
    // the running total.
    std::vector<std::string> played;
    for (const MoveRecord& r : g.state.History)
      if (r.Kind == MoveKind::Play)
        played.push_back(std::to_string(r.Seat) + " " + std::to_string(r.Column) + "," + std::to_string(r.Row) +
                         (r.Down ? "v " : "> ") + r.Tiles + " " + std::to_string(r.Score) + " " + std::to_string(r.Total));
    return played;
  };
  // There is one play record per counted move, so passes and exchanges do not add to MovesPlayed.
  EXPECT_EQ(words(hostGame).size(), static_cast<std::size_t>(hostGame.state.MovesPlayed));
  for (std::size_t t = 1; t <= 3; ++t) EXPECT_EQ(words(GameAt(t)), words(hostGame)) << "table " << t;
  // ... and of the passes and exchanges, with the letters put back.
  auto passes = [](const Game& g) {
    std::vector<std::string> turns;
    for (const MoveRecord& r : g.state.History)
      if (r.Kind == MoveKind::Pass || r.Kind == MoveKind::Exchange)
        turns.push_back(std::to_string(r.Seat) + (r.Kind == MoveKind::Exchange ? " exchanged " : " passed ") +
                        r.Exchanged);
    return turns;
  };
  // Bob's turns as his own table kept them; seats are a single digit, so the first character picks
  // out seat 3.
  std::vector<std::string> bobs;
  for (const std::string& turn : passes(GameAt(2)))
    if (turn[0] == '3') bobs.push_back(turn);
  ASSERT_GE(bobs.size(), 2u);
  // "3 exchanged " is 12 characters, and three letters bring it to 15.
  EXPECT_EQ(bobs[0].substr(0, 12), "3 exchanged ") << bobs[0];
  EXPECT_EQ(bobs[0].size(), 15u) << "three letters";
  // A pass puts back no letters, so nothing follows "passed ".
  EXPECT_EQ(bobs[1], "3 passed ");
  for (std::size_t t : {0u, 1u, 3u}) EXPECT_EQ(passes(GameAt(t)), passes(GameAt(2))) << "table " << t;
  EXPECT_GE(Count(hostGame.state.MoveList, "Bob" + hostGame.Text("passturn")), 2);
  // The game ends by a seat going out: each other seat's rack is settled with it ("\W").
  EXPECT_LT(hostGame.state.PassCount, 8);
  // Four seats less the one that went out leave three seats settled, on the host's list and on
  // Ann's alike.
  EXPECT_EQ(Count(hostGame.state.MoveList, hostGame.Text("receive")), 3);
  EXPECT_EQ(Count(GameAt(1).state.MoveList, hostGame.Text("receive")), 3);
}

// The host and three clients fill the four seats, so Dee at table 4 is refused for a full game,
// which is shown as a message rather than as a lost connection, and the counts do not change.
TEST_F(NetGameTest, AFifthPlayerIsRefused) {
  Host();
  for (const char* name : {"Ann", "Bob", "Cy"}) Join(name);
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 3; }));
  Join("Dee");
  ASSERT_TRUE(RunUntil([&] { return At(4).lost; }));
  EXPECT_EQ(At(4).lostWhy, "gamefull");
  EXPECT_EQ(At(4).view.LastMessage(), GameAt(4).Text("gamefull"));
  EXPECT_FALSE(At(4).Heard(GameAt(4).Text("clientdisconnect"))) << "a refusal is not a lost connection";
  EXPECT_EQ(host->ClientCount(), 3);
  EXPECT_EQ(GameAt(0).state.PlayerCount, 4);
}

// "SECRET" matches "Secret" while "nope" is refused; Bob still gets seat 2, so the refused
// connection took no seat.
TEST_F(NetGameTest, APasswordIsComparedInLowerCase) {
  Host("Secret");
  Join("Ann", "nope");
  Join("Bob", "SECRET");
  ASSERT_TRUE(RunUntil([&] { return At(1).lost && host->ClientCount() == 1; }));
  EXPECT_EQ(At(1).lostWhy, "badpassword");
  EXPECT_EQ(GameAt(2).state.LocalSeat, 2);
}

// HeadlessSeat plays every seat; after Ann leaves, the host passes each of her turns until the
// game ends, and Bob's table agrees on every score.
TEST_F(NetGameTest, AClientThatLeavesMidGamePassesItsTurnsAndTheGameEnds) {
  Host();
  Join("Ann");
  Join("Bob");
  net::HeadlessSeat hostSeat(*host, 10), annSeat(*clients[0], 10), bobSeat(*clients[1], 10);
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2; }));
  ASSERT_TRUE(host->StartGame());
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.MovesPlayed >= 3; }));
  clients[0]->Disconnect();
  ASSERT_TRUE(RunUntil([&] { return At(0).ended && At(2).ended; }, 180000));
  EXPECT_TRUE(At(0).Heard("Ann" + GameAt(0).Text("disconnected")));
  EXPECT_GE(Count(GameAt(0).state.MoveList, "Ann" + GameAt(0).Text("passturn")), 1);
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_EQ(GameAt(2).state.Seats[seat].Score, GameAt(0).state.Seats[seat].Score) << "seat " << seat;
}

// A lower-case /s plays its sound on every table; /S plays only at the sender and goes elsewhere
// as chat; a beep reaches all three tables, the sender's own included.
TEST_F(NetGameTest, TypedLinesSoundsAndBeepsReachEveryTable) {
  Host();
  Join("Ann");
  Join("Bob");
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2 && GameAt(1).SeatName(3) == "Bob"; }));
  std::vector<std::vector<std::string>> sounds(3);
  std::vector<int> beeps(3, 0);
  // Indexed like the tables: 0 for the host, 1 for Ann, 2 for Bob.
  std::vector<net::NetTable*> ends = {host.get(), clients[0].get(), clients[1].get()};
  for (std::size_t t = 0; t < 3; ++t) {
    QObject::connect(ends[t], &net::NetTable::soundRequested,
                     [&, t](const QString& name) { sounds[t].push_back(name.toStdString()); });
    QObject::connect(ends[t], &net::NetTable::beep, [&, t] { ++beeps[t]; });
  }
  host->SendTypedLine("/s applause");
  clients[0]->SendTypedLine("/S cheer");
  clients[1]->SendBeep();
  clients[1]->SendTypedLine("/kick ann");
  // Bob hearing Ann's "/S cheer" means the host has relayed it, so the host's chat can be checked
  // next.
  ASSERT_TRUE(RunUntil([&] {
    return sounds[1].size() == 2 && sounds[2].size() == 1 && At(2).Heard("/S cheer") && beeps[2] == 1 &&
           beeps[0] == 1 && beeps[1] == 1;
  }));
  EXPECT_EQ(sounds[0], std::vector<std::string>{"applause"});
  std::sort(sounds[1].begin(), sounds[1].end());
  EXPECT_EQ(sounds[1], (std::vector<std::string>{"applause", "cheer"})) << "\"/S\" plays here only";
  EXPECT_TRUE(At(0).Heard("/S cheer")) << "elsewhere it is a chat line";
  EXPECT_FALSE(At(0).Heard("kick")) << "a client's kick line is neither done nor sent";
  EXPECT_EQ(host->ClientCount(), 2);
  // ReadTypedLine reads the command without regard to case and gives the name in lower case.
  const auto kick = net::NetTable::ReadTypedLine("/KICK Bob");
  EXPECT_EQ(kick.kind, net::NetTable::TypedLine::Kick);
  EXPECT_EQ(kick.value, "bob");
}

// A turn clock that runs out on a client: every table lists it and the turn
// goes on; the game is then played to its end.
TEST_F(NetGameTest, ATurnClockRunsOutOnAClient) {
  // The clock options are set on the host before anyone joins, and every table is then expected to
  // have the clock on.
  Host();
  GameAt(0).options.ClockOn = true;
  GameAt(0).options.ClockTimeMs = 60000;
  Join("Ann");
  Join("Bob");
  TestSeat hostSeat(*host), annSeat(*clients[0]), bobSeat(*clients[1]);
  // The window's one-second timer, sixty times over.
  annSeat.script = {[](Game& g) {
    // The loop stops once TimerOn falls, so no tick lands after the time-out; Ann's later turns go
    // to the computer.
    for (int i = 0; i < 61 && g.state.TimerOn; ++i) g.ClockTick();
  }};
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2; }));
  ASSERT_TRUE(host->StartGame());
  ASSERT_TRUE(RunUntil([&] { return At(0).ended && At(1).ended && At(2).ended; }, 180000));
  const Game& hostGame = GameAt(0);
  for (std::size_t t = 0; t < 3; ++t) {
    const Game& g = GameAt(t);
    EXPECT_TRUE(g.options.ClockOn) << "table " << t;
    // Exactly one time-out line for Ann on each table, the host's included.
    EXPECT_EQ(Count(g.state.MoveList, "Ann" + g.Text("toomuchtime")), 1) << "table " << t;
    EXPECT_EQ(g.board, hostGame.board) << "table " << t;
    for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(g.state.Seats[seat].Score, hostGame.state.Seats[seat].Score);
  }
}

// A real tile laid on the blank of its letter takes the blank's place on
// every table; a swap where no such blank lies ends that connection.
TEST_F(NetGameTest, AJokerExchangeReachesTheHost) {
  // The rule is turned on at the host before Ann joins; both seats are held, so nothing moves
  // while the boards are set by hand.
  Host();
  GameAt(0).options.JokerExchangeRule = true;
  Join("Ann");
  TestSeat hostSeat(*host), annSeat(*clients[0]);
  hostSeat.held = annSeat.held = true;
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 1; }));
  ASSERT_TRUE(host->StartGame());
  ASSERT_TRUE(RunUntil([&] { return annSeat.Waiting(); }));
  // The same blank 'e' goes at H8 on both boards, with 0 as the blank's value; the wait below ends
  // when the host's square takes a nonzero value.
  for (std::size_t t = 0; t < 2; ++t) GameAt(t).board.At(8, 8) = BoardCell{1, Plain, 'e', 0, 1};
  Game& ann = GameAt(1);
  // Rack place 1 becomes a real E with its letter value, so it can take the blank's place.
  ann.tiles[1].Code = 4;  // E
  ann.tiles[1].Value = ann.rules.LetterValue[4];
  ASSERT_TRUE(ann.JokerExchange(1, 8, 8));
  // Ann's own rack place 1 holds the blank at once, before the host has answered.
  EXPECT_TRUE(ann.tiles[1].IsBlank());
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).board.At(8, 8).Value != 0; }));
  EXPECT_EQ(GameAt(0).board.At(8, 8).Value, GameAt(0).rules.LetterValue[4]);
  // One line on the host's list names Ann, the joker text and square H8.
  EXPECT_EQ(Count(GameAt(0).state.MoveList, "Ann" + GameAt(0).Text("pickedjoker") + "H8"), 1);
  ann.board.At(9, 9) = BoardCell{1, Plain, 'e', 1, 1};  // on Ann's board only, and no blank
  // Sent straight to the host, which has no blank at 9,9, so the host ends Ann's connection and
  // puts the reason in its chat.
  clients[0]->SendJokerExchange(9, 9, 1);
  ASSERT_TRUE(RunUntil([&] { return At(1).lost; }));
  EXPECT_TRUE(At(0).Heard("blank"));
}

// Bytes no table would send end that connection alone, with a chat line saying why.
TEST_F(NetGameTest, ABrokenStreamEndsOnlyItsConnection) {
  Host();
  Join("Ann");
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 1; }));
  const struct {
    std::string bytes;
    std::string why;
  } cases[] = {
      {std::string(5000, 'a'), "4096"},
      {"Eve\\\r\n\\S2x1\r\n", "number"},
      {"Eve\\\r\n\\p\r\n", "out of turn"},
      {"Eve\\\r\n\\n4 Mallory\r\n", "a name for seat 4"},
  };
  // Each case opens its own raw connection; after the first, each case starts with a hello line
  // that has an empty password and then sends one bad line, while the first sends 5000 bytes with
  // no line end, past the 4096 limit.
  for (const auto& c : cases) {
    QTcpSocket raw;
    raw.connectToHost("127.0.0.1", host->Port());
    ASSERT_TRUE(raw.waitForConnected(5000));
    raw.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
    // The host must close the raw socket and put the reason in its own chat.
    ASSERT_TRUE(RunUntil([&] { return raw.state() == QAbstractSocket::UnconnectedState; })) << c.why;
    EXPECT_TRUE(At(0).Heard(c.why)) << c.why;
  }
  // Ann's connection is untouched: she is still counted, and her chat still comes back.
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 1; }));
  clients[0]->SendChat("still here");
  EXPECT_TRUE(RunUntil([&] { return At(1).Heard("Ann> still here"); }));
}

}  // namespace
}  // namespace mobrix::test
