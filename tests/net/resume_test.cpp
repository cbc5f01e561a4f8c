// A network game saved by its host after each move, and taken up again by
// a new host with the same players, who join in another order and each say
// which seat is theirs; the game then goes on to its end.
#include <algorithm>

#include "table_fixture.h"
#include "mobrix/ai/seat_player.h"
#include "mobrix/net/game_blocks.h"
#include "mobrix/storage/game_files.h"
#include "mobrix/storage/online_save.h"

namespace mobrix::test {
namespace {

namespace fs = std::filesystem;

// A table's seat played by the computer once released; a seat made while
// the table already has the turn plays it on its release.
class HeldSeat : public QObject {
 public:
  explicit HeldSeat(net::NetTable& table) : table_(table), player_(table.game(), 10) {
    QObject::connect(&table_, &net::NetTable::localTurn, this, [this] { Play(); }, Qt::QueuedConnection);
    // A duplicate round's table is closed at once, as by its button.
    QObject::connect(&table_, &net::NetTable::roundTableShown, this, [this] { table_.game().StartNextRound(); },
                     Qt::QueuedConnection);
  }
  void Release() {
    held_ = false;
    Play();
  }

 private:
  void Play() {
    if (!held_ && table_.LocalTurn()) player_.PlayTurn();
  }
  net::NetTable& table_;
  SeatPlayer player_;
  bool held_ = true;
};

class ResumeTest : public TableFixture {
 protected:
  // The host saves its running game to `file`.
  void SaveTo(const fs::path& file) {
    host->SetOnlineSave([file](const Game& g) { return SaveOnlineGame(g, file); });
  }
  // A client that takes the seat of its own name when a game is resumed.
  net::ClientTable& JoinAs(const std::string& name) {
    net::ClientTable& c = Join(name);
    QObject::connect(&c, &net::ClientTable::seatAsked, [&c, name] { EXPECT_TRUE(c.ChooseSeat(c.SeatNamed(name))); });
    return c;
  }
  // Every table's seat played by the computer from now on.
  void PlayAll() {
    seats.push_back(std::make_unique<HeldSeat>(*host));
    for (auto& c : clients) seats.push_back(std::make_unique<HeldSeat>(*c));
    for (auto& s : seats) s->Release();
  }
  // Ann and Bob join a host whose options `prepare` sets, and every seat
  // plays until the host has played `moves` moves, saving to `online`.
  void PlayFirstMoves(const fs::path& online, const std::function<void(GameOptions&)>& prepare, int moves) {
    fs::create_directories(online.parent_path());
    Host();
    prepare(GameAt(0).options);
    SaveTo(online);
    JoinAs("Ann");
    JoinAs("Bob");
    ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2 && GameAt(0).SeatName(3) == "Bob"; }));
    PlayAll();
    ASSERT_TRUE(host->StartGame());
    ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.MovesPlayed >= moves; }));
    Stop();
  }
  // A new host, saving to `online`, with Bob and Ann joined in the other
  // order; it loads `file` for them and resumes it.
  void ResumeWithBobAndAnn(const fs::path& online, const fs::path& file) {
    Host();
    hostAt = tables.size() - 1;
    SaveTo(online);
    bobTable = &JoinAs("Bob");
    annTable = &JoinAs("Ann");
    ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2; }));
    ASSERT_TRUE(LoadGame(GameAt(hostAt), file, {.hostedSeats = 3})) << At(hostAt).view.LastMessage();
    ASSERT_TRUE(host->ResumeGame());
  }
  // Every seat plays the resumed game to its end, which every table sees alike.
  void PlayToTheEnd(int movesBefore) {
    PlayAll();
    ASSERT_TRUE(RunUntil([&] { return At(hostAt).ended && At(hostAt + 1).ended && At(hostAt + 2).ended; }, 180000));
    const Game& hostGame = GameAt(hostAt);
    EXPECT_GT(hostGame.state.MovesPlayed, movesBefore);
    for (net::ClientTable* c : {annTable, bobTable}) {
      EXPECT_EQ(c->game().board, hostGame.board);
      for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(c->game().state.Seats[seat].Score, hostGame.state.Seats[seat].Score) << seat;
    }
  }
  std::size_t hostAt = 0;
  net::ClientTable* bobTable = nullptr;
  net::ClientTable* annTable = nullptr;
  void Stop() {
    seats.clear();
    clients.clear();
    host.reset();
  }
  std::vector<std::unique_ptr<HeldSeat>> seats;
};

std::string SortedRack(const net::RackBlock& rack) {
  std::string letters;
  for (const net::RackPlace& p : rack)
    if (p.Present) letters += kRackAlphabet[p.Code];
  std::sort(letters.begin(), letters.end());
  return letters;
}

std::string SortedRack(const SavedRack& rack) {
  net::RackBlock block{};
  for (std::size_t i = 0; i < 7; ++i) block[i] = {rack[i].Code, rack[i].Present};
  return SortedRack(block);
}

TEST_F(ResumeTest, ASavedGameGoesOnWithEachPlayerAtHisSeat) {
  const fs::path online = root / "Saved Games" / "Online.svd";
  PlayFirstMoves(online, [](GameOptions& o) {
    o.ClockOn = true;
    o.WholeGameClock = true;
    o.ClockTimeMs = 30 * 60000;
  }, 4);

  // What the host saved is its game after the last move, whole and sound.
  SavedGame saved;
  ASSERT_EQ(ReadSavedGame(online, saved), "");
  EXPECT_TRUE(saved.OnlineGame);
  EXPECT_EQ(saved.PlayerCount, 3);
  EXPECT_EQ(saved.MovesPlayed, GameAt(0).state.MovesPlayed);
  EXPECT_EQ(saved.board, GameAt(0).board);
  EXPECT_EQ(saved.Names[2], "Ann");
  EXPECT_TRUE(fs::exists(MoveListPath(online)));
  // Each seat's clock is its own: the resumed tables are told them all.
  saved.SeatClocks = {0, 1000 * 60, 1000 * 61, 1000 * 62, 0};
  const auto bytes = EncodeSavedGame(saved);
  std::ofstream(root / "resume.svd", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  fs::copy_file(MoveListPath(online), MoveListPath(root / "resume.svd"));

  // A new host; the players join in the other order.
  ASSERT_NO_FATAL_FAILURE(ResumeWithBobAndAnn(online, root / "resume.svd"));
  net::ClientTable& bob = *bobTable;
  net::ClientTable& ann = *annTable;
  Game& hostGame = GameAt(hostAt);
  ASSERT_TRUE(RunUntil([&] {
    return !bob.AwaitsSeat() && !ann.AwaitsSeat() && ann.game().state.PlayerCount == 3 &&
           SortedRack(net::LocalRackBlock(ann.game())) == SortedRack(saved.SeatRacks[2]) &&
           SortedRack(net::LocalRackBlock(bob.game())) == SortedRack(saved.SeatRacks[3]);
  })) << "each player gets the rack of the seat he names";
  EXPECT_EQ(ann.game().state.LocalSeat, 2);
  EXPECT_EQ(bob.game().state.LocalSeat, 3);
  for (net::ClientTable* c : {&ann, &bob}) {
    const Game& g = c->game();
    EXPECT_EQ(g.board, saved.board);
    EXPECT_EQ(g.bag, saved.Bag);
    EXPECT_EQ(g.state.TilesDrawn, saved.TilesDrawn);
    EXPECT_EQ(g.state.CurrentSeat, saved.CurrentSeat);
    EXPECT_EQ(g.state.MovesPlayed, saved.MovesPlayed);
    for (int seat = 1; seat <= 3; ++seat) {
      EXPECT_EQ(g.SeatName(seat), saved.Names[seat]) << seat;
      EXPECT_EQ(g.state.Seats[seat].Score, saved.Scores[seat]) << seat;
      EXPECT_EQ(g.state.SeatClocks[seat], saved.SeatClocks[seat]) << seat;
    }
    EXPECT_EQ(g.options.ClockRemainingMs, saved.SeatClocks[g.state.LocalSeat]) << "the own clock goes on from its time";
  }

  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(saved.MovesPlayed));
  SavedGame last;
  ASSERT_EQ(ReadSavedGame(online, last), "") << "the resumed game is saved as it goes on";
  EXPECT_EQ(last.board, hostGame.board);
}

// A duplicate game: the players say which seat is theirs, get the common
// rack, and the host learns each one's seat from his first entry.
TEST_F(ResumeTest, ASavedDuplicateGameGoesOnWithEachPlayerAtHisSeat) {
  const fs::path online = root / "Saved Games" / "Online.svd";
  PlayFirstMoves(online, [](GameOptions& o) { o.DuplicateMode = true; }, 3);
  SavedGame saved;
  ASSERT_EQ(ReadSavedGame(online, saved), "");
  fs::copy_file(online, root / "resume.svd");
  fs::copy_file(MoveListPath(online), MoveListPath(root / "resume.svd"));

  ASSERT_NO_FATAL_FAILURE(ResumeWithBobAndAnn(online, root / "resume.svd"));
  net::ClientTable& bob = *bobTable;
  net::ClientTable& ann = *annTable;
  Game& hostGame = GameAt(hostAt);
  ASSERT_TRUE(hostGame.options.DuplicateMode);
  const std::string common = SortedRack(net::LocalRackBlock(hostGame));
  ASSERT_TRUE(RunUntil([&] {
    return !bob.AwaitsSeat() && !ann.AwaitsSeat() && SortedRack(net::LocalRackBlock(ann.game())) == common &&
           SortedRack(net::LocalRackBlock(bob.game())) == common;
  })) << "every player gets the common rack";
  EXPECT_EQ(ann.game().SeatName(ann.game().state.LocalSeat), "Ann");
  EXPECT_EQ(bob.game().SeatName(bob.game().state.LocalSeat), "Bob");
  EXPECT_NE(ann.game().state.LocalSeat, bob.game().state.LocalSeat);

  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(saved.MovesPlayed));
}

TEST_F(ResumeTest, AFailedSaveIsToldOnceAndTheGameGoesOn) {
  Host();
  SaveTo(root / "no such folder" / "Online.svd");
  Join("Ann");
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 1; }));
  PlayAll();
  ASSERT_TRUE(host->StartGame());
  ASSERT_TRUE(RunUntil([&] { return At(0).ended && At(1).ended; }, 180000));
  const std::string notSaved = GameAt(0).Text("savefailed");
  EXPECT_EQ(std::count_if(At(0).chat.begin(), At(0).chat.end(),
                          [&](const std::string& l) { return l.find(notSaved) != std::string::npos; }),
            1);
  EXPECT_GT(GameAt(0).state.MovesPlayed, 4);
}

// The game on the host's board is taken up again as it stands (nobody
// plays it here): two players name the same seat, and the second is let go.
TEST_F(ResumeTest, ASeatIsTakenOnceAndTooFewPlayersCannotResume) {
  Host();
  auto& ann = Join("Ann");
  auto& bob = Join("Bob");
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2; }));
  ASSERT_TRUE(host->StartGame());
  ASSERT_TRUE(RunUntil([&] { return bob.game().state.GameRunning && bob.game().state.CurrentSeat == 3; }));
  ASSERT_TRUE(host->ResumeGame());
  ASSERT_TRUE(RunUntil([&] { return ann.AwaitsSeat() && bob.AwaitsSeat() && bob.game().state.LocalSeat == 0; }));
  EXPECT_FALSE(ann.ChooseSeat(1)) << "the host's seat is not for a player";
  EXPECT_FALSE(ann.ChooseSeat(4)) << "no fourth seat in this game";
  ASSERT_TRUE(ann.ChooseSeat(3));
  ASSERT_TRUE(RunUntil([&] { return !ann.AwaitsSeat(); }));
  ASSERT_TRUE(bob.ChooseSeat(3));
  ASSERT_TRUE(RunUntil([&] { return At(2).lost && host->ClientCount() == 1; }));
  EXPECT_TRUE(At(0).Heard("Bob: a seat that is not free"));
  EXPECT_EQ(SortedRack(net::LocalRackBlock(ann.game())), SortedRack(net::RackBlockOfText(GameAt(0).state.RackText[3])));
  EXPECT_FALSE(host->ResumeGame()) << "a game of three seats with one player connected";
}

}  // namespace
}  // namespace mobrix::test
