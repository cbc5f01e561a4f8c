// Online duplicate games between a host and clients in one process, over
// real loopback sockets: every seat sends an entry per round, the host keeps
// the best and lays it on every table.
#include <QTcpSocket>
#include <algorithm>
#include <deque>
#include <map>

#include "table_fixture.h"
#include "mobrix/ai/lay_candidate.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/seat_player.h"
#include "mobrix/net/codec.h"
#include "mobrix/net/game_blocks.h"

namespace mobrix::test {
namespace {

// A table's local seat: scripted rounds first, then the computer. Held, it
// waits; the host's round table is closed at once, as by its button.
class RoundSeat : public QObject {
 public:
  // The seat reacts to two table signals: a local turn runs Play, and a shown round table is
  // closed at once by starting the next round. Both are queued, so the reaction runs from the
  // event loop after the table has finished emitting.
  explicit RoundSeat(net::NetTable& table) : table_(table), player_(table.game(), 10) {
    connect(&table_, &net::NetTable::localTurn, this, [this] { Play(); }, Qt::QueuedConnection);
    connect(&table_, &net::NetTable::roundTableShown, this, [this] { table_.game().StartNextRound(); },
            Qt::QueuedConnection);
  }
  // Entries are taken front first, one per turn played. Once the deque is empty, every further
  // turn goes to the computer player.
  std::deque<std::function<void(Game&)>> script;
  // While true, Play ignores the turn, and nothing remembers a turn dropped this way. Tests
  // therefore call PlayOnce after the turn is open, rather than relying on the signal.
  bool held = false;
  // Plays the open round now, then waits again.
  void PlayOnce() {
    // Held is cleared only for this one call. If the table does not have the turn now, nothing is
    // played and the seat stays held.
    held = false;
    Play();
    held = true;
  }

 private:
  void Play() {
    // This guard is the only gate: a seat that is held, or whose table lacks the turn, does
    // nothing. This makes a repeated or late localTurn signal harmless.
    if (held || !table_.LocalTurn()) return;
    // PlayTurn returns void, so this both plays and leaves.
    if (script.empty()) return player_.PlayTurn();
    // The entry is popped before it runs, so an assertion that fails inside it still consumes it.
    auto round = std::move(script.front());
    script.pop_front();
    round(table_.game());
  }
  net::NetTable& table_;
  SeatPlayer player_;
};

std::function<void(Game&)> Lay(const CandidateMove& move) {
  // The move is captured by value, so the closure may run long after the caller's candidate is
  // gone. It lays the tiles, then validates as the button would.
  return [move](Game& game) {
    ASSERT_TRUE(LayCandidate(game, move));
    game.btnvaliderClick();
  };
}

void Pass(Game& game) { game.btnpasserClick(); }

std::vector<CandidateMove> MovesOfTheRack(Game& game) {
  MoveGenerator generator(*game.computerDictionary);
  // Callers take front() as the rack's best move; the computer-word test checks this against the
  // score the host lays.
  return generator.FindMoves(game.board, game.rules, LocalRackText(game, true), game.options.MaxLettersPerMove);
}

// The same tiles on the same squares: an empty square may keep the value of
// a tile taken back from it.
void ExpectSameSquares(const Board& a, const Board& b, std::size_t table) {
  // Coordinates are 1-based and run to kBoardSize inclusive.
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      BoardCell p = a.At(x, y), q = b.At(x, y);
      // Only Value is cleared. Shown, Fixed and the rest of an empty square are still compared.
      if (!p.Occupied) p.Value = 0;
      if (!q.Occupied) q.Value = 0;
      EXPECT_TRUE(p == q) << "table " << table << " square " << Game::PositionText(x, y, false) << ": '" << p.Shown
                          << "' " << p.Value << (p.Fixed ? " fixed" : "") << " against '" << q.Shown << "' "
                          << q.Value << (q.Fixed ? " fixed" : "");
    }
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  // This counts lines that contain `part`, not occurrences. A line holding it twice counts once,
  // and an empty `part` matches every line.
  for (const auto& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

class OnlineDuplicateTest : public TableFixture {
 protected:
  // The host and its clients, each seat held, until every table has the first rack.
  void Start(const std::vector<std::string>& names, const std::function<void(GameOptions&)>& options = {}) {
    // Table 0 is the host, and clients are appended in join order, so table t > 0 is clients[t -
    // 1]. seats follows the same order: seats[0] is the host's seat (seat 1), and seats[i] belongs
    // to clients[i - 1].
    Host();
    for (const auto& name : names) Join(name);
    seats.push_back(std::make_unique<RoundSeat>(*host));
    for (auto& c : clients) seats.push_back(std::make_unique<RoundSeat>(*c));
    // Every seat is held before the game starts, so the first rack waits until a test releases a
    // seat.
    for (auto& s : seats) s->held = true;
    ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == static_cast<int>(names.size()); }));
    // Options are set on the host's game only after every client has joined, and before StartGame.
    GameAt(0).options.DuplicateMode = true;
    if (options) options(GameAt(0).options);
    ASSERT_TRUE(host->StartGame());
    // In a duplicate game every seat has the turn at once, so the start is complete only when all
    // tables report a local turn.
    ASSERT_TRUE(RunUntil([&] {
      for (auto& c : clients)
        if (!c->LocalTurn()) return false;
      return host->LocalTurn();
    }));
  }
  // Every table has taken the round's outcome and the next round is open.
  bool RoundsPlayed(int rounds) {
    return RunUntil([&] {
      for (std::size_t t = 0; t < tables.size(); ++t)
        if (GameAt(t).state.MovesPlayed < rounds || !(t == 0 ? host->LocalTurn() : clients[t - 1]->LocalTurn()))
          return false;
      return true;
    });
  }
  void ExpectSameGame() {
    const Game& h = GameAt(0);
    for (std::size_t t = 1; t < tables.size(); ++t) {
      const Game& g = GameAt(t);
      ExpectSameSquares(g.board, h.board, t);
      EXPECT_EQ(g.state.TilesDrawn, h.state.TilesDrawn) << "table " << t;
      EXPECT_EQ(g.state.MovesPlayed, h.state.MovesPlayed) << "table " << t;
      EXPECT_EQ(net::LocalRackBlock(g), net::LocalRackBlock(h)) << "table " << t << ": the common rack";
      // Seats are 1-based up to the host's PlayerCount.
      for (int seat = 1; seat <= h.state.PlayerCount; ++seat)
        EXPECT_EQ(g.state.Seats[seat].Score, h.state.Seats[seat].Score) << "table " << t << " seat " << seat;
    }
  }
  // Every seat played by the computer to the end of the game, which ends
  // alike on every table.
  void PlayToTheEnd() {
    for (auto& s : seats) {
      // PlayOnce must come first, because the open round's turn signal was dropped while the seat
      // was held. After that, unheld seats answer each new round's signal.
      s->PlayOnce();
      s->held = false;
    }
    // Tables 0 to 2 are named outright, so this helper fits only a start with two clients.
    ASSERT_TRUE(RunUntil([&] { return At(0).ended && At(1).ended && At(2).ended; }, 240000));
    const Game& h = GameAt(0);
    EXPECT_GT(h.state.MovesPlayed, 5);
    // The retained-move text must appear on at least as many lines as there were rounds played.
    EXPECT_GE(Count(h.state.MoveList, h.Text("coupretenu")), h.state.MovesPlayed);
    for (std::size_t t = 1; t <= 2; ++t) {
      const Game& g = GameAt(t);
      ExpectSameSquares(g.board, h.board, t);
      for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(g.state.Seats[seat].Score, h.state.Seats[seat].Score) << "table " << t << " seat " << seat;
      EXPECT_EQ(g.round.MaxTotal(), h.round.MaxTotal()) << "table " << t;
      EXPECT_EQ(Count(g.state.MoveList, h.Text("coupretenu")), Count(h.state.MoveList, h.Text("coupretenu")));
      EXPECT_EQ(At(t).view.gameOvers.size(), 1u);
    }
    // No seat's total can exceed the sum of the best entries retained.
    for (int seat = 1; seat <= 3; ++seat) EXPECT_LE(h.state.Seats[seat].Score, h.round.MaxTotal()) << "seat " << seat;
    EXPECT_EQ(At(0).view.gameOvers.size(), 1u);
  }
  std::vector<std::unique_ptr<RoundSeat>> seats;
};

TEST_F(OnlineDuplicateTest, ThreeSeatsPlayAWholeGameAndEveryTableEndsAlike) {
  Start({"Ann", "Bob"});
  PlayToTheEnd();
}

TEST_F(OnlineDuplicateTest, EveryRedrawOfTheDrawRulesReachesTheClients) {
  Start({"Ann", "Bob"}, [](GameOptions& o) { o.DuplicateDrawRules = true; });
  PlayToTheEnd();
  // Redraws are counted on the host's messages. Every client must show the same number.
  const int redraws = Count(At(0).view.messages, GameAt(0).Text("retirage2"));
  EXPECT_GT(redraws, 0) << "racks short of vowels or consonants are drawn again";
  for (std::size_t t = 1; t <= 2; ++t)
    EXPECT_EQ(Count(At(t).view.messages, GameAt(t).Text("retirage2")), redraws) << "table " << t;
}

TEST_F(OnlineDuplicateTest, TheLaterOfTwoEqualBestEntriesIsRetainedAndEachSeatKeepsItsOwnPoints) {
  Start({"Ann", "Bob"});
  // A weaker move for the host, and two different moves of one better score.
  const auto moves = MovesOfTheRack(GameAt(0));
  // The map orders scores ascending, so the reverse walk below meets the best score first.
  std::map<std::int32_t, std::vector<CandidateMove>> byScore;
  for (const auto& m : moves) byScore[m.Score].push_back(m);
  const CandidateMove* weaker = nullptr;
  const std::vector<CandidateMove>* equal = nullptr;
  // The first score group holding two or more moves becomes `equal`. The next lower group with a
  // positive score supplies `weaker`, and the loop stops there. Example: {30:[a], 24:[b,c],
  // 18:[d]} skips 30, takes 24 as equal, then d as weaker.
  for (auto it = byScore.rbegin(); it != byScore.rend() && !weaker; ++it) {
    if (!equal && it->second.size() >= 2) equal = &it->second;
    else if (equal && it->first > 0) weaker = &it->second.front();
  }
  ASSERT_TRUE(equal && weaker) << "the first rack has no two moves of one score";
  const CandidateMove& second = (*equal)[0];
  const CandidateMove& third = (*equal)[1];
  ASSERT_FALSE(second == third);
  // The host's seat 1 lays the weaker move, Ann's seat 2 lays `second`, and Bob's seat 3 lays
  // `third`.
  seats[0]->script = {Lay(*weaker)};
  seats[1]->script = {Lay(second)};
  seats[2]->script = {Lay(third)};
  // Both clients enter before the host, Ann first and Bob next, so Bob's is the later of the two
  // equal entries.
  seats[1]->PlayOnce();
  seats[2]->PlayOnce();
  // The marks are read on the host's game, which is where entries are gathered.
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.Seats[2].PlayedMark && GameAt(0).state.Seats[3].PlayedMark; }));
  EXPECT_TRUE(GameAt(1).state.Seats[3].PlayedMark) << "\"\\R3\" reaches the other clients";
  // The host's entry is the last one, and it closes the round.
  seats[0]->PlayOnce();
  ASSERT_TRUE(RoundsPlayed(1));

  const Game& h = GameAt(0);
  // Each seat keeps its own entry's points, while the maximum total takes the retained move's
  // score.
  EXPECT_EQ(h.state.Seats[1].Score, weaker->Score);
  EXPECT_EQ(h.state.Seats[2].Score, second.Score);
  EXPECT_EQ(h.state.Seats[3].Score, third.Score);
  EXPECT_EQ(h.round.MaxTotal(), third.Score);
  // The third seat's tiles lie on every board.
  int x = third.Column, y = third.Row;
  // Direction nonzero steps down the rows; zero steps along the columns. Both counters advance in
  // the loop header.
  for (int i = 0; i < third.TileCount; ++i, third.Direction ? ++y : ++x) {
    EXPECT_TRUE(h.board.At(x, y).Fixed) << x << "," << y;
    EXPECT_EQ(h.board.At(x, y).Shown, third.Letters[static_cast<std::size_t>(i)]);
  }
  ExpectSameGame();
  const auto& rows = h.round.Rows();
  // There are three rows for the round, and the third names Bob with the retained points.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].Player, "Bob");
  EXPECT_EQ(rows[2].Points, third.Score);
  // After one round, exactly one line on the host and on a client carries the retained-move text.
  EXPECT_EQ(Count(h.state.MoveList, h.Text("coupretenu")), 1);
  EXPECT_EQ(Count(GameAt(1).state.MoveList, h.Text("coupretenu")), 1);
  EXPECT_FALSE(GameAt(0).state.Seats[1].PlayedMark) << "the marks go with the round";
  EXPECT_FALSE(GameAt(2).state.Seats[3].PlayedMark);

  // A spectator is told the Max total and shown the common rack.
  Join("Watcher");
  // A late joiner becomes table 3 and watches as a spectator of the three seats.
  ASSERT_TRUE(RunUntil([&] { return GameAt(3).state.SpectatorMode && GameAt(3).state.PlayerCount == 3; }));
  // The rack may arrive after the spectator mode does, so this waits for it separately.
  ASSERT_TRUE(RunUntil([&] { return net::LocalRackBlock(GameAt(3)) == net::LocalRackBlock(h); }));
  EXPECT_EQ(GameAt(3).round.MaxTotal(), third.Score);
}

TEST_F(OnlineDuplicateTest, ARoundNobodyScoresIsDrawnAgainOnEveryTable) {
  Start({"Ann"});
  const net::RackBlock first = net::LocalRackBlock(GameAt(0));
  // Every seat passes, so the round scores nothing.
  for (auto& s : seats) s->script = {Pass};
  for (auto& s : seats) s->PlayOnce();
  ASSERT_TRUE(RunUntil([&] {
    const auto& m = At(1).view.messages;
    // Exactly one new-round message on Ann's table shows that a single new round opened.
    return clients[0]->LocalTurn() && std::count(m.begin(), m.end(), GameAt(1).Text("launchedturn")) == 1;
  }));
  ASSERT_TRUE(RunUntil([&] { return host->LocalTurn(); }));
  EXPECT_EQ(GameAt(0).state.MovesPlayed, 0) << "the round does not count";
  EXPECT_NE(net::LocalRackBlock(GameAt(0)), first) << "a new rack";
  ExpectSameGame();
  // "\@" then "\=": the client is told of the new round and of the redraw.
  const auto& m = At(1).view.messages;
  auto launched = std::find(m.begin(), m.end(), GameAt(1).Text("launchedturn"));
  ASSERT_NE(launched, m.end());
  ASSERT_NE(launched + 1, m.end());
  // The redraw message must come right after the new-round message.
  EXPECT_EQ(*(launched + 1), GameAt(1).Text("retirage2"));
  EXPECT_EQ(Count(At(0).view.messages, GameAt(0).Text("retirage2")), 1);
  EXPECT_EQ(GameAt(0).round.Rows().size(), 2u);
  // The first of the two rows is a pass, shown as "---".
  EXPECT_EQ(GameAt(0).round.Rows()[0].Word, "---");
}

TEST_F(OnlineDuplicateTest, TheComputersWordIsLaidWhenTheOptionSaysSo) {
  Start({"Ann"}, [](GameOptions& o) { o.AlwaysPlayComputerWord = true; });
  const std::int32_t best = MovesOfTheRack(GameAt(0)).front().Score;
  // Both seats pass, yet the option makes the host lay the computer's best move.
  for (auto& s : seats) s->script = {Pass};
  for (auto& s : seats) s->PlayOnce();
  ASSERT_TRUE(RoundsPlayed(1));
  const Game& h = GameAt(0);
  EXPECT_EQ(h.DuplicateComputerMove.Score, best) << "the computer plays at level 10 by default";
  EXPECT_EQ(h.round.MaxTotal(), best);
  EXPECT_EQ(h.state.Seats[1].Score, 0);
  EXPECT_EQ(h.state.Seats[2].Score, 0);
  // The computer's move is sent to the client as well.
  EXPECT_EQ(GameAt(1).DuplicateComputerMove, h.DuplicateComputerMove) << "\"\\[\"";
  EXPECT_TRUE(h.board.At(h.DuplicateComputerMove.Column, h.DuplicateComputerMove.Row).Fixed);
  ExpectSameGame();
  ASSERT_EQ(h.round.Rows().size(), 3u);
  // The retained row is credited to the computer's name text.
  EXPECT_EQ(h.round.Rows()[2].Player, h.Text("ordi"));
  EXPECT_EQ(GameAt(1).round.Rows().size(), 3u);
}

TEST_F(OnlineDuplicateTest, AClientThatLeavesMidRoundNoLongerHoldsTheRoundsUp) {
  Start({"Ann", "Bob"});
  // Only the host (seat 1) and Bob (seat 3) play. Ann's seat stays held, so the first round cannot
  // close.
  for (std::size_t s : {0u, 2u}) {
    seats[s]->PlayOnce();
    seats[s]->held = false;
  }
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.Seats[1].PlayedMark && GameAt(0).state.Seats[3].PlayedMark; }));
  EXPECT_EQ(GameAt(0).state.MovesPlayed, 0) << "the round waits for Ann";
  // Once Ann is gone, the remaining two tables play on without her entry, and seat 2 never scores.
  clients[0]->Disconnect();
  ASSERT_TRUE(RunUntil([&] { return At(0).ended && At(2).ended; }, 240000));
  EXPECT_TRUE(At(0).Heard("Ann" + GameAt(0).Text("disconnected")));
  EXPECT_GT(GameAt(0).state.MovesPlayed, 5);
  EXPECT_EQ(GameAt(0).state.Seats[2].Score, 0);
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_EQ(GameAt(2).state.Seats[seat].Score, GameAt(0).state.Seats[seat].Score) << "seat " << seat;
}

TEST_F(OnlineDuplicateTest, ASeatWhoseClockRunsOutEntersNoMove) {
  Host();
  // The clock is set before Ann joins, and duplicate mode is set only just before the start.
  GameAt(0).options.ClockOn = true;
  GameAt(0).options.ClockTimeMs = 60000;
  Join("Ann");
  seats.push_back(std::make_unique<RoundSeat>(*host));
  seats.push_back(std::make_unique<RoundSeat>(*clients[0]));
  // The window's one-second timer, sixty times over.
  seats[1]->script = {[](Game& g) {
    ASSERT_TRUE(g.state.TimerOn);
    // Sixty ticks spend the 60000 ms. The loop allows one more and stops as soon as the timer
    // switches off.
    for (int i = 0; i < 61 && g.state.TimerOn; ++i) g.ClockTick();
  }};
  for (auto& s : seats) s->held = true;
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 1; }));
  GameAt(0).options.DuplicateMode = true;
  ASSERT_TRUE(host->StartGame());
  EXPECT_TRUE(GameAt(0).state.TimerOn) << "the first round's clock runs on the host too";
  ASSERT_TRUE(RunUntil([&] { return clients[0]->LocalTurn(); }));
  // The host's seat has no script, so the computer plays it, while Ann's script lets her clock run
  // out.
  for (auto& s : seats) s->PlayOnce();
  ASSERT_TRUE(RoundsPlayed(1));
  const Game& h = GameAt(0);
  // Ann's row is the second row, with a pass and no points.
  EXPECT_EQ(h.round.Rows()[1].Word, "---");
  EXPECT_EQ(h.round.Rows()[1].Points, 0);
  EXPECT_EQ(Count(At(1).view.messages, GameAt(1).Text("tempsecoule")), 1);
  // Running out of time enters no move, but it does not end Ann's connection.
  EXPECT_FALSE(At(1).lost);
}

// A peer that speaks the protocol by hand, for entries no table would send.
class RawPeer {
 public:
  // The connection is started here and not waited for. Tests poll the host's client count instead.
  explicit RawPeer(quint16 port) { socket_.connectToHost(QHostAddress::LocalHost, port); }
  void Send(const net::Message& m) {
    const std::string bytes = net::Encode(m);
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  // Tests call this only after sending, to see the host close the connection.
  bool Closed() const { return socket_.state() == QAbstractSocket::UnconnectedState; }
  QTcpSocket socket_;
};

TEST_F(OnlineDuplicateTest, AnEntryIsCheckedAgainstTheHostsBoardAndRack) {
  // Each case spoils one valid entry. An empty refusal means the host accepts the entry and scores
  // it itself.
  struct Case {
    const char* name;
    std::function<void(net::DuplicateEntry&, const Game&)> spoil;
    std::string refusal;  // empty: taken, with the host's own score
  };
  const std::vector<Case> cases = {
      {"a claimed score", [](net::DuplicateEntry& e, const Game&) { e.Result.Score = 999; }, ""},
      {"another seat", [](net::DuplicateEntry& e, const Game&) { e.Seat = 1; }, "an entry for seat 1"},
      {"a tile not on the rack",
       [](net::DuplicateEntry& e, const Game& g) {
         // The first board tile gets the lowest code among 0 to 25 that no rack tile holds. For
         // example, rack codes {0,1,1,3,4,5,6} give code 2. Blank is cleared so the tile cannot
         // pass as a blank.
         for (auto& p : e.Result.Move)
           if (p.OnBoard()) {
             std::array<int, 27> count{};
             for (int t = 1; t <= 7; ++t) ++count[g.tiles[t].Code];
             p.Code = static_cast<std::uint8_t>(std::find(count.begin(), count.begin() + 26, 0) - count.begin());
             p.Blank = false;
             break;
           }
       },
       "an entry with a tile not on the rack"},
      {"a move off the start square",
       [](net::DuplicateEntry& e, const Game&) {
         // The first move crosses the start square: five squares aside, it no longer does.
         int rows = 0, row = -1;
         // Counting row changes tells a word laid along one row (rows == 1) from one laid down a
         // column. The shift is then applied to the coordinate that runs across the word.
         for (const auto& p : e.Result.Move)
           if (p.OnBoard() && static_cast<int>(p.Row()) != row) ++rows, row = static_cast<int>(p.Row());
         for (auto& p : e.Result.Move)
           if (p.OnBoard()) (rows == 1 ? p.Top : p.Left) -= 24 * 5;
       },
       "an entry that is not a valid move"},
  };
  // Every case builds its own host and raw peer, and tears them down at the end, so no state
  // carries over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host();
    GameAt(0).options.DuplicateMode = true;
    RawPeer peer(host->Port());
    // The peer's name "Raw" prefixes the host's chat lines about it.
    peer.Send(net::msg::Hello{"Raw", ""});
    ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 1; }));
    ASSERT_TRUE(host->StartGame());
    Game& h = GameAt(0);
    // The best move is laid on the host's own board only to read its placement, then taken back.
    // The entry is checked against the same board and rack.
    const CandidateMove move = MovesOfTheRack(h).front();
    // The entry as a client would send it: the move laid with the rack's tiles.
    ASSERT_TRUE(LayCandidate(h, move));
    net::DuplicateEntry entry;
    entry.Seat = 2;
    entry.Result.Move = net::PlacementOfLocalRack(h);
    entry.Result.Score = move.Score;
    entry.Result.Word = "---";
    h.TakeBackTiles();
    c.spoil(entry, h);
    peer.Send(net::msg::Entry{entry});
    // When accepted, the host's pass closes the round. Seat 2 then gets the host's own score, not
    // the claimed 999, and a repeated entry is refused with one of two texts, depending on whether
    // the next round has opened.
    if (c.refusal.empty()) {
      ASSERT_TRUE(RunUntil([&] { return h.state.Seats[2].PlayedMark; }));
      Pass(h);
      ASSERT_TRUE(RunUntil([&] { return h.state.MovesPlayed == 1; }));
      EXPECT_EQ(h.state.Seats[2].Score, move.Score);
      // A second entry ends the connection.
      peer.Send(net::msg::Entry{entry});
      ASSERT_TRUE(RunUntil([&] { return peer.Closed(); }));
      EXPECT_TRUE(At(0).Heard("Raw: an entry outside a round") || At(0).Heard("Raw: a second entry for the round"));
    } else {
      // When refused, the peer is disconnected and never marked, and the host's round goes on
      // alone.
      ASSERT_TRUE(RunUntil([&] { return peer.Closed(); }));
      EXPECT_TRUE(At(0).Heard("Raw: " + c.refusal)) << (At(0).chat.empty() ? "" : At(0).chat.back());
      EXPECT_FALSE(h.state.Seats[2].PlayedMark);
      ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 0; }));
      Pass(h);
      ASSERT_TRUE(RunUntil([&] { return h.round.TableOpen() || h.state.GameOver; })) << "the round goes on alone";
    }
    // The host is reset before the tables are cleared, for the next case.
    host.reset();
    tables.clear();
  }
}

TEST_F(OnlineDuplicateTest, ASecondEntryForTheRoundEndsTheConnection) {
  Start({"Ann"});
  // Ann's seat has no script, so the computer enters her move.
  seats[1]->PlayOnce();
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.Seats[2].PlayedMark; }));
  Game& ann = GameAt(1);
  // A second click on the validate button is refused by the game itself, before anything is sent.
  ann.btnvaliderClick();
  EXPECT_EQ(At(1).view.LastMessage(), ann.Text("dejajoue"));
  // Past the window's refusal: the same entry sent again.
  clients[0]->SendDuplicateEntry();
  ASSERT_TRUE(RunUntil([&] { return At(1).lost; }));
  EXPECT_TRUE(At(0).Heard("Ann: a second entry for the round"));
}

}  // namespace
}  // namespace mobrix::test
