// Saved games written and read back: every field survives, in the layout
// each mode has.
#include <gtest/gtest.h>

#include <functional>

#include "storage_fixture.h"

namespace mobrix {
namespace {

// Compares two games as a saved game carries them. For seats past the player count, only clocks
// and the Shown flag are compared. Other seats' racks are compared only outside duplicate mode.
// The computer-word switch is compared only online, and the draw rules and Max total only in
// duplicate. Rack codes are compared only for slots that are not empty. The loaded rack must show
// exactly its filled slots, each at its home position.
void ExpectSameGame(const Game& a, const Game& b) {
  const GameState &s = a.state, &t = b.state;
  EXPECT_EQ(a.board, b.board);
  EXPECT_EQ(a.bag, b.bag);
  EXPECT_EQ(a.rules.LetterCount, b.rules.LetterCount);
  EXPECT_EQ(a.rules.LetterValue, b.rules.LetterValue);
  EXPECT_EQ(a.rules.PremiumMultiplier, b.rules.PremiumMultiplier);
  EXPECT_EQ(a.rules.LengthBonus, b.rules.LengthBonus);
  EXPECT_EQ(a.rules.StartColumn, b.rules.StartColumn);
  EXPECT_EQ(a.rules.StartRow, b.rules.StartRow);
  EXPECT_EQ(s.PlayerCount, t.PlayerCount);
  EXPECT_EQ(s.CurrentSeat, t.CurrentSeat);
  EXPECT_EQ(s.GameOver, t.GameOver);
  EXPECT_EQ(s.MovesPlayed, t.MovesPlayed);
  EXPECT_EQ(s.TilesDrawn, t.TilesDrawn);
  EXPECT_EQ(s.GameStartTime, t.GameStartTime);
  EXPECT_EQ(s.MoveList, t.MoveList);
  for (int n = 1; n <= kMaxSeats; ++n) {
    SCOPED_TRACE("seat " + std::to_string(n));
    EXPECT_EQ(s.SeatClocks[n], t.SeatClocks[n]);
    EXPECT_EQ(s.Seats[n].Shown, t.Seats[n].Shown);
    if (n > s.PlayerCount) continue;
    EXPECT_EQ(s.Seats[n].Name, t.Seats[n].Name);
    EXPECT_EQ(s.Seats[n].Score, t.Seats[n].Score);
    if (n >= 2 && !a.options.DuplicateMode) EXPECT_EQ(s.RackText[n], t.RackText[n]);
  }
  const GameOptions &o = a.options, &p = b.options;
  EXPECT_EQ(o.JokerExchangeRule, p.JokerExchangeRule);
  EXPECT_EQ(o.TournamentNumber, p.TournamentNumber);
  EXPECT_EQ(o.ClockOn, p.ClockOn);
  EXPECT_EQ(o.ClockTimeMs, p.ClockTimeMs);
  EXPECT_EQ(o.WholeGameClock, p.WholeGameClock);
  EXPECT_EQ(o.MaxLettersPerMove, p.MaxLettersPerMove);
  EXPECT_EQ(o.PassAllowed, p.PassAllowed);
  EXPECT_EQ(o.SuggestionAllowed, p.SuggestionAllowed);
  EXPECT_EQ(o.OnlineGame, p.OnlineGame);
  EXPECT_EQ(o.DuplicateMode, p.DuplicateMode);
  if (o.OnlineGame) EXPECT_EQ(o.AlwaysPlayComputerWord, p.AlwaysPlayComputerWord);
  if (o.DuplicateMode) {
    EXPECT_EQ(o.DuplicateDrawRules, p.DuplicateDrawRules);
    EXPECT_EQ(a.round.MaxTotal(), b.round.MaxTotal());
  }
  for (int i = 2; i <= 5; ++i) {
    EXPECT_EQ(o.ComputerLevelIndex[i], p.ComputerLevelIndex[i]);
    EXPECT_EQ(o.AdvancedStrategy[i], p.AdvancedStrategy[i]);
  }
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE("rack tile " + std::to_string(i));
    EXPECT_EQ(a.tiles[i].EmptySlot, b.tiles[i].EmptySlot);
    if (!a.tiles[i].EmptySlot) {
      EXPECT_EQ(a.tiles[i].Code, b.tiles[i].Code);
    }
    EXPECT_EQ(b.tiles[i].Visible, !b.tiles[i].EmptySlot);
    EXPECT_EQ(b.tiles[i].Left, kRackHomeLeft[i]);
  }
}

// The size of a saved game by the fields its mode writes.
std::size_t ExpectedSize(const Game& g) {
  int n = g.state.PlayerCount;
  bool online = g.options.OnlineGame, duplicate = g.options.DuplicateMode;
  // A worked case: a local two-seat standard game whose seat 2 holds 7 tiles takes 53 + 70 + 48 +
  // 8 + 2748 = 2927 bytes before the bag, the kBag offset the refused-file tests use.
  std::size_t size = 53 + (online ? 1 : 0) + (duplicate ? 5 : 0);
  if (online && !duplicate) size += 14 * static_cast<std::size_t>(n - 1);
  size += 70 + 24 * static_cast<std::size_t>(n);
  if (!online)
    for (int s = 2; s <= n; ++s) size += 1 + g.state.RackText[s].size();
  return size + 2748 + 8 * g.bag.size();
}

// `tweak`, when set, runs after StartGame and before the save, to give each mode its own contents.
struct RoundTrip {
  const char* name;
  int seats;
  bool duplicate, online;
  std::function<void(Game&)> tweak;
};

class SavedGameTest : public test::StorageFixture, public testing::WithParamInterface<RoundTrip> {};

TEST_P(SavedGameTest, LoadsBackEveryField) {
  const RoundTrip& c = GetParam();
  game->options.DuplicateMode = c.duplicate;
  game->options.OnlineGame = c.online;
  // ComputerLevelIndex and AdvancedStrategy use indices 2..5 for the computer seats, the ones
  // ExpectSameGame compares.
  game->options.ClockTimeMs = 90000;
  game->options.ComputerLevelIndex = {0, 0, 3, 1, 9, 2};
  game->options.AdvancedStrategy = {false, false, true, false, true, false};
  StartGame(c.seats);
  game->state.GameStartTime = 46123.625;
  game->state.SeatClocks = {0, 1000, 2000, 3000, 4000};
  game->state.MoveList = {"Ann a joué", "MER  (H7) :10", kSeparatorLine};
  // Scores 6, 17, 28, 39 give each seat a different value, so a mix-up between seats would show.
  for (int s = 1; s <= c.seats; ++s) game->state.Seats[s].Score = 11 * s - 5;
  if (c.tweak) c.tweak(*game);

  ASSERT_TRUE(SaveGame(*game, File("game.svd"))) << view.LastMessage();
  EXPECT_EQ(Bytes(File("game.svd")).size(), ExpectedSize(*game));
  // The answer to the load's question says no to a replay. Four hosted seats let the network cases
  // load.
  otherView.answers = {false};  // not a replay
  ASSERT_TRUE(LoadGame(*other, File("game.svd"), {.hostedSeats = 4})) << otherView.LastMessage();
  ExpectSameGame(*game, *other);
  EXPECT_TRUE(other->state.GameRunning);
  EXPECT_EQ(other->state.FirstSeat, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SavedGameTest,
    testing::Values(
        RoundTrip{"OneSeat", 1, false, false, nullptr},
        RoundTrip{"TwoSeats", 2, false, false, nullptr},
        RoundTrip{"FourSeats", 4, false, false,
                  [](Game& g) {
                    // A rack of three with a blank, and an empty one.
                    for (std::size_t i = 0; i < 3; ++i) test::ExchangeInRack(g, 3, 4 + i, "ST*"[i]);
                    // After the exchange, these plays leave seat 3 with three tiles, including the
                    // blank, and seat 4 with none.
                    test::PlayFromRack(g, 3, 4);
                    test::PlayFromRack(g, 4, 7);
                    g.state.Seats[2].Name = "Ordi 1 (10*)";
                  }},
        RoundTrip{"DuplicateMidRound", 2, true, false,
                  [](Game& g) {
                    // Sets the Max total that a duplicate save writes and ExpectSameGame compares.
                    g.round.AddToMax(123, 3, g.Text("coupsjoues"));
                    g.options.DuplicateDrawRules = true;
                    g.state.MovesPlayed = 3;
                    // A tile laid in the round, not played: it goes back to the rack.
                    ASSERT_TRUE(g.LayTile(2, 8, 8));
                  }},
        RoundTrip{"NetworkStandard", 3, false, true,
                  [](Game& g) {
                    g.options.AlwaysPlayComputerWord = true;
                    g.state.Seats[2].Name = "Bob";
                    g.state.Seats[3].Name = "Cy";
                  }},
        RoundTrip{"NetworkDuplicate", 2, true, true, [](Game& g) { g.round.AddToMax(40, 1, g.Text("coupsjoues")); }},
        RoundTrip{"NameOfTwentyCharacters", 2, false, false,
                  [](Game& g) { g.state.Seats[1].Name = "Abcdefghijklmnopqrst"; }},
        RoundTrip{"AccentedName", 2, false, false, [](Game& g) { g.state.Seats[1].Name = "Éloïse ß"; }},
        RoundTrip{"AllTilesDrawn", 2, false, false,
                  [](Game& g) { test::PlayFromBag(g, static_cast<int>(g.bag.size()) - g.state.TilesDrawn); }},
        RoundTrip{"WallsAndAClockOn", 2, false, false,
                  [](Game& g) {
                    // A wall square holding '*' must survive the round trip like any other square.
                    g.board.At(3, 4) = {0, Wall, '*', 0, 1};
                    test::ExchangeInRack(g, 2, 0, '*');
                    test::PlayFromRack(g, 2, 1);  // a blank played as E
                    g.options.ClockOn = true;
                    g.options.WholeGameClock = true;
                    g.options.JokerExchangeRule = true;
                    g.options.TournamentNumber = 7;
                    g.options.PassAllowed = false;
                    g.options.MaxLettersPerMove = 5;
                  }}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// A 20-character name fills its field with no terminating zero, so the score starts right after
// it. A longer name comes back cut to 20 characters.
TEST_F(SavedGameTest, ANameOfTwentyCharactersHasNoZeroByte) {
  StartGame(2);
  game->state.Seats[1].Name = "Abcdefghijklmnopqrst";
  game->state.Seats[2].Name = "Longer than twenty characters";
  ASSERT_TRUE(SaveGame(*game, File("g.svd")));
  std::vector<std::uint8_t> bytes = Bytes(File("g.svd"));
  // The name sits at 53 + 70 = 123 in this layout, and the four-byte score follows at 143.
  const std::size_t names = 123;  // the first seat's name, in a local game of two seats
  EXPECT_EQ(std::string(bytes.begin() + names, bytes.begin() + names + 20), "Abcdefghijklmnopqrst");
  EXPECT_EQ(bytes[names + 20], 0);  // the score, 0, follows at once
  view.answers = {false};
  ASSERT_TRUE(LoadGame(*other, File("g.svd"), {}));
  EXPECT_EQ(other->state.Seats[1].Name, "Abcdefghijklmnopqrst");
  EXPECT_EQ(other->state.Seats[2].Name, "Longer than twenty c");
}

TEST_F(SavedGameTest, AnOlderFileHasNoMarkerAndKeepsTheJokerRule) {
  StartGame(2);
  game->options.JokerExchangeRule = false;
  ASSERT_TRUE(SaveGame(*game, File("new.svd")));
  std::vector<std::uint8_t> bytes = Bytes(File("new.svd"));
  // A new file opens with these five marker bytes. Dropping them gives the older layout.
  ASSERT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 5), (std::vector<std::uint8_t>{255, 255, 255, 255, 0}));
  Write(File("old.svd"), std::vector<std::uint8_t>(bytes.begin() + 5, bytes.end()));
  other->options.JokerExchangeRule = true;
  // The older layout has no joker-rule field, so loading leaves `other`'s own setting (true) in
  // place. It is then set back to false so the remaining fields can be compared.
  ASSERT_TRUE(LoadGame(*other, File("old.svd"), {})) << otherView.LastMessage();
  EXPECT_TRUE(other->options.JokerExchangeRule);
  other->options.JokerExchangeRule = false;
  ExpectSameGame(*game, *other);
  // Only new.svd had its move list written beside it, so old.svd loads with none.
  EXPECT_TRUE(other->state.MoveList.empty()) << "no move list beside the older file";
}

TEST_F(SavedGameTest, AllTilesDrawnShowsNoneLeft) {
  StartGame(2);
  // Draws every tile left, so TilesDrawn reaches the bag's size.
  test::PlayFromBag(*game, static_cast<int>(game->bag.size()) - game->state.TilesDrawn);
  ASSERT_TRUE(SaveGame(*game, File("g.svd")));
  ASSERT_TRUE(LoadGame(*other, File("g.svd"), {}));
  EXPECT_EQ(other->bag.size(), game->bag.size());
  EXPECT_EQ(other->BagLeft(), 0);
}

// Answering yes makes a replay: the board, the score and the move count start over, the rack is
// dealt again from the first seven tiles of the bag, and the old score is shown as the one to
// beat. The move list on screen is left as it was.
TEST_F(SavedGameTest, AReplayDealsTheFirstSevenTilesAgainWithTheScoreToBeat) {
  StartGame(1);
  game->state.Seats[1].Score = 321;
  game->state.MovesPlayed = 12;
  test::PlayFromBag(*game, 33);
  ASSERT_TRUE(SaveGame(*game, File("solo.svd")));
  other->state.MoveList = {"kept"};
  otherView.answers = {true};
  ASSERT_TRUE(LoadGame(*other, File("solo.svd"), {}));
  EXPECT_EQ(otherView.questions.back(), other->Text("challenge"));
  EXPECT_EQ(other->ScoreToBeatText, "Score à battre : 321");
  EXPECT_EQ(other->state.Seats[1].Score, 0);
  EXPECT_EQ(other->state.MovesPlayed, 0);
  EXPECT_EQ(other->state.TilesDrawn, 7);
  EXPECT_FALSE(other->board.At(1, 1).Occupied);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(other->tiles[i].Code, game->bag[static_cast<std::size_t>(i - 1)].Code);
  EXPECT_EQ(other->state.MoveList, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace mobrix

namespace mobrix {
namespace {

// Each line ends in CR LF, the last one included, and "é" is written as the single byte 0xE9.
TEST_F(SavedGameTest, TheMoveListIsWrittenBesideInLatin1WithCrLf) {
  StartGame(2);
  game->state.MoveList = {"Zoé a joué", "MER  (H7) :10"};
  ASSERT_TRUE(SaveGame(*game, File("g.svd")));
  std::vector<std::uint8_t> want = {'Z', 'o', 0xE9, ' ', 'a', ' ', 'j', 'o', 'u', 0xE9, '\r', '\n'};
  for (char c : std::string("MER  (H7) :10\r\n")) want.push_back(static_cast<std::uint8_t>(c));
  EXPECT_EQ(Bytes(File("g.txt")), want);
}

// ReloadGame asks no question and restores the saved score of 0. It keeps the history, since the
// file comes from the same game.
TEST_F(SavedGameTest, TheTemporarySaveComesBackWithoutAQuestion) {
  StartGame(1);
  game->state.History.push_back({MoveKind::Pass, 1, "AB", 0, 0, false, "", "", "", 0, 0});
  ASSERT_TRUE(SaveGame(*game, File("Temp.svd")));
  game->state.Seats[1].Score = 50;
  ASSERT_TRUE(ReloadGame(*game, File("Temp.svd")));
  EXPECT_TRUE(view.questions.empty());
  EXPECT_EQ(game->state.Seats[1].Score, 0);
  EXPECT_EQ(game->state.History.size(), 1u) << "the same game keeps its history";
}

}  // namespace
}  // namespace mobrix
