/*
 * Tests duplicate mode, where a person at seat 1 and a ScriptedComputer at seat 2 play each round
 * from one shared rack. After Play or Pass the round table opens with both moves scored: the
 * computer's move is laid if it scores at least as much, and Max adds the round's best.
 * StartNextRound closes the table and shows the refilled tiles. Other tests cover the vowel and
 * consonant draw rules, void rounds that are redrawn, the reason written when the game ends, and
 * that no command changes anything while the table waits. In the scripted pairs, the first move's
 * score becomes the round's Max and the second is what seat 2 scores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "play_fixture.h"
#include "scripted_computer.h"

namespace mobrix {
namespace {

using test::Move;

class DuplicateTest : public test::PlayFixture {
 protected:
  // The computer is wired in both directions, to the game and as its computer player. The bag gets
  // 20 tiles, the rack is SOERTAL, and MER sits on row 8 at columns 7 to 9, so an S at column 10
  // makes MERS.
  void SetUp() override {
    PlayFixture::SetUp();
    game->options.DuplicateMode = true;
    game->state.PlayerCount = 2;
    game->state.Seats[2].Name = "CPU";
    computer.game = game.get();
    game->SetComputerPlayer(&computer);
    for (int i = 0; i < 20; ++i) game->bag.push_back({static_cast<std::uint8_t>(i % 26), i});
    SetRack("SOERTAL");
    SetBoard({"", "", "", "", "", "", "", "......MER"});
  }

  // Rebuilds rack slots 1 to 7 from letters: '*' gives the blank code, other letters are letter -
  // 'A', and slots past the string's length are left empty. Each tile goes back to its rackHome
  // position and is visible.
  void SetRack(const std::string& letters) {
    for (int i = 1; i <= 7; ++i) {
      RackTile& t = game->tiles[i];
      t = RackTile{};
      t.Slot = i;
      t.Left = game->rackHome[i];
      t.EmptySlot = i > static_cast<int>(letters.size());
      if (t.EmptySlot) continue;
      t.Code = letters[i - 1] == '*' ? kBlankCode : static_cast<std::uint8_t>(letters[i - 1] - 'A');
      t.Value = game->rules.LetterValue[t.Code];
      t.Visible = true;
    }
  }

  // The rack's letters sorted, so comparisons ignore shuffling and slot order.
  std::string Rack() const {
    std::string r;
    for (int i = 1; i <= 7; ++i)
      if (!game->tiles[i].EmptySlot) r += kRackAlphabet[game->tiles[i].Code];
    std::sort(r.begin(), r.end());
    return r;
  }

  test::ScriptedComputer computer;
};

TEST_F(DuplicateTest, TheBetterComputerMoveIsLaidAndMaxCountsTheBest) {
  // Seat 2's SO goes down from column 10 row 8 and scores 16, so it is laid with its O at column
  // 10 row 9. The move list shows the computer first, then the person, then a separator. The two
  // refilled slots stay hidden until StartNextRound.
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->LayTile(1, 10, 8);  // S: MERS, 6 points
  game->btnvaliderClick();
  EXPECT_EQ(computer.waits, 1);
  EXPECT_EQ(game->state.Seats[1].Score, 6);
  EXPECT_EQ(game->state.Seats[2].Score, 16);
  EXPECT_EQ(game->round.MaxTotal(), 20);
  EXPECT_EQ(game->round.MaxScoreText(), game->Text("coupsjoues") + "2 Max: 20");
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  EXPECT_EQ(game->board.At(10, 9).Fixed, 1);
  EXPECT_EQ(game->state.MovesPlayed, 2);
  EXPECT_TRUE(game->round.TableOpen());
  for (int i : {1, 2}) EXPECT_FALSE(game->tiles[i].Visible) << i;  // new tiles hidden until the next round
  std::vector<std::string> want = {"CPU           SO             10H    16",
                                   "Ann           MERS           H7      6", kSeparatorLine};
  EXPECT_EQ(game->state.MoveList, want);
  EXPECT_TRUE(view.messages.empty());  // no score message in a local duplicate game
  game->StartNextRound();
  EXPECT_EQ(computer.searchesStarted, 1);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(game->tiles[i].Visible);
}

TEST_F(DuplicateTest, EqualScoresRetainTheComputersMove) {
  // On equal scores the board gets the computer's SO, not just the person's S.
  computer.rounds = {{Move("so", 10, 8, true, 6), Move("so", 10, 8, true, 6)}};
  game->LayTile(1, 10, 8);
  game->btnvaliderClick();
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  EXPECT_EQ(game->state.Seats[1].Score, 6);
  EXPECT_EQ(game->state.Seats[2].Score, 6);
}

TEST_F(DuplicateTest, ABetterPersonKeepsTheirMove) {
  // The person's SO down is kept. Max comes from the scripted pair (6), not from the person's
  // higher score.
  computer.rounds = {{Move("s", 10, 8, false, 6), Move("s", 10, 8, false, 5)}};
  game->LayTile(1, 10, 8);
  game->LayTile(2, 10, 9);  // SO down, 8 with MERS
  game->btnvaliderClick();
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  EXPECT_EQ(game->round.MaxTotal(), 6);
  EXPECT_GT(game->state.Seats[1].Score, game->state.Seats[2].Score);
}

TEST_F(DuplicateTest, AVoidRoundIsDrawnAgainAndNotCounted) {
  // A move whose letters are dashes stands for no move, and with NoMove both sides have nothing,
  // so the round is void. The rack is redrawn ("retirage"), Max stays 0 and the person's line
  // shows "---".
  CandidateMove none;
  for (int i = 0; i < 5; ++i) none.Letters[i] = '-';
  computer.rounds = {{test::NoMove(), none}};
  std::string before = Rack();
  game->btnpasserClick();  // final at once in duplicate
  EXPECT_EQ(view.messages.back(), game->Text("retirage"));
  EXPECT_EQ(game->state.MovesPlayed, 1);
  EXPECT_EQ(game->round.MaxTotal(), 0);
  EXPECT_FALSE(game->state.ExchangeMode);
  EXPECT_NE(Rack(), before);
  EXPECT_EQ(game->state.MoveList[1].substr(0, 17), "Ann           ---");
}

// The time-out returns the S laid, so the person's entry is empty and scores 0. The round still
// completes: the computer's move is laid and the table opens.
TEST_F(DuplicateTest, ATimeOutEntersNothingForThePersonAndEndsTheRound) {
  game->options.ClockOn = true;
  game->options.ClockTimeMs = game->options.ClockRemainingMs = 1000;
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->LayTile(1, 10, 8);
  game->StartTurnClock();
  game->ClockTick();
  EXPECT_EQ(view.messages.back(), game->Text("tempsecoule"));
  EXPECT_EQ(game->state.Seats[1].Score, 0);  // the S laid went back: the entry is empty
  EXPECT_EQ(game->state.Seats[2].Score, 16);
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  EXPECT_TRUE(game->round.TableOpen());
  EXPECT_EQ(game->state.MoveList[1].substr(0, 17), "Ann           ---");
  game->StartNextRound();  // the clock starts again with the full time
  EXPECT_TRUE(game->state.TimerOn);
  EXPECT_EQ(game->options.ClockRemainingMs, 1000);
}

TEST_F(DuplicateTest, TheComputerThinksAfterThePersonOnTheBoardWithoutTheirTiles) {
  // With ComputerThinksAfterHuman the computer's move comes from a search run at once, after the
  // person plays (searchesNow 1, waits 0).
  game->options.ComputerThinksAfterHuman = true;
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->LayTile(1, 10, 8);
  game->btnvaliderClick();
  EXPECT_EQ(computer.waits, 0);
  EXPECT_EQ(computer.searchesNow, 1);
  EXPECT_EQ(game->state.Seats[2].Score, 16);
}

// At move 3 a rack of ABCDFGH holds one vowel, so the draw rules swap tiles with the bag until
// there are at least two vowels and two consonants. Rack plus bag, sorted, must be the same
// letters before and after.
TEST_F(DuplicateTest, DrawRulesRedrawARackShortOfVowels) {
  game->bag.clear();
  for (char c : std::string("AEIOUAEIOUBCDFGBCDFG")) game->bag.push_back({static_cast<std::uint8_t>(c - 'A'), 0});
  SetRack("ABCDFGH");
  game->state.MovesPlayed = 3;
  std::string all = Rack();
  for (const auto& e : game->bag) all += kRackAlphabet[e.Code];
  std::sort(all.begin(), all.end());
  EXPECT_TRUE(game->ApplyDrawRules());
  EXPECT_TRUE(game->round.RedrawHappened());
  int vowels = 0;
  for (char c : Rack()) vowels += std::string("AEIOUY").find(c) != std::string::npos;
  EXPECT_GE(vowels, 2);
  EXPECT_GE(7 - vowels, 2);
  std::string after = Rack();
  for (const auto& e : game->bag) after += kRackAlphabet[e.Code];
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, all);  // tiles are only swapped
}

// With only consonants in the rack and bag no legal draw exists: ApplyDrawRules returns false and
// the game ends.
TEST_F(DuplicateTest, DrawRulesEndTheGameWhenOnlyConsonantsAreLeft) {
  game->bag.clear();
  for (char c : std::string("BCDFG")) game->bag.push_back({static_cast<std::uint8_t>(c - 'A'), 0});
  SetRack("BCDFGHJ");
  EXPECT_FALSE(game->ApplyDrawRules());
  EXPECT_TRUE(game->state.GameOver);
}

// With MovesPlayed at 16 a single vowel is enough, so no redraw happens and the rack is unchanged.
TEST_F(DuplicateTest, AfterRoundFifteenOneVowelIsEnough) {
  game->bag.clear();
  for (char c : std::string("AEIOUBCD")) game->bag.push_back({static_cast<std::uint8_t>(c - 'A'), 0});
  SetRack("ABCDFGH");
  game->state.MovesPlayed = 16;
  std::string before = Rack();
  EXPECT_TRUE(game->ApplyDrawRules());
  EXPECT_FALSE(game->round.RedrawHappened());
  EXPECT_EQ(Rack(), before);
}

// NewGame must clear the round state: Max, the open table and the redraw flag. Otherwise
// StartNextRound would start a stale round or repeat a redraw notice, and the new game's first Max
// would not start from 0.
TEST_F(DuplicateTest, ANewGameStartsTheRoundsAfresh) {
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->LayTile(1, 10, 8);
  game->btnvaliderClick();
  game->round.NoteRedraw();
  ASSERT_TRUE(game->round.TableOpen());
  ASSERT_EQ(game->round.MaxTotal(), 20);
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->round.MaxTotal(), 0);
  EXPECT_EQ(game->round.MaxScoreText(), game->Text("coupsjoues") + "0 Max: 0");
  EXPECT_FALSE(game->round.TableOpen());
  EXPECT_FALSE(game->round.RedrawHappened());
  EXPECT_EQ(game->state.CurrentSeat, 1);
  view.messages.clear();
  game->StartNextRound();  // no table waits: nothing to start, no stale redraw notice
  EXPECT_TRUE(view.messages.empty());
  // The first round of the new game adds to a Max of 0.
  computer.rounds = {{Move("so", 10, 8, true, 12), Move("so", 10, 8, true, 12)}};
  game->btnpasserClick();
  EXPECT_EQ(game->round.MaxTotal(), 12);
  EXPECT_EQ(game->round.MaxScoreText(), game->Text("coupsjoues") + "1 Max: 12");
}

// Everything a command could change while the round table waits.
using TileFacts = std::tuple<std::uint8_t, char, bool, bool, int, int, bool>;
// Every field a command could change while the round table waits. The defaulted == compares member
// by member, so any change to the board, tiles, scores, Max, counts, move list or exchange mode
// fails the check.
struct Snapshot {
  Board board;
  std::vector<TileFacts> tiles;
  std::array<int, 8> rackHome;
  std::int32_t person, computer, max;
  std::uint16_t moves;
  std::vector<std::string> moveList;
  bool exchangeMode;
  bool operator==(const Snapshot&) const = default;
};

// Each rack tile is reduced to a TileFacts tuple (Code, BlankLetter, Visible, EmptySlot, Left,
// Top, Selected), in g.tiles order.
Snapshot Take(const Game& g) {
  Snapshot s{g.board, {}, g.rackHome, g.state.Seats[1].Score, g.state.Seats[2].Score, g.round.MaxTotal(),
             g.state.MovesPlayed, g.state.MoveList, g.state.ExchangeMode};
  for (const RackTile& t : g.tiles) s.tiles.emplace_back(t.Code, t.BlankLetter, t.Visible, t.EmptySlot, t.Left, t.Top, t.Selected);
  return s;
}

TEST_F(DuplicateTest, NoCommandRunsWhileTheRoundTableWaits) {
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->LayTile(1, 10, 8);
  game->btnvaliderClick();
  ASSERT_TRUE(game->round.TableOpen());
  // A second round the computer would play if asked: none may start.
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  // Makes tile 3 a blank so that SetBlankLetter has a tile it would otherwise act on.
  game->tiles[3].Code = kBlankCode;
  const struct {
    const char* name;
    std::function<void(Game&)> command;
  } commands[] = {
      {"Play", [](Game& g) { g.btnvaliderClick(); }},
      {"Pass", [](Game& g) { g.btnpasserClick(); }},
      {"Pass twice", [](Game& g) { g.btnpasserClick(), g.btnpasserClick(); }},
      {"Cancel", [](Game& g) { g.btnannulerClick(); }},
      {"drop on the board", [](Game& g) { g.lettreMouseUp(1, SquareLeft(11), SquareTop(8)); }},
      {"drop on the rack", [](Game& g) { g.lettreMouseUp(1, g.rackHome[5], kRackTop); }},
      {"lay", [](Game& g) { g.LayTile(2, 11, 8); }},
      {"arrow", [](Game& g) { g.PlaceByArrow(2, 1, 0); }},
      {"shuffle", [](Game& g) { g.shufflebtnClick(); }},
      {"mark for exchange", [](Game& g) { g.lettre1Click(1); }},
      {"blank letter", [](Game& g) { g.SetBlankLetter(3, 'E'); }},
  };
  // Each command, including the computer-starting ones Play and Pass, must leave the snapshot and
  // the computer's wait count unchanged and keep the table open. The only effect seen is the
  // "enattente" message.
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    const Snapshot before = Take(*game);
    const int waits = computer.waits;
    c.command(*game);
    EXPECT_TRUE(Take(*game) == before);
    EXPECT_EQ(computer.waits, waits);
    EXPECT_TRUE(game->round.TableOpen());
  }
  EXPECT_EQ(view.LastMessage(), game->Text("enattente"));
  game->StartNextRound();
  EXPECT_FALSE(game->round.TableOpen());
}

// One way the game ends: the rack and bag to deal, whether draw rules are on, and the text key
// expected as the reason in the move list.
struct EndCase {
  const char* name;
  std::string rack, bag;
  bool drawRules;
  const char* reason;
};

class DuplicateEndTest : public DuplicateTest, public testing::WithParamInterface<EndCase> {};

TEST_P(DuplicateEndTest, TheEndOfTheRoundsIsExplainedInTheMoveList) {
  const EndCase& c = GetParam();
  game->options.DuplicateDrawRules = c.drawRules;
  game->bag.clear();
  for (char l : c.bag) game->bag.push_back({static_cast<std::uint8_t>(l - 'A'), 0});
  SetRack(c.rack);
  CandidateMove none;
  for (int i = 0; i < 5; ++i) none.Letters[i] = '-';
  // With draw rules on, seat 2 plays BC and leaves only consonants to refill from. Without them
  // both sides have no move, and an empty bag leaves nothing to redraw.
  if (c.drawRules) computer.rounds = {{Move("bc", 10, 8, true, 9), Move("bc", 10, 8, true, 9)}};
  else computer.rounds = {{test::NoMove(), none}};
  game->btnpasserClick();
  EXPECT_TRUE(game->state.GameOver);
  // With tiles left in the bag, the last rack is listed after the reason.
  const auto& list = game->state.MoveList;
  ASSERT_GE(list.size(), 2u);
  // When tiles remain in the bag the last rack follows the reason, so the reason is second to
  // last; otherwise it is the last line.
  EXPECT_EQ(list[list.size() - (game->BagLeft() > 0 ? 2 : 1)], game->Text(c.reason));
  EXPECT_EQ(view.gameOvers.size(), 1u);
  EXPECT_FALSE(game->round.TableOpen());
  EXPECT_EQ(std::count(view.messages.begin(), view.messages.end(), game->Text("retirage")), 0);
}

// The computer plays its move with consonants only and the refill finds no vowel.
INSTANTIATE_TEST_SUITE_P(Cases, DuplicateEndTest,
                         testing::Values(EndCase{"NoLegalDraw", "BCDFGHJ", "KLMNP", true, "nodrawleft"},
                                         EndCase{"VoidWithAnEmptyBag", "SOERTAL", "", false, "plusdecoup"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tools play without language files: the game still ends.
TEST_F(DuplicateTest, AVoidRoundWithAnEmptyBagEndsTheGameWithoutTexts) {
  // An empty TextStore: the game must still end on a void round with an empty bag, even with no
  // texts.
  game->texts = TextStore{};
  game->bag.clear();
  CandidateMove none;
  for (int i = 0; i < 5; ++i) none.Letters[i] = '-';
  computer.rounds = {{test::NoMove(), none}};
  game->btnpasserClick();
  EXPECT_TRUE(game->state.GameOver);
}

// Redraws that never give anybody a move: the tiles left cannot make a word.
TEST_F(DuplicateTest, VoidRoundsInARowEndTheGame) {
  CandidateMove none;
  for (int i = 0; i < 5; ++i) none.Letters[i] = '-';
  int rounds = 0;
  // The loop is capped at 50 so a game that never ends fails the count instead of hanging. It must
  // stop after exactly 10 void rounds.
  for (; rounds < 50 && !game->state.GameOver; ++rounds) {
    computer.rounds = {{test::NoMove(), none}};
    game->btnpasserClick();
    game->StartNextRound();
  }
  EXPECT_TRUE(game->state.GameOver);
  EXPECT_EQ(rounds, 10);
  const auto& list = game->state.MoveList;
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[list.size() - 2], game->Text("plusdecoup"));  // then the last rack
  EXPECT_EQ(game->state.MovesPlayed, 1);
}

TEST_F(DuplicateTest, APlayedRoundStartsTheCountOfVoidRoundsAgain) {
  CandidateMove none;
  for (int i = 0; i < 5; ++i) none.Letters[i] = '-';
  // The played round at index 8 breaks the run: 8 void, 1 played, then 6 void. No run reaches 10,
  // so the game goes on.
  for (int round = 0; round < 15; ++round) {
    if (round == 8) computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
    else computer.rounds = {{test::NoMove(), none}};
    game->btnpasserClick();
    game->StartNextRound();
  }
  EXPECT_FALSE(game->state.GameOver);
}

TEST_F(DuplicateTest, TheScratchSeatIsNeverRefilledFromTheCommonBag) {
  // Even with seat 2 current when the person passes, only the shared rack is refilled: two tiles
  // for the S and O laid, and all seven slots are full again.
  game->state.CurrentSeat = 2;  // left there by anything but the person's Play
  computer.rounds = {{Move("so", 10, 8, true, 20), Move("so", 10, 8, true, 16)}};
  game->btnpasserClick();
  EXPECT_EQ(game->board.At(10, 9).Shown, 'o');
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(game->tiles[i].EmptySlot) << i;
  EXPECT_EQ(game->state.TilesDrawn, 2);
}

}  // namespace
}  // namespace mobrix
