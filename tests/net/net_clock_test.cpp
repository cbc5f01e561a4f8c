// The clocks of network games between real tables over loopback sockets:
// the window's one-second timer is stood in for by calling the tick, so
// the tests never wait for time to pass.
#include <QTcpSocket>

#include "table_fixture.h"
#include "mobrix/net/net_clock.h"
#include "mobrix/net/wire_text.h"

namespace mobrix::test {
namespace {

using NetClockTest = TableFixture;

void Tick(Game& game, int seconds) {
  for (int i = 0; i < seconds && game.state.TimerOn; ++i) game.ClockTick();
}

// Options of the host's next game.
void SetClock(Game& host, int minutes, bool wholeGame, bool blitz = false) {
  host.options.ClockOn = true;
  host.options.ClockTimeMs = minutes * 60000;
  host.options.WholeGameClock = wholeGame;
  host.options.BlitzMode = blitz;
}

// Blitz: every table plays its own board at once; a table whose clock runs
// out ends its own game without any "\x", and the host ends the game when
// every table's time is used up. The scores each table sent are known to all.
TEST_F(NetClockTest, ABlitzGameEndsOnTheClocks) {
  Host();
  SetClock(GameAt(0), 1, /*wholeGame=*/true, /*blitz=*/true);
  GameAt(0).options.JokerExchangeRule = true;
  Join("Ann");
  net::HeadlessSeat hal(*host, 10), ann(*clients[0], 10);
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 1; }));
  ASSERT_TRUE(host->StartGame());
  // Both tables have the turn and play at once.
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.MovesPlayed >= 2 && GameAt(1).state.MovesPlayed >= 2; }));
  EXPECT_EQ(GameAt(1).state.CurrentSeat, 2);
  EXPECT_EQ(GameAt(0).state.CurrentSeat, 1);
  ASSERT_TRUE(RunUntil([&] { return GameAt(1).state.Seats[1].Score == GameAt(0).state.Seats[1].Score; }));
  // A blank taken back on Ann's board stays there: the host's board has no such blank.
  Game& annGame = GameAt(1);
  int column = 1;
  while (annGame.board.At(column, 1).Occupied) ++column;
  annGame.board.At(column, 1) = BoardCell{1, Plain, 'e', 0, 1};
  annGame.tiles[1].Code = 4;  // E
  ASSERT_TRUE(annGame.JokerExchange(1, column, 1));

  Tick(GameAt(0), 60);
  EXPECT_TRUE(GameAt(0).state.GameOver);
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.SeatClocks[1] == 0; }));
  EXPECT_FALSE(At(0).ended) << "Ann still has time";
  EXPECT_TRUE(GameAt(1).state.TimerOn);

  Tick(GameAt(1), 60);
  ASSERT_TRUE(RunUntil([&] { return At(0).ended && At(1).ended; }));
  for (std::size_t t = 0; t < 2; ++t) {
    const Game& g = GameAt(t);
    const int own = g.state.LocalSeat;
    // Only its own time-out is listed: no "\x" travelled.
    EXPECT_EQ(Count(g.state.MoveList, g.Text("toomuchtime")), 1) << "table " << t;
    EXPECT_EQ(Count(g.state.MoveList, g.SeatName(own) + g.Text("toomuchtime")), 1) << "table " << t;
    EXPECT_EQ(At(t).view.gameOvers.size(), 1u);
    for (int seat = 1; seat <= 2; ++seat)
      EXPECT_EQ(g.state.Seats[seat].Score, GameAt(static_cast<std::size_t>(seat - 1)).state.Seats[seat].Score)
          << "table " << t << " seat " << seat;
  }
  EXPECT_FALSE(At(1).lost);
  EXPECT_GT(GameAt(0).state.Seats[1].Score, 0);
  EXPECT_GT(GameAt(1).state.Seats[2].Score, 0);
}

// Live clocks: the running clock of the seat that has the turn is reported
// every second to the other tables (a client's through the host), and at
// each hand-over the new seat's label alone is shown, with the full time.
TEST_F(NetClockTest, LiveClockReportsReachTheOtherTables) {
  Host();
  SetClock(GameAt(0), 2, /*wholeGame=*/false);
  GameAt(0).options.LiveTimersActive = true;
  Join("Ann");
  Join("Bob");
  for (std::size_t t = 0; t < 3; ++t) GameAt(t).settings.LiveTimers = true;
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2; }));
  ASSERT_TRUE(host->StartGame());
  // The last to join plays first.
  ASSERT_TRUE(RunUntil([&] { return GameAt(2).state.TimerOn; }));
  auto everywhere = [&](int seat, std::int32_t ms) {
    return RunUntil([&] {
      for (std::size_t t = 0; t < 3; ++t)
        if (GameAt(t).state.SeatClocks[seat] != ms || GameAt(t).state.CurrentSeat != seat) return false;
      return true;
    });
  };
  // Every table shows the seat's clock label alone, reading `text`.
  auto shownAlone = [&](int seat, const std::string& text) {
    std::array<bool, 5> only{};
    only[static_cast<std::size_t>(seat)] = true;
    for (std::size_t t = 0; t < 3; ++t) {
      EXPECT_EQ(GameAt(t).state.ClockLabel[seat], text) << "table " << t;
      EXPECT_EQ(GameAt(t).state.ClockLabelShown, only) << "table " << t;
    }
  };
  Tick(GameAt(2), 5);
  ASSERT_TRUE(everywhere(3, 115000));
  shownAlone(3, "01:55");

  PlainPass(GameAt(2));
  ASSERT_TRUE(everywhere(1, 120000));
  Tick(GameAt(0), 3);
  ASSERT_TRUE(everywhere(1, 117000));
  shownAlone(1, "01:57");
}

// A turn clock that runs out on the host: "\x" reaches the clients, the turn
// goes on and the next seat's clock starts again from the full time.
TEST_F(NetClockTest, ATurnClockRunsOutOnTheHost) {
  Host();
  SetClock(GameAt(0), 1, /*wholeGame=*/false);
  Join("Ann");
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 1; }));
  ASSERT_TRUE(host->StartGame());
  ASSERT_TRUE(RunUntil([&] { return GameAt(1).state.TimerOn; }));
  Tick(GameAt(1), 20);
  PlainPass(GameAt(1));
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.TimerOn; }));
  Tick(GameAt(0), 60);
  ASSERT_TRUE(RunUntil([&] { return GameAt(1).state.TimerOn; }));
  for (std::size_t t = 0; t < 2; ++t) {
    const Game& g = GameAt(t);
    EXPECT_EQ(Count(g.state.MoveList, "Hal" + g.Text("toomuchtime")), 1) << "table " << t;
    EXPECT_EQ(g.state.CurrentSeat, 2) << "table " << t;
  }
  EXPECT_EQ(GameAt(1).options.ClockRemainingMs, 60000);
  EXPECT_EQ(GameAt(1).state.ChronoText, "01:00");
}

// Whole-game clocks: a pass sends the time left, a seat out of time is
// skipped, and when every seat is out of time the host ends the game as if
// everybody had passed twice.
TEST_F(NetClockTest, EverySeatOutOfTimeEndsTheGameOnTheHost) {
  Host();
  SetClock(GameAt(0), 1, /*wholeGame=*/true);
  Join("Ann");
  Join("Bob");
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2; }));
  ASSERT_TRUE(host->StartGame());
  ASSERT_TRUE(RunUntil([&] { return GameAt(2).state.TimerOn; }));
  Tick(GameAt(2), 15);
  PlainPass(GameAt(2));  // Bob keeps 45 s
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.TimerOn && GameAt(1).state.SeatClocks[3] == 45000; }));
  EXPECT_EQ(GameAt(0).state.SeatClocks[3], 45000);
  EXPECT_EQ(GameAt(1).state.ClockLabel[3], "00:45");
  // A spectator who arrives now sees every seat's time left, Hal's running one too.
  Tick(GameAt(0), 10);
  Join("Watcher");
  ASSERT_TRUE(RunUntil([&] { return GameAt(3).state.SpectatorMode && GameAt(3).state.SeatClocks[3] == 45000; }));
  EXPECT_EQ(GameAt(3).state.ClockLabel[1], "00:50");
  EXPECT_EQ(GameAt(3).state.ClockLabel[2], "01:00");
  EXPECT_EQ(GameAt(3).state.ClockLabel[3], "00:45");
  EXPECT_EQ(GameAt(3).state.ClockLabelShown, (std::array<bool, 5>{false, true, true, true, false}));
  Tick(GameAt(0), 50);  // Hal is out: Ann's turn
  ASSERT_TRUE(RunUntil([&] { return GameAt(1).state.TimerOn; }));
  Tick(GameAt(1), 60);  // Ann is out: Hal is skipped, Bob's turn with his 45 s
  ASSERT_TRUE(RunUntil([&] { return GameAt(2).state.TimerOn; }));
  EXPECT_EQ(GameAt(2).options.ClockRemainingMs, 45000);
  EXPECT_FALSE(At(0).ended);
  Tick(GameAt(2), 45);
  ASSERT_TRUE(RunUntil([&] { return At(0).ended && At(1).ended && At(2).ended; }));
  const Game& hostGame = GameAt(0);
  EXPECT_EQ(hostGame.state.PassCount, 6);
  for (std::size_t t = 0; t < 3; ++t) {
    const Game& g = GameAt(t);
    EXPECT_TRUE(g.EverySeatOutOfTime()) << "table " << t;
    EXPECT_EQ(Count(g.state.MoveList, g.Text("toomuchtime")), 3) << "table " << t;
    // Ended by the clocks as by passes: every seat loses its rack, nobody gains it.
    EXPECT_EQ(Count(g.state.MoveList, g.Text("receive")), 0) << "table " << t;
    for (int seat = 1; seat <= 3; ++seat) {
      EXPECT_LT(g.state.Seats[seat].Score, 0) << "table " << t << " seat " << seat;
      EXPECT_EQ(g.state.Seats[seat].Score, hostGame.state.Seats[seat].Score) << "table " << t;
    }
  }
}

// "\2" of a resumed game: every seat's clock, the local one going on from
// its own seat's; a whole-game clock saved at zero stays out of time.
TEST(NetClockResume, AllClocksSetTheLabelsAndTheLocalClock) {
  FakeView view;
  StdRandom random(1);
  FakeTime time;
  Game game(view, random, time);
  game.state.PlayerCount = 3;
  game.state.LocalSeat = 2;
  game.state.CurrentSeat = 3;
  game.state.GameRunning = true;
  game.options.OnlineGame = true;
  game.options.WholeGameClock = true;
  net::NetClock clock(game);
  clock.Setting(300000);
  clock.AllTimes({125000, 45000, 0, 0});
  EXPECT_EQ(game.options.ClockRemainingMs, 45000);
  EXPECT_EQ(game.state.ChronoText, "00:45");
  EXPECT_EQ(game.state.ClockLabel[1], "02:05");
  EXPECT_TRUE(game.IsOutOfTime(3));
  EXPECT_EQ(game.state.ClockLabelShown, (std::array<bool, 5>{false, true, true, true, false}));
  // "\T" below 1: no clock.
  clock.Setting(0);
  EXPECT_FALSE(game.options.ClockOn);
  EXPECT_EQ(game.state.ChronoText, "00:00");
  EXPECT_EQ(game.state.ClockLabelShown, (std::array<bool, 5>{}));
}

// Inside the program texts are UTF-8; on the wire each character is one
// Latin-1 byte, and a character Latin-1 lacks is sent as '?'.
TEST(WireText, ConvertsBetweenUtf8AndLatin1) {
  const struct {
    std::string utf8, latin1;
  } cases[] = {
      {"abc> 12", "abc> 12"},
      {"\xc3\xa9t\xc3\xa9 \xc3\xa7" "a", "\xe9t\xe9 \xe7" "a"},  // été ça
      {"\xc5\x93uf", "?uf"},                              // œ is not Latin-1
      {"\xe2\x82\xac" "5", "?5"},                        // nor is the euro sign
      {"a\xff" "b", "a?b"},                                // not UTF-8
      {"\xc3", "?"},                                       // cut short
      {"\xc0\xa9", "??"},                                 // overlong
  };
  for (const auto& c : cases) EXPECT_EQ(net::Latin1OfUtf8(c.utf8), c.latin1) << c.utf8;
  std::string every;
  for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
  EXPECT_EQ(net::Latin1OfUtf8(net::Utf8OfLatin1(every)), every);
}

class NetTextTest : public TableFixture {
 protected:
  static std::string ReadUntil(QTcpSocket& socket, const std::string& wanted) {
    std::string bytes;
    RunUntil([&] {
      bytes += socket.readAll().toStdString();
      return bytes.find(wanted) != std::string::npos;
    }, 20000);
    return bytes;
  }
};

// Names and chat typed with accents reach a table that speaks the wire
// itself in Latin-1, and come back to the tables as the same text.
TEST_F(NetTextTest, NamesAndChatTravelInLatin1) {
  Host();
  GameAt(0).state.Seats[1].Name = "H\xc3\xa9l\xc3\xa8ne";  // Hélène
  QTcpSocket raw;
  raw.connectToHost(QHostAddress::LocalHost, host->Port());
  ASSERT_TRUE(RunUntil([&] { return raw.state() == QAbstractSocket::ConnectedState; }));
  raw.write("Zo\xe9\\\r\n");  // Zoé, no password
  EXPECT_NE(ReadUntil(raw, "\\B2\r\n").find("\\n1 H\xe9l\xe8ne\r\n"), std::string::npos);
  Join("\xc3\x87yril");  // Çyril
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2 && GameAt(1).state.LocalSeat == 3; }));
  EXPECT_EQ(GameAt(0).state.Seats[2].Name, "Zo\xc3\xa9");
  ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.Seats[3].Name == "\xc3\x87yril"; }));
  EXPECT_EQ(GameAt(1).state.Seats[1].Name, "H\xc3\xa9l\xc3\xa8ne");
  EXPECT_EQ(GameAt(1).state.Seats[2].Name, "Zo\xc3\xa9");

  clients[0]->SendChat("\xc5\x93uf \xc3\xa0 la coque");  // œuf à la coque
  EXPECT_NE(ReadUntil(raw, "\xc7yril> ?uf \xe0 la coque\r\n").find("\\n3 \xc7yril\r\n"), std::string::npos);
  const std::string shown = "\xc3\x87yril> ?uf \xc3\xa0 la coque";
  ASSERT_TRUE(RunUntil([&] { return At(0).Heard(shown) && At(1).Heard(shown); }));
  EXPECT_EQ(At(0).chatSeats.back(), 3);
}

}  // namespace
}  // namespace mobrix::test
