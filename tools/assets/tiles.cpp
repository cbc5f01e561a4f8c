#include "tiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "materials.h"
#include "noise.h"
#include "paint.h"

namespace mobrix::assets {

namespace {

// Tile woods: fewer, calmer rings than a plank so the letter stays clear.
const WoodTone kLightTile{QColor(244, 226, 188), QColor(218, 184, 132), 2, 0.45, 0.07};
const WoodTone kDarkTile{QColor(176, 124, 78), QColor(128, 82, 46), 2, 0.55, 0.09};

// A soft darkening toward the edges so tiles laid side by side stay apart.
void SoftEdges(QImage& image) { Vignette(image, image.rect(), 0.16); }

QImage LightBlue() {
  QImage image(kTilePixels, kTilePixels, QImage::Format_RGB32);
  Fractal cloud(3, 3, 3, 41);
  for (int y = 0; y < kTilePixels; ++y) {
    for (int x = 0; x < kTilePixels; ++x) {
      double u = (x + 0.5) / kTilePixels;
      double v = (y + 0.5) / kTilePixels;
      // A diagonal sheen, as on glazed porcelain.
      double sheen = 0.10 * std::exp(-std::pow((u + v - 0.75) * 3.2, 2));
      image.setPixelColor(x, y, Shade(QColor(186, 224, 244), sheen + 0.04 * cloud.At(u, v)));
    }
  }
  return image;
}

QImage Circles() {
  QImage image(kTilePixels, kTilePixels, QImage::Format_RGB32);
  const QColor cream(246, 238, 218);
  const QColor ring(214, 196, 160);
  for (int y = 0; y < kTilePixels; ++y) {
    for (int x = 0; x < kTilePixels; ++x) {
      double dx = x + 0.5 - kTilePixels / 2.0;
      double dy = y + 0.5 - kTilePixels / 2.0;
      double r = std::sqrt(dx * dx + dy * dy);
      // Concentric rings, anti-aliased by their smooth profile.
      double s = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * r / 4.0);
      image.setPixelColor(x, y, Mix(cream, ring, 0.55 * std::pow(s, 3)));
    }
  }
  return image;
}

}  // namespace

QImage TileTexturePicture(int index) {
  QImage image;
  switch (index) {
    case 1: image = Wood(kTilePixels, kTilePixels, kLightTile, 101); break;
    case 2: image = Wood(kTilePixels, kTilePixels, kDarkTile, 102); break;
    case 3: image = LightBlue(); break;
    default: image = Circles(); break;
  }
  SoftEdges(image);
  return image;
}

namespace {

constexpr int kTileTop = 8;
constexpr int kLedgeTop = kTileTop + kTilePixels;  // where the tiles stand

void TileShadows(QImage& rack) {
  QPainter p(&rack);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 7; ++i) {
    // A soft shadow cast on the back of the rack by each tile.
    QRectF r(14 + 35 * i + 2, kTileTop + 3, kTilePixels + 2, kTilePixels - 2);
    for (int k = 3; k >= 1; --k) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 34));
      p.drawRoundedRect(r.adjusted(-k, -k, k, k), 3, 3);
    }
  }
}

}  // namespace

QImage RackPicture() {
  // The same walnut as the board's frame, a shade lighter.
  const WoodTone rackWood{QColor(164, 110, 64), QColor(98, 60, 32), 3, 0.5, 0.12};
  QImage rack = Wood(kRackWidth, kRackHeight, rackWood, 202);
  {
    QPainter p(&rack);
    // The back leans away from the light: darker toward the ledge.
    QLinearGradient back(0, 0, 0, kLedgeTop);
    back.setColorAt(0, QColor(255, 255, 255, 36));
    back.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(QRect(0, 0, kRackWidth, kLedgeTop), back);
  }
  TileShadows(rack);
  Bevel(rack, QRect(0, 0, kRackWidth, kLedgeTop), 2, 0.25);
  // The ledge in front of the tiles: lit on top, with a dark groove behind.
  QRect ledge(0, kLedgeTop, kRackWidth, kRackHeight - kLedgeTop);
  {
    QPainter p(&rack);
    p.fillRect(ledge, QColor(255, 230, 190, 40));
    p.fillRect(QRect(0, kLedgeTop - 1, kRackWidth, 1), QColor(24, 12, 4, 210));
  }
  Bevel(rack, ledge, 2, 0.35);
  return rack;
}

}  // namespace mobrix::assets
