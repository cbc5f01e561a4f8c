// Laying tiles with the mouse and the keyboard in the real window.
#include <QContextMenuEvent>
#include <QTimer>

#include "board_text.h"
#include "ui_fixture.h"

namespace mobrix {
namespace {

class RackInput : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    DealInOrder("*MERSOL" "SOLAMER" "TTT");
    StartGame(1);
    ASSERT_EQ(game->state.CurrentSeat, 1);
  }
  QPoint Home(int tile) const { return QPoint(game->rackHome[static_cast<std::size_t>(tile)], kRackTop); }
  QPoint OnSquare(int x, int y) const { return QPoint(SquareLeft(x), SquareTop(y)); }
};

struct CornerCase {
  int dx, dy;   // the tile's corner from the square's corner
  int x, y;     // the square it lands on
};

TEST_F(RackInput, ATileLandsOnTheSquareNearestItsCorner) {
  const CornerCase cases[] = {
      {0, 0, 8, 8}, {-11, 0, 8, 8}, {-13, 0, 7, 8}, {11, 0, 8, 8}, {0, 11, 8, 8}, {0, 12, 8, 9}, {0, -12, 8, 8},
      {0, -13, 8, 7},
  };
  for (const CornerCase& k : cases) {
    int tile = RackTileWith('M');
    DragToSquare(tile, 8, 8, k.dx, k.dy);
    EXPECT_EQ(Tile(tile)->pos(), OnSquare(k.x, k.y)) << k.dx << "," << k.dy;
    EXPECT_EQ(game->board.At(k.x, k.y).Shown, 'm') << k.dx << "," << k.dy;
    QTest::mouseClick(c().btnannuler, Qt::LeftButton);  // take it back
    EXPECT_EQ(Tile(tile)->pos(), Home(tile));
  }
}

TEST_F(RackInput, ARefusedDropSendsTheTileBack) {
  test::PlaceTiles(game->board, game->rules, {"", "", "", "", "....S"});
  game->board.At(6, 5) = {0, Wall, '*', 0, 1};
  window->Changed(kViewBoard);
  int m = RackTileWith('M');
  // Neither the board nor the rack: back to the rack.
  DragTo(Tile(m), QPoint(300, 430));
  EXPECT_EQ(Tile(m)->pos(), Home(m));
  // A tile of an earlier move, and a wall.
  for (int x : {5, 6}) {
    DragToSquare(m, x, 5);
    EXPECT_EQ(Tile(m)->pos(), Home(m)) << "column " << x;
  }
  EXPECT_EQ(game->state.TilesLaid, 0);
  // From a square: back to that square, which holds the tile again.
  DragToSquare(m, 8, 8);
  DragToSquare(m, 5, 5);
  EXPECT_EQ(Tile(m)->pos(), OnSquare(8, 8));
  EXPECT_EQ(game->board.At(8, 8).Shown, 'm');
  EXPECT_EQ(game->board.At(5, 5).Shown, 's');
  EXPECT_EQ(game->state.TilesLaid, 1);
}

TEST_F(RackInput, MovingALaidTileKeepsTheCount) {
  int m = RackTileWith('M');
  DragToSquare(m, 8, 8);
  DragToSquare(m, 9, 8);
  EXPECT_EQ(game->state.TilesLaid, 1);
  EXPECT_FALSE(game->board.At(8, 8).Occupied);
  EXPECT_EQ(Tile(m)->pos(), OnSquare(9, 8));
}

TEST_F(RackInput, DroppingOnAnotherSlotSwapsThePlaces) {
  int a = 1, b = 3;
  QPoint homeA = Home(a), homeB = Home(b);
  DragTo(Tile(a), homeB + QPoint(4, 0));
  EXPECT_EQ(Tile(a)->pos(), homeB);
  EXPECT_EQ(Tile(b)->pos(), homeA);
}

TEST_F(RackInput, ShuffleKeepsTilesOnTheBoardInPlace) {
  int m = RackTileWith('M');
  DragToSquare(m, 8, 8);
  for (int round = 0; round < 3; ++round) {
    QTest::mouseClick(c().shufflebtn, Qt::LeftButton);
    EXPECT_EQ(Tile(m)->pos(), OnSquare(8, 8));
    std::set<int> lefts;
    for (int i = 1; i <= 7; ++i) {
      if (i == m) continue;
      EXPECT_EQ(Tile(i)->pos(), Home(i));
      lefts.insert(Tile(i)->x());
    }
    EXPECT_EQ(lefts.size(), 6u);
  }
  // Taken back, it goes to its new home.
  QTest::mouseClick(c().btnannuler, Qt::LeftButton);
  EXPECT_EQ(Tile(m)->pos(), Home(m));
}

TEST_F(RackInput, AHeldArrowLaysTheNextTileBesideTheLastOne) {
  DragToSquare(RackTileWith('M'), 8, 8);
  test::PlaceTiles(game->board, game->rules, {"", "", "", "", "", "", "", ".........E"});
  window->Changed(kViewBoard);
  int e = RackTileWith('E');
  QTest::keyPress(window.get(), Qt::Key_Right);
  QTest::mouseClick(Tile(e), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::keyRelease(window.get(), Qt::Key_Right);
  // (9, 8) is free, (10, 8) holds an E of an earlier move.
  EXPECT_EQ(Tile(e)->pos(), OnSquare(9, 8));
  int r = RackTileWith('R');
  QTest::keyPress(window.get(), Qt::Key_Right);
  QTest::mouseClick(Tile(r), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::keyRelease(window.get(), Qt::Key_Right);
  EXPECT_EQ(Tile(r)->pos(), OnSquare(11, 8));
  EXPECT_EQ(game->state.TilesLaid, 3);
  // Without an arrow a click lays nothing.
  int s = RackTileWith('S');
  QTest::mouseClick(Tile(s), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(Tile(s)->pos(), Home(s));
}

TEST_F(RackInput, TheBlankTakesItsLetterFromTheMenu) {
  int blank = RackTileWith('*');
  DragToSquare(blank, 8, 8);
  EXPECT_EQ(game->board.At(8, 8).Shown, ' ');
  script.onMenu = [](QMenu* menu) {
    EXPECT_EQ(menu->objectName(), "blankmenu");
    return QStringLiteral("Q");
  };
  QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
  QApplication::sendEvent(Tile(blank), &right);
  EXPECT_EQ(game->tiles[static_cast<std::size_t>(blank)].BlankLetter, 'Q');
  EXPECT_EQ(game->board.At(8, 8).Shown, 'q');
  EXPECT_EQ(Tile(blank)->LettreBlanche(), 'Q');
  // Other tiles have no letter menu.
  bool opened = false;
  script.onMenu = [&](QMenu*) {
    opened = true;
    return QString();
  };
  QApplication::sendEvent(Tile(RackTileWith('M')), &right);
  EXPECT_FALSE(opened);
}

TEST_F(RackInput, TheBlankPromptWaitsForALetterOrEscape) {
  int blank = RackTileWith('*');
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    char answer;
  };
  for (const Case& k : {Case{Qt::Key_K, Qt::NoModifier, 'k'}, Case{Qt::Key_K, Qt::ShiftModifier, 'k'},
                        Case{Qt::Key_Escape, Qt::NoModifier, 0}}) {
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(c().blankArrow->isVisible());
      QTest::keyClick(Tile(blank), Qt::Key_5);  // not a letter: still waiting
      QTest::keyClick(Tile(blank), k.key, k.modifiers);
    });
    EXPECT_EQ(window->AskBlankLetter(blank), k.answer);
    EXPECT_FALSE(c().blankArrow->isVisible());
  }
}

TEST_F(RackInput, ClicksMarkTilesForAnExchange) {
  QTest::mouseClick(c().btnpasser, Qt::LeftButton);  // yes to the question, then the hint
  ASSERT_TRUE(game->state.ExchangeMode);
  EXPECT_EQ(script.messages.back(), game->Text("changelettres"));
  QTest::mouseClick(Tile(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(game->tiles[2].Visible);
  EXPECT_TRUE(Tile(2)->Marked());
  EXPECT_TRUE(Tile(2)->isVisible());  // its outline stays, to be clicked again
  EXPECT_EQ(game->state.ExchangeCount, 1);
  QTest::mouseClick(Tile(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(game->tiles[2].Visible);
  EXPECT_FALSE(Tile(2)->Marked());
  EXPECT_EQ(game->state.ExchangeCount, 0);
  QTest::mouseClick(c().btnannuler, Qt::LeftButton);
  EXPECT_FALSE(game->state.ExchangeMode);
  // Outside the exchange a click marks nothing.
  QTest::mouseClick(Tile(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(game->tiles[2].Visible);
}

// Between the two presses of Pass a tile does not follow the pointer and
// cannot be laid; the second press then passes with the whole rack.
TEST_F(RackInput, TheRackIsLockedWhileTilesAreChosenForAnExchange) {
  QTest::mouseClick(c().btnpasser, Qt::LeftButton);
  ASSERT_TRUE(game->state.ExchangeMode);
  ui::TZuScrabble* tile = Tile(3);
  const QPoint home = tile->pos();
  const QPoint grab(6, 6);
  QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, grab);
  QPointF local = QPointF(OnSquare(8, 8) - tile->pos() + grab);
  QMouseEvent move(QEvent::MouseMove, local, tile->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(tile, &move);
  EXPECT_EQ(tile->pos(), home);
  QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, grab);
  EXPECT_EQ(game->state.TilesLaid, 0);
  EXPECT_EQ(game->board.At(8, 8).Occupied, 0);
  EXPECT_FALSE(game->tiles[3].OnBoard());
  EXPECT_EQ(tile->pos(), home);
}

}  // namespace
}  // namespace mobrix
