// The board picture: board bitmap, premium squares, star and stamped tiles.
#include <gtest/gtest.h>

#include "board_text.h"
#include "mobrix/ui/board_picture.h"

namespace mobrix {
namespace {

using namespace ui;

// All pictures are loaded from a path that does not exist, so each is painted plain. Every letter
// is worth 1 and the blank 0, and the start square is column 8, row 8.
class BoardPicture : public testing::Test {
 protected:
  void SetUp() override {
    pictures.Load("/nonexistent", "Classic", {});  // every picture painted plain
    rules.LetterValue.fill(1);
    rules.LetterValue[kBlankCode] = 0;
    rules.StartColumn = 8;
    rules.StartRow = 8;
    // Fixed stamp and blank colours let the tests compare pixels with known values.
    stamp.Color = QColor(196, 214, 232);
    looks.BlankColour = QColor(236, 236, 228);
  }
  QImage Compose() const { return ComposeBoard(board, rules, pictures, stamp, looks, false); }
  QColor Square(const QImage& image, int x, int y, int dx = 3, int dy = 3) const {
    return image.pixelColor(SquarePictureLeft(x) + dx, SquarePictureTop(y) + dy);
  }

  Pictures pictures;
  RuleSet rules = RuleSet::Initial();
  Board board;
  TileFace stamp;
  TileLooks looks;
};

TEST_F(BoardPicture, PlainPremiumAndWallSquares) {
  board.At(1, 1).Kind = Red;
  board.At(2, 2).Kind = Pink;
  board.At(3, 3) = {0, Wall, '*', 0, 1};
  QImage image = Compose();
  // A plain, a premium and a wall square each show their own picture. A square with no kind set
  // shows the board bitmap at the same point.
  EXPECT_EQ(image.size(), QSize(393, 393));
  EXPECT_EQ(Square(image, 1, 1), PlainPremium(Red).pixelColor(3, 3));
  EXPECT_EQ(Square(image, 2, 2), PlainPremium(Pink).pixelColor(3, 3));
  EXPECT_EQ(Square(image, 3, 3), PlainPremium(Wall).pixelColor(3, 3));
  EXPECT_EQ(Square(image, 4, 4), pictures.Board.pixelColor(SquarePictureLeft(4) + 3, SquarePictureTop(4) + 3));
}

TEST_F(BoardPicture, TheStarShowsUntilATileCoversTheStartSquare) {
  QColor starCentre = pictures.Star.pixelColor(11, 11);
  EXPECT_EQ(Square(Compose(), 8, 8, 11, 11), starCentre);
  // The eighth string is row 8 and its eighth character, 'A', is column 8, which covers the start
  // square and hides the star.
  test::PlaceTiles(board, rules, {"", "", "", "", "", "", "", ".......A"});
  EXPECT_EQ(Square(Compose(), 8, 8, 2, 2), stamp.Color);
}

TEST_F(BoardPicture, TilesAreStampedWithTheirLetterOrAsBlanks) {
  // Uppercase 'A' is stamped as a letter tile in the stamp colour, and lowercase 'b' as a blank in
  // BlankColour.
  test::PlaceTiles(board, rules, {"Ab"});
  QImage image = Compose();
  // The 25-pixel tile starts one pixel above and left of the square.
  EXPECT_EQ(image.pixelColor(TilePictureLeft(1) + 2, TilePictureTop(1) + 2), stamp.Color);
  EXPECT_EQ(image.pixelColor(TilePictureLeft(2) + 2, TilePictureTop(1) + 2), looks.BlankColour);
  // The tile's own corner pixel is black.
  EXPECT_EQ(image.pixelColor(TilePictureLeft(1), TilePictureTop(1)), QColor(Qt::black));
}

struct StampCase {
  BoardCell cell;
  int letter;
  char blankLetter;
};

TEST(StampFace, ReadsTheCell) {
  // From the cases: a cell with fourth field 1 gives its letter, 'e' giving 'E' - 'A' = 4, with no
  // blank letter. With 0 it is a blank that shows 'E', or shows nothing when the cell holds ' '.
  const StampCase cases[] = {
      {{1, Plain, 'e', 1, 1}, 'E' - 'A', ' '},
      {{1, Plain, 'e', 0, 1}, Blanc, 'E'},
      {{1, Plain, ' ', 0, 0}, Blanc, ' '},
  };
  for (const StampCase& k : cases) {
    TileFace face = StampFace(k.cell, TileFace{});
    EXPECT_EQ(face.Letter, k.letter);
    EXPECT_EQ(face.LettreBlanche, k.blankLetter);
  }
}

// Missing files still give usable pictures: a 393 by 393 board, 23 by 23 premium squares for the
// kinds listed, and a star.
TEST(Pictures, MissingFilesArePaintedAndBadBoardsRefused) {
  Pictures p;
  p.Load("/nonexistent", "Nowhere", QStringLiteral("/nonexistent/board.bmp"));
  EXPECT_EQ(p.Board.size(), QSize(393, 393));
  for (int kind : {1, 2, 3, 4, 8, 9}) EXPECT_EQ(p.Premium[static_cast<std::size_t>(kind)].size(), QSize(23, 23));
  EXPECT_FALSE(p.Star.isNull());
  // An empty path gives no board picture. A missing background file counts as failed, but an empty
  // path does not.
  EXPECT_TRUE(ReadBoardPicture(QString()).isNull());
  Background b = LoadBackground(QStringLiteral("/nonexistent/back.jpg"));
  EXPECT_TRUE(b.Failed);
  EXPECT_FALSE(LoadBackground(QString()).Failed);
}

TEST(Pictures, TheGeneratedPicturesAreRead) {
  std::filesystem::path share(MOBRIX_SHARE_DIR);
  // The test is skipped when the pictures have not been generated into the share folder.
  if (!std::filesystem::exists(share / "Board Images" / "Board.bmp")) GTEST_SKIP() << "pictures not generated";
  Pictures p;
  p.Load(share, "Classic", {});
  QImage file(QString::fromStdString((share / "Board Images" / "Board.bmp").string()));
  EXPECT_EQ(p.Board.pixelColor(100, 100), file.pixelColor(100, 100));
  // Pure blue around the star is see-through.
  EXPECT_EQ(p.Star.pixelColor(0, 0).alpha(), 0);
  // Four 25 by 25 textures and a rack of 269 by 39 are read from the files.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.Textures[static_cast<std::size_t>(i)].size(), QSize(25, 25));
  EXPECT_EQ(p.Rack.size(), QSize(269, 39));
}

}  // namespace
}  // namespace mobrix
