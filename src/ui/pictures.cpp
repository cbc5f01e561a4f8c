/*
 * Loads the board, star, premium squares, rack, splash and tile textures from the installation
 * folder. Each missing or unreadable picture, apart from the splash and the textures, is replaced
 * with one drawn in code. Pictures::Load tries a chosen board file first, then the installed one,
 * then PlainBoard; the other Plain functions stand in for their own pictures in the same way.
 * LoadBackground reads a window background separately and reports a failed load through Failed.
 */
#include "mobrix/ui/pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace mobrix::ui {

namespace {

QString Native(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

QImage Read(const std::filesystem::path& p) {
  QImage image;
  // Returns a null image on failure; a loaded image is converted to premultiplied ARGB, the same
  // format as the drawn ones.
  if (!image.load(Native(p))) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Pure blue is the star's transparent colour.
QImage WithoutBlue(const QImage& image) {
  // Converting to non-premultiplied ARGB first lets the raw RGB be compared. Alpha is ignored in
  // the test, and each matching pixel becomes 0, which is fully transparent.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0x0000FF) line[x] = 0;
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::filesystem::path CasesFolder(const std::filesystem::path& root, const std::string& casesGfx) {
  std::filesystem::path p(casesGfx);
  // An absolute folder is used as it stands; an empty relative one falls back to Classic.
  if (p.is_absolute()) return p;
  return root / "Board Images" / "Cases" / (casesGfx.empty() ? std::string("Classic") : casesGfx);
}

}  // namespace

const char* PremiumFile(int kind) {
  switch (kind) {
    case 1: return "casebp.bmp";
    case 2: return "casero.bmp";
    case 3: return "casebf.bmp";
    case 4: return "caserg.bmp";
    case 8: return "casera.bmp";
    case 9: return "casewl.bmp";
    // Any other kind has no file name; Load asks only for the six listed kinds.
    default: return "";
  }
}

QImage ReadBoardPicture(const QString& file) {
  QImage image;
  if (file.isEmpty() || !image.load(file)) return {};
  // A picture of the wrong size is rejected, so Load falls back to the next source.
  if (image.width() != kBoardPixels || image.height() != kBoardPixels) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Pictures::Load(const std::filesystem::path& root, const std::string& casesGfx, const QString& boardFile) {
  Board = ReadBoardPicture(boardFile);
  if (Board.isNull()) Board = ReadBoardPicture(Native(root / "Board Images" / "Board.bmp"));
  if (Board.isNull()) Board = PlainBoard();
  QImage star = Read(root / "Board Images" / "Star.bmp");
  Star = star.isNull() ? PlainStar() : WithoutBlue(star);
  std::filesystem::path cases = CasesFolder(root, casesGfx);
  for (int kind : {1, 2, 3, 4, 8, 9}) {
    QImage image = Read(cases / PremiumFile(kind));
    // Premium is indexed by kind, so the entries for kinds 0 and 5 to 7 are never written here.
    Premium[static_cast<std::size_t>(kind)] = image.isNull() ? PlainPremium(kind) : image;
  }
  Rack = Read(root / "images" / "rack.bmp");
  if (Rack.isNull()) Rack = PlainRack();
  // The splash has no fallback and stays null when the file is missing.
  Splash = Read(root / "images" / "splash.bmp");
  const char* textures[] = {"", "woodlight.bmp", "wood.bmp", "lightblue.bmp", "circles.bmp"};
  // Entry 0 of the table is empty and never read, so Textures[0] is left untouched.
  for (int i = 1; i <= 4; ++i) Textures[static_cast<std::size_t>(i)] = Read(root / "textures" / "tiles" / textures[i]);
}

Background LoadBackground(const QString& file) {
  Background b;
  if (file.isEmpty()) return b;
  QString upper = file.toUpper();
  // .jpg and .jpeg, in any letter case, force the JPEG reader; any other file's format is detected
  // by QImage.
  const char* format = (upper.endsWith(".JPG") || upper.endsWith(".JPEG")) ? "JPEG" : nullptr;
  // A failed load clears the picture and sets Failed; an empty file name returns the default
  // Background without marking a failure.
  if (!b.Picture.load(file, format)) {
    b.Picture = QImage();
    b.Failed = true;
  }
  return b;
}

QImage PlainBoard() {
  QImage image(kBoardPixels, kBoardPixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(92, 58, 30));
  QPainter p(&image);
  // The playing area is 24 * 15 + 1 = 361 pixels on each side.
  p.fillRect(15, 16, 24 * 15 + 1, 24 * 15 + 1, QColor(117, 128, 100));
  for (int x = 1; x <= 15; ++x)
    for (int y = 1; y <= 15; ++y)
      p.fillRect(SquarePictureLeft(x), SquarePictureTop(y), kSquarePixels, kSquarePixels, QColor(214, 222, 196));
  return image;
}

QImage PlainPremium(int kind) {
  QColor colour;
  switch (kind) {
    case 1: colour = QColor(150, 200, 235); break;
    case 2: colour = QColor(240, 170, 180); break;
    case 3: colour = QColor(40, 100, 190); break;
    case 4: colour = QColor(200, 40, 40); break;
    case 9: colour = QColor(70, 50, 40); break;
    default: colour = QColor(160, 160, 160); break;
  }
  QImage image(kSquarePixels, kSquarePixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  if (kind == 8) {
    QPainter p(&image);
    p.setPen(QColor(110, 110, 110));
    // Lines start at -kSquarePixels, so the diagonals, 4 pixels apart, cover the whole square.
    for (int i = -kSquarePixels; i < kSquarePixels; i += 4) p.drawLine(i, kSquarePixels, i + kSquarePixels, 0);
  }
  return image;
}

QImage PlainStar() {
  QImage image(kSquarePixels, kSquarePixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPolygonF star;
  const double c = (kSquarePixels - 1) / 2.0;
  // Ten points alternate between radius 10 and radius 4, 36 degrees apart, starting straight up
  // from the centre (kSquarePixels - 1) / 2.
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 ? 4.0 : 10.0;
    double a = -M_PI / 2 + i * M_PI / 5;
    star << QPointF(c + r * std::cos(a), c + r * std::sin(a));
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(120, 80, 0));
  p.setBrush(QColor(250, 200, 40));
  p.drawPolygon(star);
  return image;
}

QImage PlainRack() {
  QImage image(269, 39, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(120, 72, 36));
  QPainter p(&image);
  // The bottom 6 rows, 33 to 38, are darker.
  p.fillRect(0, 33, 269, 6, QColor(80, 46, 22));
  return image;
}

}  // namespace mobrix::ui
