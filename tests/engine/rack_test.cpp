/*
 * Moves rack tiles by mouse drops, arrow keys, cancel, shuffle and blank exchange, and checks that
 * tiles, board squares and the TilesLaid count stay in step. SetUp gives slots 1 to 7 the letters
 * A to G, all visible; drops use the fixture's SquareLeft and SquareTop, and a top of 470 lands on
 * the rack.
 */
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mobrix {
namespace {

class RackTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    for (int i = 1; i <= 7; ++i) {
      RackTile& t = game->tiles[i];
      t.Code = static_cast<std::uint8_t>(i - 1);  // A..G
      t.Visible = true;
      t.EmptySlot = false;
    }
  }
  // Counts squares reporting a tile laid this turn, a second count to hold TilesLaid to.
  int LaidCount() const {
    int n = 0;
    for (int x = 1; x <= 15; ++x)
      for (int y = 1; y <= 15; ++y) n += game->board.At(x, y).LaidThisTurn();
    return n;
  }
};

TEST_F(RackTest, DropSnapsToTheSquareNearestTheCorner) {
  struct Case {
    int left, top, column, row;
  } cases[] = {
      {24 * 8 - 11, SquareTop(8), 8, 8},  // 11 pixels left of (8, 8) lands on it
      {24 * 8 - 13, SquareTop(8), 7, 8},  // 13 pixels left: the square before
      {SquareLeft(1), SquareTop(1), 1, 1},
      {SquareLeft(15), SquareTop(15) - 11, 15, 15},
  };
  // SquareAtPixel is static and answers through its two reference arguments.
  for (const Case& c : cases) {
    int column, row;
    Game::SquareAtPixel(c.left, c.top, column, row);
    EXPECT_EQ(column, c.column) << c.left;
    EXPECT_EQ(row, c.row) << c.top;
  }
}

// One tile goes through a drop on the board, a move to another square, a blocked drop by another
// tile, a drop outside and a return to the rack, and both counts follow it.
TEST_F(RackTest, DropsKeepTheBoardInStep) {
  game->lettreMouseUp(1, SquareLeft(8), SquareTop(8));
  EXPECT_EQ(game->board.At(8, 8).Shown, 'a');
  EXPECT_EQ(game->board.At(8, 8).Value, 1);
  EXPECT_EQ(game->state.TilesLaid, 1);
  // Moving a laid tile to another square leaves the count and empties the old square.
  game->lettreMouseUp(1, SquareLeft(9), SquareTop(8));
  EXPECT_EQ(game->board.At(8, 8).Occupied, 0);
  EXPECT_EQ(game->board.At(9, 8).Shown, 'a');
  EXPECT_EQ(game->state.TilesLaid, 1);
  // A drop on an occupied square sends the tile back to where it was.
  game->lettreMouseUp(2, SquareLeft(9), SquareTop(8));
  EXPECT_FALSE(game->tiles[2].OnBoard());
  EXPECT_EQ(game->board.At(9, 8).Shown, 'a');
  // ... and a laid tile dropped outside both areas goes back to its square.
  game->lettreMouseUp(1, 600, 100);
  EXPECT_EQ(game->board.At(9, 8).Shown, 'a');
  EXPECT_EQ(game->state.TilesLaid, 1);
  EXPECT_EQ(LaidCount(), 1);
  // Back to the rack.
  game->lettreMouseUp(1, 100, 470);
  EXPECT_EQ(game->state.TilesLaid, 0);
  EXPECT_EQ(LaidCount(), 0);
}

TEST_F(RackTest, AWallOrAnEarlierTileRefusesTheDrop) {
  // # puts a wall on (1, 1) and M an earlier tile on (2, 2).
  SetBoard({"#", ".M"});
  game->lettreMouseUp(1, SquareLeft(1), SquareTop(1));
  game->lettreMouseUp(2, SquareLeft(2), SquareTop(2));
  EXPECT_FALSE(game->tiles[1].OnBoard());
  EXPECT_FALSE(game->tiles[2].OnBoard());
  EXPECT_EQ(game->state.TilesLaid, 0);
}

TEST_F(RackTest, DroppingOnAnotherSlotSwapsHomes) {
  // Three pixels into slot 4 is enough to land on it; slots 1 and 4 then trade homes, and each
  // tile moves to its new one.
  game->lettreMouseUp(1, kRackHomeLeft[4] + 3, 470);
  EXPECT_EQ(game->rackHome[1], kRackHomeLeft[4]);
  EXPECT_EQ(game->rackHome[4], kRackHomeLeft[1]);
  EXPECT_EQ(game->tiles[4].Left, kRackHomeLeft[1]);
  EXPECT_EQ(game->tiles[1].Left, kRackHomeLeft[4]);
}

TEST_F(RackTest, ArrowKeysPlaceOnTheNextFreeSquare) {
  SetBoard({"", "", "", "", "", "", "", ".........M"});  // M on (10, 8)
  game->lettreMouseUp(1, SquareLeft(8), SquareTop(8));
  // With a step of one column, tile 2 goes to the right of tile 1 on (8, 8), to (9, 8).
  EXPECT_TRUE(game->PlaceByArrow(2, 1, 0));
  EXPECT_EQ(game->board.At(9, 8).Shown, 'b');
  EXPECT_TRUE(game->PlaceByArrow(3, 1, 0));  // skips the M
  EXPECT_EQ(game->board.At(11, 8).Shown, 'c');
  EXPECT_EQ(game->state.TilesLaid, 3);
  // From column 15 the next square would be column 16.
  game->state.KeyColumn = 15;
  EXPECT_FALSE(game->PlaceByArrow(4, 1, 0));  // would leave the board
}

TEST_F(RackTest, CancelTakesBackEveryTile) {
  game->lettreMouseUp(1, SquareLeft(8), SquareTop(8));
  game->lettreMouseUp(2, SquareLeft(9), SquareTop(8));
  game->btnannulerClick();
  EXPECT_EQ(game->state.TilesLaid, 0);
  EXPECT_EQ(LaidCount(), 0);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(game->tiles[i].Left, game->rackHome[i]);
}

TEST_F(RackTest, ABlanksLetterFollowsItOnTheBoard) {
  game->tiles[1].Code = kBlankCode;
  game->lettreMouseUp(1, SquareLeft(8), SquareTop(8));
  EXPECT_EQ(game->board.At(8, 8).Shown, ' ');
  game->SetBlankLetter(1, 'q');
  // The blank keeps its letter in upper case while the square shows it in lower case, worth 0.
  EXPECT_EQ(game->tiles[1].BlankLetter, 'Q');
  EXPECT_EQ(game->board.At(8, 8).Shown, 'q');
  EXPECT_EQ(game->board.At(8, 8).Value, 0);
}

TEST_F(RackTest, ShuffleMovesOnlyTilesOnTheRack) {
  game->lettreMouseUp(1, SquareLeft(8), SquareTop(8));
  // Seven scripted values drive the shuffle; whatever they pick, the homes stay one of each slot
  // position.
  random.script = {5, 4, 3, 2, 1, 0, 5};
  game->shufflebtnClick();
  std::vector<int> homes(game->rackHome.begin() + 1, game->rackHome.end());
  std::sort(homes.begin(), homes.end());
  EXPECT_EQ(homes, std::vector<int>(kRackHomeLeft.begin() + 1, kRackHomeLeft.end()));
  EXPECT_TRUE(game->tiles[1].OnBoard());
  // Tile 1 stays on the board while the six rack tiles sit at their new homes.
  for (int i = 2; i <= 7; ++i) EXPECT_EQ(game->tiles[i].Left, game->rackHome[i]);
}

TEST_F(RackTest, JokerExchangeTakesTheBlankOffTheBoard) {
  // With both options on, dropping the matching letter on a laid blank swaps them.
  game->options.OnlineGame = true;
  game->options.JokerExchangeRule = true;
  SetBoard({"", "", "", "", "", "", "", ".......c"});  // a blank showing C on (8, 8)
  game->lettreMouseUp(3, SquareLeft(8), SquareTop(8));  // tile 3 is C
  // (8, 8) now carries C's real value, and tile 3 comes back as the blank instead of being laid.
  EXPECT_EQ(game->board.At(8, 8).Value, game->rules.LetterValue[2]);
  EXPECT_TRUE(game->tiles[3].IsBlank());
  EXPECT_FALSE(game->tiles[3].OnBoard());
  EXPECT_EQ(game->state.TilesLaid, 0);
  // A tile of another letter is an ordinary, refused drop.
  SetBoard({"", "", "", "", "", "", "", "........d"});
  game->lettreMouseUp(1, SquareLeft(9), SquareTop(8));
  EXPECT_FALSE(game->tiles[1].OnBoard());
  EXPECT_EQ(game->board.At(9, 8).Value, 0);
}

}  // namespace
}  // namespace mobrix
