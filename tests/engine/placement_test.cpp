/*
 * Lays rack tiles with LayTile on a board set by SetBoard and validates with btnvaliderClick,
 * checking either that one more move is counted or that the expected message is shown with board,
 * move count and laid tiles unchanged. Each PlacementCase holds one position and its tiles, and
 * the parameterised test runs them all. The plain tests check the scan direction of a one-tile
 * move, the refusals that come before any placement check, and how PlayMove asks for a blank's
 * letter.
 */
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mobrix {
namespace {

// MER across row H (8), columns 7 to 9, from an earlier move.
const std::vector<std::string> kMer = {"", "", "", "", "", "", "", "......MER"};

// Each board string is one row from row 1, and each character a column from column 1, with . for
// an empty square; movesPlayed is the move count set with it.
struct PlacementCase {
  const char* name;
  std::vector<std::string> board;
  int movesPlayed;
  std::vector<test::Laid> laid;
  int maxLetters;
  bool accepted;
  std::vector<std::string> message;  // "@id" is a text id; for a refusal
};

// gtest prints a failing case by its name, not as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public test::PlayFixture, public testing::WithParamInterface<PlacementCase> {
 protected:
  void SetUp() override {
    test::PlayFixture::SetUp();
    // Every word an accepted case forms is listed, e.g. amers and merses, and the cross words ro
    // and oe.
    UseWords({"mer", "mers", "amer", "amers", "so", "os", "oe", "ro", "sol", "ser", "seres", "merses"});
  }
};

TEST_P(Placement, FollowsTheRules) {
  const PlacementCase& c = GetParam();
  // Thirty tiles of code 4 in the bag, for the draw after an accepted move.
  for (int i = 0; i < 30; ++i) game->bag.push_back({4, i});
  SetBoard(c.board, c.movesPlayed);
  game->options.MaxLettersPerMove = static_cast<std::uint8_t>(c.maxLetters);
  int slot = 1;
  for (const auto& l : c.laid) {
    RackTile& t = game->tiles[slot];
    // Rack codes count from A at 0, so S becomes 18.
    t.Code = static_cast<std::uint8_t>(l.letter - 'A');
    t.Visible = true;
    ASSERT_TRUE(game->LayTile(slot++, l.column, l.row));
  }
  Board before = game->board;
  game->btnvaliderClick();
  if (c.accepted) {
    EXPECT_EQ(game->state.MovesPlayed, c.movesPlayed + 1) << c.name << ": " << view.LastMessage();
    return;
  }
  std::string want;
  // A piece starting with @ is looked up as a text and any other piece is kept, e.g. the limit
  // case expects the Nonvalide text, a line break, the maxlettresmsg text and 5.
  for (const auto& piece : c.message) want += piece[0] == '@' ? game->Text(piece.substr(1)) : piece;
  EXPECT_EQ(view.LastMessage(), want) << c.name;
  EXPECT_EQ(game->state.MovesPlayed, c.movesPlayed) << c.name;
  EXPECT_EQ(game->board, before) << c.name << ": the laid tiles stay";
  EXPECT_EQ(game->state.TilesLaid, c.laid.size()) << c.name;
}

class PlayTest : public test::PlayFixture {};

// The refusal for a bad shape or an unknown word: the Nonvalide text and a line break.
const std::vector<std::string> kNonvalide = {"@Nonvalide", "\r\n"};

// In the accepted gap case A and S on both sides of MER make amers; with a limit of three, SES
// after MER makes merses, while the five tiles within a limit of five make a word the list lacks.
INSTANTIATE_TEST_SUITE_P(
    Rules, Placement,
    testing::Values(
        PlacementCase{"first move across the start square", {}, 0, {{'S', 7, 8}, {'O', 8, 8}}, 7, true, {}},
        PlacementCase{"first move beside the start square", {}, 0, {{'S', 3, 3}, {'O', 4, 3}}, 7, false,
                      {"@CaseCentrale"}},
        PlacementCase{"first move of one tile", {}, 0, {{'S', 8, 8}}, 7, false, {"@Firstword"}},
        PlacementCase{"extends a word at its end", kMer, 1, {{'S', 10, 8}}, 7, true, {}},
        PlacementCase{"extends a word at its front", kMer, 1, {{'A', 6, 8}}, 7, true, {}},
        PlacementCase{"gap filled by earlier tiles", kMer, 1, {{'A', 6, 8}, {'S', 10, 8}}, 7, true, {}},
        PlacementCase{"gap left empty", kMer, 1, {{'S', 10, 8}, {'S', 12, 8}}, 7, false, kNonvalide},
        PlacementCase{"gap left empty beside an earlier tile",
                      {"", "", "", "", "", "", "", "......MER....S"}, 1, {{'S', 10, 8}, {'E', 12, 8}}, 7, false,
                      kNonvalide},
        PlacementCase{"L shape", kMer, 1, {{'S', 10, 8}, {'O', 10, 9}, {'E', 11, 9}}, 7, false, kNonvalide},
        PlacementCase{"diagonal", kMer, 1, {{'S', 10, 8}, {'O', 11, 9}}, 7, false, kNonvalide},
        PlacementCase{"not connected", kMer, 1, {{'S', 3, 3}, {'O', 4, 3}}, 7, false, kNonvalide},
        PlacementCase{"one tile scanned across by its right neighbour",
                      {"", "", "", "", "", "", "", "......MER", ".........E"}, 1, {{'O', 9, 9}}, 7, true, {}},
        PlacementCase{"a missing cross word refuses the whole move",
                      {"", "", "", "", "", "", "", "......MER", "..........Z"}, 1, {{'S', 10, 8}, {'O', 10, 9}},
                      7, false, kNonvalide},
        PlacementCase{"a missing main word", kMer, 1, {{'O', 10, 8}}, 7, false, kNonvalide},
        PlacementCase{"six tiles over a limit of five", kMer, 1,
                      {{'S', 10, 8}, {'E', 11, 8}, {'S', 12, 8}, {'E', 13, 8}, {'R', 14, 8}, {'S', 15, 8}}, 5, false,
                      {"@Nonvalide", "\r\n", "@maxlettresmsg", "5"}},
        PlacementCase{"five tiles within a limit of five go on to the words", kMer, 1,
                      {{'S', 10, 8}, {'E', 11, 8}, {'S', 12, 8}, {'E', 13, 8}, {'R', 14, 8}}, 5, false, kNonvalide},
        PlacementCase{"a word of exactly the limit", kMer, 1, {{'S', 10, 8}, {'E', 11, 8}, {'S', 12, 8}}, 3, true,
                      {}},
        // A loaded position may hold tiles while its start square is free:
        // covering the start square is what connects a move then, and
        // once it is filled only touching a tile does.
        PlacementCase{"a later move covering the free start square away from the tiles", {"MER"}, 1,
                      {{'S', 7, 8}, {'O', 8, 8}}, 7, true, {}},
        PlacementCase{"a later move touching tiles while the start square is free", {"MER"}, 1, {{'S', 4, 1}}, 7,
                      false, {"@CaseCentrale"}},
        PlacementCase{"a first move away from a start square already filled", kMer, 0,
                      {{'S', 3, 3}, {'O', 4, 3}}, 7, false, kNonvalide}),
    [](const testing::TestParamInfo<PlacementCase>& info) {
      // Test names may hold only letters, digits and underscores, so every other character of the
      // case name becomes _.
      std::string n;
      for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

// M sits on (7, 8), so S laid on (7, 9) has only a neighbour above and forms ms reading down.
TEST_F(PlayTest, OneTileWithOnlyAVerticalNeighbourIsScannedDown) {
  UseWords({"mer", "ms"});
  SetBoard({"", "", "", "", "", "", "", "......MER"});
  Lay({{'S', 7, 9}});
  game->btnvaliderClick();
  EXPECT_EQ(game->state.LastWord.Word, "ms");
  EXPECT_EQ(game->state.LastWord.Down, 1);
}

// Each flag is cleared before the next is set, so every message comes from its own check, and none
// of them plays the move or takes back the laid S.
TEST_F(PlayTest, RefusalsThatChangeNothing) {
  SetBoard({"", "", "", "", "", "", "", "......MER"});
  Lay({{'S', 10, 8}});
  game->state.CurrentSeat = 2;
  game->state.PlayerCount = 2;
  game->btnvaliderClick();
  EXPECT_EQ(view.LastMessage(), game->Text("Notturn"));
  game->state.CurrentSeat = 1;
  game->state.ExchangeMode = true;
  game->btnvaliderClick();
  EXPECT_EQ(view.LastMessage(), game->Text("clickpass"));
  game->state.ExchangeMode = false;
  game->state.GameOver = true;
  game->btnvaliderClick();
  EXPECT_EQ(view.LastMessage(), game->Text("endgame"));
  game->state.GameOver = false;
  game->state.Seats[1].PlayedMark = true;
  game->btnvaliderClick();
  EXPECT_EQ(view.LastMessage(), game->Text("dejajoue"));
  EXPECT_EQ(game->state.MovesPlayed, 1);
  EXPECT_EQ(game->state.TilesLaid, 1);
}

TEST_F(PlayTest, ABlankWithoutLetterIsRefusedThenAskedByTheMovePipeline) {
  SetBoard({"", "", "", "", "", "", "", "......MER"});
  Lay({{'?', 10, 8}});
  game->btnvaliderClick();
  EXPECT_EQ(view.LastMessage(), game->Text("blankerrormsg"));
  // The refused blank stays laid but shows no letter.
  EXPECT_EQ(game->board.At(10, 8).Shown, ' ');
  // PlayMove itself asks: Escape refuses, a letter plays.
  game->PlayMove();
  // With no letter scripted in the view, the question is escaped.
  EXPECT_EQ(view.LastMessage(), game->Text("Nonvalide") + "\r\n");
  view.blankLetters = {'s'};
  game->PlayMove();
  EXPECT_EQ(game->state.MovesPlayed, 2);
  // The blank shows its letter in lower case and scores nothing.
  EXPECT_EQ(game->board.At(10, 8).Shown, 's');
  EXPECT_EQ(game->board.At(10, 8).Value, 0);
}

}  // namespace
}  // namespace mobrix
