/*
 * Builds surface pictures pixel by pixel from Fractal noise whose lattice periods are sized from
 * the picture, so each picture covers whole noise periods. Wood turns each row into a ring
 * position, bends it with slow noise, and blends two tones through a sharpened cosine. Felt and
 * Slate shade one base colour by summed noise layers and per-pixel random specks. Backgrounds
 * pairs the texture files with lambdas that draw each picture only when called.
 */
#include "materials.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.h"
#include "paint.h"

namespace mobrix::assets {

namespace {

// Lattice periods that keep the noise features near `cell` pixels wide.
int Period(int pixels, double cell) { return std::max(1, static_cast<int>(std::lround(pixels / cell))); }

QRgb Rgb(const QColor& c) { return c.rgb(); }

}  // namespace

QImage Wood(int width, int height, const WoodTone& tone, std::uint64_t seed, Grain grain) {
  if (grain == Grain::Down) {
    // Down grain draws an Across picture with width and height swapped, then rotates it a quarter
    // turn, so the result is width by height with the rings turned.
    return Wood(height, width, tone, seed, Grain::Across).transformed(QTransform().rotate(90));
  }
  QImage image(width, height, QImage::Format_RGB32);
  // Broad, slow wander of the rings; long streaks along the grain; blotches.
  Fractal wander(Period(width, 160), Period(height, 60), 3, seed);
  // Period(height, 1.6) makes the fibre lattice dense down the picture and sparse across it, so
  // its features stretch into streaks along x; gain 0.6 gives the higher octaves more weight than
  // the default.
  Fractal fibre(Period(width, 40), Period(height, 1.6), 2, seed + 1, 0.6);
  Fractal blotch(Period(width, 90), Period(height, 40), 3, seed + 2);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // Sampling at pixel centres keeps u and v inside [0, 1), one noise period, which is what
      // lets the picture tile.
      double u = (x + 0.5) / width;
      double v = (y + 0.5) / height;
      // v alone gives tone.rings whole rings down the picture, and the wander term shifts them by
      // up to about tone.wave rings.
      double p = v * tone.rings + tone.wave * wander.At(u, v);
      // Late wood: a dark band in every ring, a broad soft part with a
      // narrow line in it; smooth all round so the rings do not alias.
      double crest = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * (p - 0.8));
      // crest reaches 1 once per ring, where p's fraction is 0.8; the power 6 gives the broad dark
      // part and the power 40 the narrow line, so at crest 0.9 late is about 0.6*0.53 + 0.4*0.015
      // ≈ 0.33.
      double late = 0.6 * std::pow(crest, 6) + 0.4 * std::pow(crest, 40);
      // Mix clamps t to [0, 1], so strong blotch or fibre values stop at the light or dark tone.
      double t = 0.45 * late + 0.25 * (0.5 + blotch.At(u, v)) + tone.fibre * 2.5 * fibre.At(u, v);
      line[x] = Rgb(Mix(tone.light, tone.dark, t));
    }
  }
  return image;
}

QImage Felt(int width, int height, const QColor& base, std::uint64_t seed) {
  QImage image(width, height, QImage::Format_RGB32);
  Fractal cloud(Period(width, 48), Period(height, 48), 4, seed);
  Fractal nap(Period(width, 3), Period(height, 3), 2, seed + 1);
  Random speck(seed + 2);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      double u = (x + 0.5) / width;
      double v = (y + 0.5) / height;
      double a = 0.10 * cloud.At(u, v) + 0.09 * nap.At(u, v) + 0.04 * speck.Signed();
      line[x] = Rgb(Shade(base, a));
    }
  }
  return image;
}

QImage Slate(int width, int height, const QColor& base, std::uint64_t seed) {
  QImage image(width, height, QImage::Format_RGB32);
  Fractal layers(Period(width, 128), Period(height, 32), 5, seed, 0.55);
  Fractal grit(Period(width, 4), Period(height, 4), 2, seed + 1);
  Random speck(seed + 2);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      double u = (x + 0.5) / width;
      double v = (y + 0.5) / height;
      // The absolute value folds the layers at zero, so thin dark seams appear where they cross
      // zero; after subtracting 0.2, values below 0.2 darken the base and values above it lighten
      // it.
      double veins = std::abs(layers.At(u, v));
      double a = 0.16 * (veins - 0.2) + 0.05 * grit.At(u, v) + 0.025 * speck.Signed();
      line[x] = Rgb(Shade(base, a));
    }
  }
  return image;
}

namespace {
// Same rings, wave and fibre as kWalnut, with both tones darker.
const WoodTone kDarkWalnut{QColor(112, 74, 44), QColor(60, 36, 19), 9, 0.8, 0.14};
}  // namespace

const std::vector<Background>& Backgrounds() {
  // The vector is built once, on the first call; each make draws its picture again every time it
  // is called.
  static const std::vector<Background> backgrounds{
      {"Felt.bmp", [] { return Felt(160, 160, QColor(28, 70, 50), 61); }},
      {"Walnut.bmp", [] { return Wood(256, 256, kDarkWalnut, 62); }},
      {"Slate.bmp", [] { return Slate(256, 256, QColor(52, 60, 70), 63); }},
  };
  return backgrounds;
}

}  // namespace mobrix::assets
