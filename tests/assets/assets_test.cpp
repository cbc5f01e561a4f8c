// The pictures and sounds generated into the run-time tree: every file the
// game window opens is there, with the size the window draws it at, and
// every sound is a clean, modest 16-bit PCM wave.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "wave_file.h"

namespace mobrix {
namespace {

// Root of the run-time tree that the generator writes into.
const std::filesystem::path kShare(MOBRIX_SHARE_DIR);

// A missing or unreadable file gives a null QImage, which the tests check before looking at its
// size or pixels.
QImage Load(const std::string& relative) { return QImage(QString::fromStdString((kShare / relative).string())); }

struct PictureCase {
  const char* file;
  int width;
  int height;
};

const PictureCase kPictures[] = {
    {"Board Images/Board.bmp", 393, 393},     {"Board Images/Ebony.bmp", 393, 393},
    {"Board Images/Star.bmp", 23, 23},        {"textures/tiles/woodlight.bmp", 25, 25},
    {"textures/tiles/wood.bmp", 25, 25},      {"textures/tiles/lightblue.bmp", 25, 25},
    {"textures/tiles/circles.bmp", 25, 25},   {"images/rack.bmp", 269, 39},
    {"images/splash.bmp", 422, 217},
};

TEST(GeneratedPictures, EachHasTheSizeTheWindowDrawsItAt) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.file);
    QImage image = Load(c.file);
    ASSERT_FALSE(image.isNull()) << "missing or unreadable";
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
  }
}

// The iterator does not recurse, so only .bmp files directly in textures count; the tile bitmaps
// in textures/tiles are left out.
TEST(GeneratedPictures, BackgroundTexturesAreReadableBitmaps) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kShare / "textures")) {
    if (entry.path().extension() != ".bmp") continue;
    SCOPED_TRACE(entry.path().string());
    QImage image(QString::fromStdString(entry.path().string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 64);
    EXPECT_GE(image.height(), 64);
    ++count;
  }
  EXPECT_GE(count, 2);
}

// The six kinds of square every set must supply, each checked for the same 23x23 size.
const char* const kSquareFiles[] = {"casebp.bmp", "casero.bmp", "casebf.bmp", "caserg.bmp", "casera.bmp", "casewl.bmp"};

// Per-channel mean using integer division; a 23x23 square averages over 529 pixels. An empty image
// would divide by zero, so callers check for null first.
QRgb Average(const QImage& image) {
  long r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QColor c = image.pixelColor(x, y);
      r += c.red();
      g += c.green();
      b += c.blue();
    }
  }
  long n = static_cast<long>(image.width()) * image.height();
  return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

// "Classic" is the default of the square-set setting and must exist.
TEST(GeneratedPictures, EverySquareSetHasSixDistinctSquaresAndItsSetFile) {
  const std::string sets[] = {"Classic", "Francais", "English"};
  for (const std::string& set : sets) {
    SCOPED_TRACE(set);
    std::string folder = "Board Images/Cases/" + set + "/";
    EXPECT_TRUE(std::filesystem::is_regular_file(kShare / (folder + set + ".set")));
    std::set<QRgb> looks;
    for (const char* file : kSquareFiles) {
      SCOPED_TRACE(file);
      QImage image = Load(folder + file);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.size(), QSize(23, 23));
      looks.insert(Average(image));
    }
    // Six distinct averages means no two kinds of square in a set share a look.
    EXPECT_EQ(looks.size(), 6u) << "two kinds of square look the same";
  }
}

// Only the four premium kinds are compared; casera and casewl may be the same in every set.
TEST(GeneratedPictures, LetteredSetsWriteOnTheFourPremiumSquares) {
  for (const char* file : {"casebp.bmp", "casero.bmp", "casebf.bmp", "caserg.bmp"}) {
    SCOPED_TRACE(file);
    QImage plain = Load(std::string("Board Images/Cases/Classic/") + file);
    EXPECT_NE(plain, Load(std::string("Board Images/Cases/Francais/") + file));
    EXPECT_NE(plain, Load(std::string("Board Images/Cases/English/") + file));
  }
}

// The star is drawn with pure blue as its transparent colour: anything
// close to blue but not exactly it would show as a fringe on the board.
TEST(GeneratedPictures, StarHasCleanTransparentBlueAroundIt) {
  // Converting to RGB32 gives each pixel an opaque alpha, so pixel() can be compared directly with
  // qRgb values.
  QImage star = Load("Board Images/Star.bmp").convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(star.isNull());
  const QRgb blue = qRgb(0, 0, 255);
  // The two opposite corners must be background, and the middle pixel must belong to the star
  // itself.
  EXPECT_EQ(star.pixel(0, 0), blue);
  EXPECT_EQ(star.pixel(22, 22), blue);
  EXPECT_NE(star.pixel(11, 12), blue);
  for (int y = 0; y < star.height(); ++y) {
    for (int x = 0; x < star.width(); ++x) {
      QColor c = star.pixelColor(x, y);
      if (c.rgb() == blue) continue;
      EXPECT_FALSE(c.blue() > 150 && c.red() < 100 && c.green() < 100) << "bluish pixel at " << x << "," << y;
    }
  }
}

// Premium pictures go at (24(x-1)+17, 24(y-1)+18); the plain board must show
// a square exactly there, with grid line pixels just outside it.
TEST(GeneratedPictures, BoardSquaresLieWherePremiumPicturesAreDrawn) {
  for (const char* file : {"Board Images/Board.bmp", "Board Images/Ebony.bmp"}) {
    SCOPED_TRACE(file);
    QImage board = Load(file);
    ASSERT_FALSE(board.isNull());
    for (int y = 1; y <= 15; ++y) {
      for (int x = 1; x <= 15; ++x) {
        // For square (1,1) the picture's top-left is (17,18); for (15,15) it is (353,354).
        // Sampling at +11 reaches the middle of a 23-pixel square, and one pixel before left or
        // top lands on the grid line.
        int left = 24 * (x - 1) + 17;
        int top = 24 * (y - 1) + 18;
        int inside = QColor(board.pixel(left + 11, top + 11)).lightness();
        int lineLeft = QColor(board.pixel(left - 1, top + 11)).lightness();
        int lineAbove = QColor(board.pixel(left + 11, top - 1)).lightness();
        // The inside must be more than 30 lightness steps brighter than the line on both sides for
        // the square to count as placed there.
        EXPECT_GT(inside - lineLeft, 30) << "square " << x << "," << y;
        EXPECT_GT(inside - lineAbove, 30) << "square " << x << "," << y;
      }
    }
  }
}

struct SoundCase {
  const char* file;
  double minSeconds;
  double maxSeconds;
};

const SoundCase kSounds[] = {
    {"next.wav", 0.3, 2.0},  {"applause.wav", 1.5, 4.0}, {"overblank.wav", 0.3, 2.0}, {"beep.wav", 0.05, 0.3},
    {"buzzer.wav", 0.3, 1.0}, {"chatbeep.wav", 0.05, 0.5}, {"tick.wav", 0.02, 0.2},
};

TEST(GeneratedSounds, AreShortCleanMonoPcmBelowFullScale) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.file);
    test::WaveFile w = test::ReadWave(kShare / "sounds" / c.file);
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bitsPerSample, 16);
    // Seconds divides the sample count by the rate, which gives the length only because the
    // channel count is checked to be one just above.
    EXPECT_TRUE(w.sampleRate == 22050 || w.sampleRate == 44100) << w.sampleRate;
    EXPECT_GE(w.Seconds(), c.minSeconds);
    EXPECT_LE(w.Seconds(), c.maxSeconds);
    ASSERT_FALSE(w.samples.empty());
    int peak = 0;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A peak of 32767 or more means a sample at full scale, including -32768, whose absolute value
    // is 32768.
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 3000) << "nearly silent";
    // Faded in and out: no click at either end.
    EXPECT_LT(std::abs(w.samples.front()), 300);
    EXPECT_LT(std::abs(w.samples.back()), 300);
  }
}

}  // namespace
}  // namespace mobrix
