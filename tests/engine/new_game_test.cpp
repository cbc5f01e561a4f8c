/*
 * Starts games through Game::NewGame and Game::LoadRuleSet on the fixture's game, and checks the
 * deal, the blank count, the first seat, random walls and the overlay of edited rules. Several
 * tests rewrite english.cfg under the fixture's root, or copy it to bad.cfg with one bad value,
 * before the call. The fixture's scripted random source supplies bag keys, draws and wall squares,
 * and its view collects the messages shown. A failed start is checked to leave rules, board, bag,
 * rack and scores as they were, and to name the bad line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "game_fixture.h"

namespace mobrix {
namespace {

using test::GameFixture;

class NewGameTest : public GameFixture {};

TEST_F(NewGameTest, ProgramStartOptions) {
  // A default GameOptions holds the start options, while the seat count is read from the fixture's
  // game.
  GameOptions o;
  EXPECT_EQ(game->state.PlayerCount, 1);
  EXPECT_TRUE(o.PassAllowed);
  EXPECT_EQ(o.MaxLettersPerMove, 7);
  EXPECT_FALSE(o.ClockOn);
  EXPECT_FALSE(o.DuplicateMode || o.BlitzMode || o.DemoMode);
}

// One seat count with the blank count written into english.cfg, the bag size expected after
// dealing, and the blank count the rules end up with.
struct SeatCase {
  int seats;
  int blanksInFile;
  int expectBagLeft;
  int expectBlanks;
};

class NewGameSeats : public GameFixture, public testing::WithParamInterface<SeatCase> {};

TEST_P(NewGameSeats, DealsRacksAndConservesTiles) {
  const SeatCase& c = GetParam();
  if (c.blanksInFile != 2) {
    // A rule set with more blanks: a local game with several seats plays with two.
    auto cfg = root / "configs" / "english.cfg";
    std::ifstream in(cfg, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Rewrites the seven characters of BLANC=2, e.g. to BLANC=4, in the file under the fixture's
    // root before the game reads it.
    text.replace(text.find("BLANC=2"), 7, "BLANC=" + std::to_string(c.blanksInFile));
    std::ofstream(cfg, std::ios::binary) << text;
  }
  Seats(c.seats);
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->rules.LetterCount[kBlankCode], c.expectBlanks);
  EXPECT_EQ(game->BagLeft(), c.expectBagLeft);
  EXPECT_EQ(game->state.TilesDrawn, 7 * c.seats);
  // Seats from 2 up keep their rack as text; seat 1's rack is the seven tiles on screen, checked
  // next.
  for (int s = 2; s <= c.seats; ++s) EXPECT_EQ(game->state.RackText[s].size(), 7u);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(game->tiles[i].Visible && !game->tiles[i].EmptySlot);
  EXPECT_EQ(game->CheckTileConservation(), "");
  EXPECT_TRUE(game->state.GameRunning);
  EXPECT_EQ(game->state.FirstSeat, 1);
}

// The English file holds 100 tiles with two blanks, so 1, 2 and 4 seats leave 93, 86 and 72. Four
// blanks make 102 tiles: three seats still play with two, 100 - 21 = 79, while one seat keeps all
// four, 102 - 7 = 95.
INSTANTIATE_TEST_SUITE_P(Cases, NewGameSeats,
                         testing::Values(SeatCase{1, 2, 93, 2}, SeatCase{2, 2, 86, 2}, SeatCase{4, 2, 72, 2},
                                         SeatCase{3, 4, 79, 2}, SeatCase{1, 4, 95, 4}));

// The French file holds 102 tiles, so two racks of seven leave 88.
TEST_F(NewGameTest, TwoSeatsOfTheFrenchBagLeave88Tiles) {
  game->settings.Language = 0;
  game->settings.Config = (root / "configs" / "francais.cfg").string();
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->BagLeft(), 88);
  EXPECT_EQ(game->state.TilesDrawn, 14);
  EXPECT_EQ(game->rules.HighValueLetters, "kwxyz");
}

// In duplicate one draw of seven serves both seats, so TilesDrawn stays 7 and seat 2's rack text
// spells the local tiles through kRackAlphabet.
TEST_F(NewGameTest, DuplicateDealsTheSameTilesToEverySeat) {
  Seats(2);
  game->options.DuplicateMode = true;
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->state.TilesDrawn, 7);
  std::string local;
  for (int i = 1; i <= 7; ++i) local += kRackAlphabet[game->tiles[i].Code];
  EXPECT_EQ(game->state.RackText[2], local);
}

// With three seats only 14 tiles are drawn, and tile conservation still holds with the local rack
// hidden.
TEST_F(NewGameTest, DemoHidesTheLocalRackAndAComputerStarts) {
  Seats(3);
  game->options.DemoMode = true;
  ASSERT_TRUE(game->NewGame());
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(game->tiles[i].Visible);
  EXPECT_EQ(game->state.FirstSeat, 2);
  EXPECT_EQ(game->state.CurrentSeat, 3);  // no computer player is attached: the turn stays there
  EXPECT_FALSE(game->state.Seats[1].Shown);
  EXPECT_TRUE(view.messages.empty());     // no draw announcement
  EXPECT_EQ(game->state.TilesDrawn, 14);
  EXPECT_EQ(game->CheckTileConservation(), "");
}

TEST_F(NewGameTest, AnnouncesTheDrawAndHandsTheTurnOn) {
  Seats(2);
  random.script = {0, 0};  // not used by the bag keys... see below
  random.script.clear();
  ASSERT_TRUE(game->NewGame());
  ASSERT_EQ(view.messages.size(), 1u);
  // The seat that won the first-move draw is read back rather than forced, and the single message
  // puts its name before the gagnetirage text.
  int seat = game->state.CurrentSeat;
  EXPECT_EQ(view.messages[0], game->SeatName(seat) + game->Text("gagnetirage"));
}

TEST_F(NewGameTest, TooFewTilesLeaveEmptySlots) {
  auto cfg = root / "configs" / "english.cfg";
  std::ifstream in(cfg, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  // Gives A, B and C one tile each and every other letter none, e.g. E=12,1 becomes E=0,1; with
  // one blank the bag holds four tiles.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::size_t p = text.find(std::string(1, letter) + "=");
    std::size_t comma = text.find(',', p);
    // p + 2 skips the letter and the equals sign, so only the count before the comma changes.
    text.replace(p + 2, comma - p - 2, letter < 'D' ? "1" : "0");
  }
  text.replace(text.find("BLANC=2"), 7, "BLANC=1");
  std::ofstream(cfg, std::ios::binary) << text;
  Seats(1);
  ASSERT_TRUE(game->NewGame());
  int empty = 0;
  for (int i = 1; i <= 7; ++i) empty += game->tiles[i].EmptySlot;
  // One seat asks for seven tiles from a bag of four, leaving three slots empty and the bag at
  // zero.
  EXPECT_EQ(empty, 3);
  EXPECT_EQ(game->BagLeft(), 0);
  EXPECT_EQ(game->CheckTileConservation(), "");
}

TEST_F(NewGameTest, RandomWallsAvoidTheStartSquareAndAreClearedByTheNextGame) {
  game->options.RandomWalls = true;
  // Every wall aimed at the start square (8, 8): none may land.
  for (int i = 0; i < 26; ++i) random.script.push_back(7);
  ASSERT_TRUE(game->NewGame());
  EXPECT_NE(game->board.At(8, 8).Kind, Wall);
  game->options.RandomWalls = false;
  // Two zeros put the wall at (1, 1), as the checks after the next game show.
  random.script = {0, 0};
  game->options.RandomWalls = true;
  ASSERT_TRUE(game->NewGame());  // walls at (1, 1)
  EXPECT_EQ(game->board.At(1, 1).Kind, Wall);
  EXPECT_EQ(game->board.At(1, 1).Fixed, 1);
  game->options.RandomWalls = false;
  ASSERT_TRUE(game->NewGame());
  // A game without walls gives (1, 1) back its kind from the layout, here Red, and clears the
  // wall's marks.
  EXPECT_EQ(game->board.At(1, 1).Kind, Red);
  EXPECT_EQ(game->board.At(1, 1).Fixed, 0);
  EXPECT_EQ(game->board.At(1, 1).Shown, ' ');  // the wall's mark would travel in saved games
}

// A local duplicate game is played from the person's seat whatever the
// first-move draw of a standard game would have given.
class DuplicateFirstSeat : public GameFixture, public testing::WithParamInterface<int> {};

TEST_P(DuplicateFirstSeat, TheCurrentSeatIsThePersons) {
  Seats(2);
  game->options.DuplicateMode = true;
  ASSERT_TRUE(game->LoadRuleSet());
  int tiles = 0;
  // The key count is the rules' tiles with the blank taken as two, since several seats play with
  // two blanks whatever the file holds.
  for (int code = 0; code < 27; ++code) tiles += code == kBlankCode ? 2 : game->rules.LetterCount[code];
  random.script.assign(static_cast<std::size_t>(tiles), 0);  // the bag's keys
  random.script.push_back(GetParam());                       // a draw for the first move, if one were made
  ASSERT_TRUE(game->NewGame());
  EXPECT_EQ(game->state.CurrentSeat, 1);
  // Nobody wins a draw: the first round is announced instead.
  EXPECT_EQ(view.messages, std::vector<std::string>{game->Text("duplicatestart")});
}

INSTANTIATE_TEST_SUITE_P(Draws, DuplicateFirstSeat, testing::Values(0, 1));

// What a new game must not touch when it fails.
struct Shown {
  bool running, over;
  Board board;
  std::vector<std::uint8_t> bag;
  // One entry per rack slot 1 to 7: its code, visible flag and empty-slot flag.
  std::vector<std::tuple<std::uint8_t, bool, bool>> rack;
  int drawn;
  std::vector<std::string> moveList;
  std::uint8_t seat;
  std::int32_t score;
  RuleSet rules;
  // The defaulted comparison checks every field above, so any change to bag order, rack, board or
  // rules shows.
  bool operator==(const Shown&) const = default;
};

// Copies the bag's tile codes in order and only seat 1's score, so those are what a failed game is
// checked against.
Shown Look(const Game& g) {
  Shown s{g.state.GameRunning, g.state.GameOver, g.board, {}, {}, g.state.TilesDrawn, g.state.MoveList,
          g.state.CurrentSeat, g.state.Seats[1].Score, g.rules};
  for (const BagEntry& e : g.bag) s.bag.push_back(e.Code);
  for (int i = 1; i <= 7; ++i) s.rack.emplace_back(g.tiles[i].Code, g.tiles[i].Visible, g.tiles[i].EmptySlot);
  return s;
}

void WriteBadConfig(const std::filesystem::path& root) {
  std::ifstream in(root / "configs" / "english.cfg", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  text.replace(text.find("K=1,5"), 5, "K=1,x");
  std::ofstream(root / "configs" / "bad.cfg", std::ios::binary) << text;
}

TEST_F(NewGameTest, AFailedNewGameLeavesTheGameOnScreenAndSaysWhy) {
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  game->state.MoveList.push_back("a move");
  game->state.Seats[1].Score = 12;
  const Shown before = Look(*game);
  WriteBadConfig(root);
  game->settings.Config = (root / "configs" / "bad.cfg").string();
  view.messages.clear();
  EXPECT_FALSE(game->NewGame());
  EXPECT_TRUE(Look(*game) == before);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("line 26"), std::string::npos) << view.messages[0];
}

TEST_F(NewGameTest, WithoutAnyRuleSetPlayStaysInsideTheBoard) {
  WriteBadConfig(root);
  game->settings.Config = (root / "configs" / "bad.cfg").string();
  EXPECT_FALSE(game->NewGame());
  EXPECT_FALSE(game->state.GameRunning);
  EXPECT_FALSE(game->StartSquareOccupied());  // no start square is known
  // Even a game marked running (as a loaded one is) refuses the move.
  game->state.GameRunning = true;
  game->tiles[1] = RackTile{0, ' ', 1, true, false, false, 1, kRackHomeLeft[1]};
  // A tile laid on (8, 8) is still refused with the start-square text and no move is counted.
  game->LayTile(1, 8, 8);
  game->btnvaliderClick();
  EXPECT_EQ(view.LastMessage(), game->Text("CaseCentrale"));
  EXPECT_EQ(game->state.MovesPlayed, 0);
}

TEST_F(NewGameTest, MissingConfigFallsBackToTheLanguageDefault) {
  game->settings.Config = (root / "configs" / "nothere.cfg").string();
  ASSERT_TRUE(game->LoadRuleSet());
  EXPECT_EQ(std::filesystem::path(game->settings.Config).filename(), "english.cfg");
}

TEST_F(NewGameTest, AMalformedConfigIsShownAndChangesNothing) {
  ASSERT_TRUE(game->LoadRuleSet());
  RuleSet before = game->rules;
  Board boardBefore = game->board;
  auto bad = root / "configs" / "bad.cfg";
  std::ifstream in(root / "configs" / "english.cfg", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  text[0] = '2';                                  // a valid change on line 1 ...
  text.replace(text.find("K=1,5"), 5, "K=1,x");   // ... then a bad value
  std::ofstream(bad, std::ios::binary) << text;
  game->settings.Config = bad.string();
  EXPECT_FALSE(game->LoadRuleSet());
  EXPECT_NE(view.LastMessage().find("line 26"), std::string::npos) << view.LastMessage();
  EXPECT_EQ(game->rules, before);
  EXPECT_EQ(game->board, boardBefore);
}

TEST_F(NewGameTest, MatchesDefaultRuleSet) {
  ASSERT_TRUE(game->LoadRuleSet());
  EXPECT_TRUE(game->MatchesDefaultRuleSet(false));
  // 50 is the file's bonus at index 6; changing it breaks the match and restoring it mends it.
  game->rules.LengthBonus[6] = 49;
  EXPECT_FALSE(game->MatchesDefaultRuleSet(false));
  game->rules.LengthBonus[6] = 50;
  game->board.At(3, 3).Kind = Plain;
  EXPECT_FALSE(game->MatchesDefaultRuleSet(false));
  // With true the square kinds are left out, so the changed square at (3, 3) no longer counts.
  EXPECT_TRUE(game->MatchesDefaultRuleSet(true));
}

// The check file is written into the user's folder: the installation
// folder may be read only.
TEST_F(NewGameTest, TheRuleSetCheckFileGoesToTheUsersFolder) {
  ASSERT_TRUE(game->LoadRuleSet());
  const auto user = root / "user";
  std::filesystem::create_directories(user);
  game->settings.UserFolder = user;
  EXPECT_TRUE(game->MatchesDefaultRuleSet(false));
  EXPECT_TRUE(std::filesystem::exists(user / "temp.tmp"));
  EXPECT_FALSE(std::filesystem::exists(root / "temp.tmp"));
}

// Counts, values, bonuses and multipliers edited in the preferences are
// laid over the rule-set file by every following game.
TEST_F(NewGameTest, EditedRulesTakeEffectAtTheNextGame) {
  ASSERT_TRUE(game->NewGame());
  RuleSet edited = game->rules;
  edited.LetterCount[kBlankCode] = 0;
  edited.FileLetterValue[0] = 7;
  edited.FileLengthBonus[6] = 80;
  edited.PremiumMultiplier[3] = 4;
  // EditedRules holds the preference edits; the edited file values reach LetterValue and
  // LengthBonus of the rules in play.
  game->EditedRules = edited;
  // Two rounds show the overlay is laid again by each game, not only by the first after the edit.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(game->NewGame());
    EXPECT_EQ(game->rules.LetterCount[kBlankCode], 0);
    EXPECT_EQ(game->rules.LetterValue[0], 7);
    EXPECT_EQ(game->rules.LengthBonus[6], 80);
    EXPECT_EQ(game->rules.PremiumMultiplier[3], 4);
    EXPECT_EQ(game->CheckTileConservation(), "");
  }
}

}  // namespace
}  // namespace mobrix
