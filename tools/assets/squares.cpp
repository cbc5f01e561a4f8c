/*
 * Draws the 23-pixel premium-square pictures and the start star. PremiumPicture takes colours from
 * LookOf and sends striped and wall squares to their own pixel-by-pixel painters. The other four
 * get enamel shading and a label taken from the square set at the Premium's index. StarPicture
 * paints a smooth medallion on a transparent image, then flattens it into an opaque image whose
 * background is kStarTransparent.
 */
#include "squares.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "noise.h"
#include "paint.h"

namespace mobrix::assets {

namespace {

constexpr int kSize = 23;

struct Look {
  QColor fill;
  QColor ink;  // the label written on it
};

Look LookOf(Premium premium) {
  switch (premium) {
    case Premium::LightBlue: return {QColor(132, 200, 232), QColor(18, 70, 100)};
    case Premium::Pink: return {QColor(240, 160, 178), QColor(110, 24, 48)};
    case Premium::DarkBlue: return {QColor(40, 108, 186), QColor(250, 250, 255)};
    case Premium::Red: return {QColor(208, 52, 52), QColor(255, 246, 236)};
    case Premium::Striped: return {QColor(196, 182, 150), QColor(90, 74, 50)};
    case Premium::Wall: return {QColor(98, 60, 104), QColor(255, 255, 255)};
  }
  // Reached only if premium holds a value outside the six named kinds.
  return {Qt::gray, Qt::black};
}

// A gentle top-to-bottom shading and a raised edge, like an enamelled inlay.
QImage Enamel(const QColor& fill) {
  // The flat fill is shaded from 0.12 lighter at the top to 0.08 darker at the bottom, then
  // bevelled.
  QImage image = Blank(kSize, kSize, fill);
  {
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, kSize);
    g.setColorAt(0, Shade(fill, 0.12));
    g.setColorAt(1, Shade(fill, -0.08));
    p.fillRect(image.rect(), g);
  }
  Bevel(image, image.rect(), 2, 0.28);
  return image;
}

QImage StripedSquare(const QColor& fill) {
  QImage image = Blank(kSize, kSize, fill);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Diagonal stripes, softened over one pixel so they do not shimmer.
      double s = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (x + y) / 6.0);
      image.setPixelColor(x, y, Shade(fill, -0.22 * s * s));
    }
  }
  Bevel(image, image.rect(), 2, 0.25);
  return image;
}

// Three courses of bricks with mortar between them: a square nobody can use.
QImage WallSquare(const QColor& fill) {
  // The background shows through as mortar, 0.45 darker than the bricks.
  QImage image = Blank(kSize, kSize, Shade(fill, -0.45));
  Random random(77);
  Fractal grit(6, 6, 2, 78);
  const int course = 7;
  // Courses start 8 pixels apart (7 of brick, 1 of mortar): tops 0, 8 and 16; a fourth at 24 would
  // start past the 23-pixel edge.
  for (int row = 0; row * (course + 1) < kSize; ++row) {
    int top = row * (course + 1);
    // Odd courses start at -6 so the joints are staggered. Each brick is 11 wide plus 1 of mortar,
    // and intersected() trims bricks that cross the edge: -6..4 becomes 0..4.
    int offset = (row % 2) ? -6 : 0;
    for (int left = offset; left < kSize; left += 12) {
      QRect brick = QRect(left, top, 11, course).intersected(image.rect());
      QColor tone = Shade(fill, random.Uniform(-0.10, 0.10));
      for (int y = brick.top(); y <= brick.bottom(); ++y) {
        for (int x = brick.left(); x <= brick.right(); ++x) {
          // Dividing by 23 spreads the grit pattern once across the whole square.
          image.setPixelColor(x, y, Shade(tone, 0.08 * grit.At(x / 23.0, y / 23.0)));
        }
      }
      Bevel(image, brick, 1, 0.22);
    }
  }
  Bevel(image, image.rect(), 1, 0.15);
  return image;
}

void Label(QImage& image, const QString& text, const QColor& ink, const QColor& fill) {
  if (text.isEmpty()) return;
  // The shadow goes the other way from the ink: light ink gets a darker shadow, dark ink a lighter
  // one.
  QColor shadow = ink.lightness() > 128 ? Shade(fill, -0.45) : Shade(fill, 0.45);
  EngravedText(image, image.rect().adjusted(0, 0, -1, -1), text, SansFont(9), ink, shadow);
}

}  // namespace

const std::vector<SquareSet>& SquareSets() {
  // Built once on first call. Classic's labels are four empty strings, so Label draws nothing on
  // its squares.
  static const std::vector<SquareSet> sets{
      {"Classic", "Classic: plain colours", {}},
      {"Francais", "Francais: LD, MD, LT, MT", {"LD", "MD", "LT", "MT"}},
      {"English", "English: DL, DW, TL, TW", {"DL", "DW", "TL", "TW"}},
  };
  return sets;
}

QImage PremiumPicture(Premium premium, const SquareSet& set) {
  Look look = LookOf(premium);
  switch (premium) {
    case Premium::Striped: return StripedSquare(look.fill);
    case Premium::Wall: return WallSquare(look.fill);
    default: break;
  }
  QImage image = Enamel(look.fill);
  // Only LightBlue to Red reach this line, since Striped and Wall returned above, so the index is
  // 0 to 3, within the four labels.
  Label(image, set.labels[static_cast<std::size_t>(premium)], look.ink, look.fill);
  return image;
}

namespace {

QPainterPath StarPath(QPointF centre, double outer, double inner) {
  QPainterPath path;
  // Ten points 36 degrees apart, alternating the outer and inner radius, starting straight up at
  // -π/2: a five-pointed star.
  for (int i = 0; i < 10; ++i) {
    double r = (i % 2) ? inner : outer;
    double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) path.moveTo(p); else path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

}  // namespace

QImage StarPicture() {
  // ARGB keeps the partial alpha of smoothed edges, which the threshold below reads.
  QImage soft(kSize, kSize, QImage::Format_ARGB32);
  soft.fill(Qt::transparent);
  const QColor rim(214, 164, 58);
  {
    QPainter p(&soft);
    p.setRenderHint(QPainter::Antialiasing);
    // A medallion rather than a bare star: it hides whatever is written on
    // the square below, whichever square set is in use.
    QRadialGradient disc(QPointF(9.5, 8.5), 13.0);
    disc.setColorAt(0, QColor(58, 76, 140));
    disc.setColorAt(1, QColor(18, 26, 60));
    p.setPen(QPen(rim, 1.3));
    p.setBrush(disc);
    p.drawEllipse(QPointF(11.5, 11.5), 10.0, 10.0);
    QRadialGradient gold(QPointF(10.5, 9.5), 8.0);
    gold.setColorAt(0, QColor(255, 250, 210));
    gold.setColorAt(0.5, QColor(255, 214, 80));
    gold.setColorAt(1, QColor(222, 150, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(StarPath(QPointF(11.5, 12.0), 8.6, 3.6));
  }
  // Hard edge: a pixel is either the medallion, blended over its rim
  // colour, or the transparent blue.
  QImage star(kSize, kSize, QImage::Format_RGB32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      QColor c = soft.pixelColor(x, y);
      double a = c.alphaF();
      // Pixels below 0.45 alpha become the key colour; the rest are mixed with the rim colour,
      // weighted by their alpha.
      star.setPixel(x, y, a < 0.45 ? kStarTransparent : Mix(rim, QColor(c.red(), c.green(), c.blue()), a).rgb());
    }
  }
  return star;
}

}  // namespace mobrix::assets
