/*
 * Paints the start-up title picture: a felt table under a lamp, a row of six tilted wooden letter
 * tiles, the title and version in shadowed serif text, a two-language tagline and a thin border.
 * SplashPicture builds the lit table first, then opens a second painter with smoothing hints and
 * calls Title, which places each tile through Tile. Tile saves and restores the painter, so each
 * tile's shift and rotation stay its own. Tile seeds come from one counter starting at a fixed
 * number, so the grain of each tile is fixed too.
 */
#include "splash.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "materials.h"
#include "noise.h"
#include "paint.h"

namespace mobrix::assets {

namespace {

// Side of a splash tile in pixels; Title also uses it to centre the row of six.
constexpr int kTile = 46;
const WoodTone kSplashTile{QColor(244, 228, 192), QColor(220, 186, 136), 3, 0.5, 0.06};

QImage Table() {
  QImage image = Felt(kSplashWidth, kSplashHeight, QColor(26, 74, 52), 5);
  QPainter p(&image);
  // A lamp above the middle of the table.
  QRadialGradient lamp(QPointF(kSplashWidth / 2.0, kSplashHeight * 0.42), kSplashWidth * 0.62);
  // The light is faint and warm at the centre, clear by 0.55 of the radius (about 262 pixels) and
  // darkest at the rim, so the corners fall into shadow.
  lamp.setColorAt(0, QColor(255, 240, 200, 46));
  lamp.setColorAt(0.55, QColor(0, 0, 0, 0));
  lamp.setColorAt(1, QColor(0, 0, 0, 150));
  p.fillRect(image.rect(), lamp);
  return image;
}

void Tile(QPainter& p, QPointF centre, double angle, QChar letter, int value, std::uint64_t seed) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  QRectF r(-kTile / 2.0, -kTile / 2.0, kTile, kTile);
  QPainterPath shape;
  shape.addRoundedRect(r, 5, 5);
  // Shadow first, offset down and right toward the table.
  for (int k = 4; k >= 1; --k) {
    // Four translucent layers, the farthest (k = 4, offset 4.4, 5.8) first; where they overlap
    // near the tile the shadow builds up darker.
    p.fillPath(shape.translated(2 + k * 0.6, 3 + k * 0.7), QColor(0, 0, 0, 30));
  }
  QImage face = Wood(kTile, kTile, kSplashTile, seed);
  Bevel(face, face.rect(), 3, 0.35);
  // The wood image is square; clipping to the rounded path gives it the tile's corners.
  p.setClipPath(shape);
  p.drawImage(r.topLeft(), face);
  p.setClipping(false);
  p.setPen(QPen(QColor(120, 90, 50), 1));
  p.drawPath(shape);
  p.setPen(QColor(38, 26, 16));
  p.setFont(SerifFont(29));
  // The box is raised 3 pixels and cut 7 on the right so the letter sits clear of the value in the
  // corner.
  p.drawText(r.adjusted(0, -3, -7, 0), Qt::AlignCenter, letter);
  p.setFont(SansFont(9));
  p.drawText(r.adjusted(0, 0, -4, -3), Qt::AlignRight | Qt::AlignBottom, QString::number(value));
  p.restore();
}

void Title(QPainter& p, const QString& title, const QString& version) {
  struct Letter {
    QChar c;
    int value;
    double angle;
  };
  const Letter word[] = {{'M', 2, -2.0}, {'O', 1, 1.2}, {'B', 3, -0.8}, {'R', 1, 1.6}, {'I', 1, -1.4}, {'X', 10, 0.9}};
  const double gap = 6;
  // Six tiles and five gaps: 6 * 46 + 5 * 6 = 306 pixels, so the first centre is (422 - 306) / 2 +
  // 23 = 81.
  const double width = 6 * kTile + 5 * gap;
  double x = (kSplashWidth - width) / 2 + kTile / 2.0;
  std::uint64_t seed = 300;
  for (const Letter& l : word) {
    // Pre-increment gives the six tiles seeds 301 to 306, a different grain on each.
    Tile(p, QPointF(x, 84), l.angle, l.c, l.value, ++seed);
    x += kTile + gap;
  }
  QRect line(0, 128, kSplashWidth, 40);
  p.setFont(SerifFont(24, QFont::Normal));
  p.setPen(QColor(0, 0, 0, 160));
  // The same text drawn 1 right and 2 down in translucent black, before the real text, serves as
  // its shadow.
  p.drawText(line.translated(1, 2), Qt::AlignCenter, title + " " + version);
  p.setPen(QColor(250, 228, 170));
  p.drawText(line, Qt::AlignCenter, title + " " + version);
  p.setFont(SansFont(11, QFont::Normal));
  p.setPen(QColor(220, 232, 214, 190));
  p.drawText(QRect(0, 170, kSplashWidth, 20), Qt::AlignCenter,
             QString::fromUtf8("Le jeu de lettres  \u00b7  The word game"));
}

}  // namespace

QImage SplashPicture(const QString& title, const QString& version) {
  QImage image = Table();
  {
    // The painter lives in this block so it has finished with the image before the image is
    // returned.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    Title(p, title, version);
    // A thin gilt border: the window has none of its own.
    p.setPen(QPen(QColor(196, 160, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kSplashWidth - 2, kSplashHeight - 2));
  }
  return image;
}

}  // namespace mobrix::assets
