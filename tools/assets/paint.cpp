/*
 * Provides the colour arithmetic and small drawing steps the generators apply to QImages. Mix
 * blends channels with rounding and a clamped factor; Shade, Bevel and Vignette build on it, and
 * edge effects go through a bounds-checked pixel helper. The font helpers size fonts in pixels,
 * and EngravedText draws through a QPainter on the image.
 */
#include "paint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mobrix::assets {

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

QColor Mix(const QColor& a, const QColor& b, double t) {
  t = Clamp01(t);
  // Each channel moves linearly and is rounded: mixing 100 toward 200 at t = 0.25 gives 125.
  auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

QColor Shade(const QColor& c, double amount) {
  return amount >= 0 ? Mix(c, Qt::white, amount) : Mix(c, Qt::black, -amount);
}

QImage Blank(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

namespace {
void ShadePixel(QImage& image, int x, int y, double amount) {
  // Pixels outside the image are skipped, so bevels and vignettes may be given rectangles that
  // reach past its edges.
  if (!image.rect().contains(x, y)) return;
  image.setPixelColor(x, y, Shade(image.pixelColor(x, y), amount));
}
}  // namespace

void Bevel(QImage& image, const QRect& r, int width, double depth) {
  for (int i = 0; i < width; ++i) {
    // The outer ring carries the strongest light, fading inward.
    double a = depth * (1.0 - static_cast<double>(i) / width);
    for (int x = r.left() + i; x <= r.right() - i; ++x) {
      ShadePixel(image, x, r.top() + i, a);
      ShadePixel(image, x, r.bottom() - i, -a);
    }
    // The sides start one row lower and stop one row earlier than the top and bottom runs, so each
    // corner pixel is shaded only once.
    for (int y = r.top() + i + 1; y < r.bottom() - i; ++y) {
      ShadePixel(image, r.left() + i, y, a);
      ShadePixel(image, r.right() - i, y, -a);
    }
  }
}

void Vignette(QImage& image, const QRect& r, double strength) {
  double cx = r.center().x() + 0.5;
  double cy = r.center().y() + 0.5;
  double rx = r.width() / 2.0;
  double ry = r.height() / 2.0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      double dx = (x + 0.5 - cx) / rx;
      double dy = (y + 0.5 - cy) / ry;
      // Dividing by the square root of 2 makes d reach about 1 at the corners, so they darken by
      // the full strength while the centre stays as it is.
      double d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0);
      ShadePixel(image, x, y, -strength * d * d);
    }
  }
}

QFont PixelFont(const QStringList& families, int pixelSize, int weight) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont SansFont(int pixelSize, int weight) {
  return PixelFont({"DejaVu Sans", "Nimbus Sans", "Liberation Sans", "Arial"}, pixelSize, weight);
}

QFont SerifFont(int pixelSize, int weight) {
  return PixelFont({"C059", "DejaVu Serif", "Nimbus Roman", "Liberation Serif", "Georgia"}, pixelSize,
                   weight);
}

void EngravedText(QImage& image, const QRect& r, const QString& text, const QFont& font,
                  const QColor& ink, const QColor& shadow, int dx, int dy) {
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(shadow);
  // The shadow goes first so the ink lands on top of it.
  p.drawText(r.translated(dx, dy), Qt::AlignCenter, text);
  p.setPen(ink);
  p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace mobrix::assets
