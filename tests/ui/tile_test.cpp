// How a tile paints: fill, frames, letter and value.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "mobrix/ui/tile_paint.h"
#include "mobrix/ui/tile_widget.h"

namespace mobrix {
namespace {

using namespace ui;

// Paints one face into an image prefilled with magenta using the fixture's looks, so pixels the
// painter leaves alone stay magenta.
class TilePaint : public testing::Test {
 protected:
  QImage Paint(const TileFace& face, int size = 25) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter p(&image);
    PaintTile(p, QSize(size, size), face, looks);
    return image;
  }
  TileLooks looks;
  // The fill the default looks are expected to paint, compared against at pixel (3, 3) below.
  const QColor fill = QColor(211, 221, 137);
};

// One frame case: the face's selection and relief flags and the colours expected at three pixels.
struct FrameCase {
  bool selected, flat;
  QColor outer, inner;  // pixels (0, 0) and (1, 1)
  QColor lowerRight;    // pixel (23, 23): the relief's dark edge
};

TEST_F(TilePaint, FramesFollowSelectionAndRelief) {
  const QColor fill(211, 221, 137);
  // A selected tile has a white frame whether flat or raised. An unselected raised tile has a
  // black outer line, a white highlight and a black lower-right edge. An unselected flat tile has
  // only the black outer line, with the fill at (1, 1) and (23, 23).
  const FrameCase cases[] = {
      {true, false, Qt::white, Qt::white, Qt::white},
      {true, true, Qt::white, Qt::white, Qt::white},
      {false, false, Qt::black, Qt::white, Qt::black},
      {false, true, Qt::black, fill, fill},
  };
  for (const FrameCase& k : cases) {
    TileFace face;
    face.Letter = 'I' - 'A';
    face.Selected = k.selected;
    face.Flat = k.flat;
    QImage image = Paint(face);
    EXPECT_EQ(image.pixelColor(0, 0), k.outer) << k.selected << k.flat;
    EXPECT_EQ(image.pixelColor(1, 1), k.inner) << k.selected << k.flat;
    EXPECT_EQ(image.pixelColor(23, 23), k.lowerRight) << k.selected << k.flat;
  }
}

// Both the blank code and the no-letter code paint the blank colour. A default face, which is a
// letter tile, paints the ordinary fill.
TEST_F(TilePaint, BlanksAndNoLetterUseTheBlankColour) {
  looks.BlankColour = QColor(10, 200, 10);
  for (int letter : {int(Blanc), int(RIEN)}) {
    TileFace face;
    face.Letter = letter;
    face.Flat = true;
    EXPECT_EQ(Paint(face).pixelColor(3, 3), looks.BlankColour) << letter;
  }
  TileFace letterTile;
  letterTile.Flat = true;
  EXPECT_EQ(Paint(letterTile).pixelColor(3, 3), fill);
}

TEST_F(TilePaint, ATextureCoversTheFill) {
  QImage texture(25, 25, QImage::Format_ARGB32_Premultiplied);
  texture.fill(QColor(120, 80, 40));
  // Texture 2 is chosen for tiles. It replaces the fill on a letter tile, while a blank still gets
  // its colour.
  looks.Textures[2] = texture;
  looks.TileTexture = 2;
  TileFace face;
  face.Flat = true;
  EXPECT_EQ(Paint(face).pixelColor(3, 3), QColor(120, 80, 40));
  face.Letter = Blanc;  // the blank texture is none
  EXPECT_EQ(Paint(face).pixelColor(3, 3), looks.BlankColour);
}

// Whether anything but the fill is drawn in the lower right corner, inside
// the frame.
bool HasInk(const QImage& image, QColor fill, int fromX, int fromY) {
  // Stops two pixels short of the right and bottom edges to leave out the frame. On a 25-pixel
  // image from (16, 13), it checks columns 16 to 22 and rows 13 to 22.
  for (int y = fromY; y < image.height() - 2; ++y)
    for (int x = fromX; x < image.width() - 2; ++x)
      if (image.pixelColor(x, y) != fill) return true;
  return false;
}

// The corner region has ink while values are drawn and none once ValueFontSize is 0, so the value
// is the only thing drawn there.
TEST_F(TilePaint, TheValueIsDrawnInTheCornerUnlessValuesAreOff) {
  TileFace face;
  face.Letter = 'I' - 'A';
  face.Flat = true;
  face.FontColour = QColor(200, 0, 0);
  looks.LetterFontSize = 6;  // a small letter keeps clear of the corner
  EXPECT_TRUE(HasInk(Paint(face), fill, 16, 13));
  looks.ValueFontSize = 0;
  EXPECT_FALSE(HasInk(Paint(face), fill, 16, 13));
}

TEST_F(TilePaint, DisplayChars) {
  TileFace face;
  // Codes 0 to 25 map to A to Z, and RIEN shows as a space. A blank shows the letter held in
  // LettreBlanche.
  const std::pair<int, char> cases[] = {{0, 'A'}, {25, 'Z'}, {RIEN, ' '}};
  for (auto [letter, shown] : cases) {
    face.Letter = letter;
    EXPECT_EQ(DisplayChar(face), shown);
  }
  face.Letter = Blanc;
  face.LettreBlanche = 'E';
  EXPECT_EQ(DisplayChar(face), 'E');
}

// SetLetter reads the value only when the letter differs. A value changed in the looks shows only
// after the letter changes away and back.
TEST(TileControl, TheValueFollowsTheLetterOnlyWhenItChanges) {
  TileLooks looks;
  TZuScrabble tile(looks);
  // A new tile starts as letter 0 with value 1.
  EXPECT_EQ(tile.Value(), 1);  // "A"
  looks.SetLetterValue(0, 5);
  tile.SetLetter(0);  // the same letter: the value stays
  EXPECT_EQ(tile.Value(), 1);
  tile.SetLetter('K' - 'A');
  EXPECT_EQ(tile.Value(), 10);
  tile.SetLetter(0);
  EXPECT_EQ(tile.Value(), 5);
}

}  // namespace
}  // namespace mobrix
