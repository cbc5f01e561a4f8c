// Small colour and pixel helpers shared by the picture generators.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace mobrix::assets {

double Clamp01(double v);
// a when t = 0, b when t = 1.
QColor Mix(const QColor& a, const QColor& b, double t);
// amount > 0 moves toward white, < 0 toward black (-1 .. 1).
QColor Shade(const QColor& c, double amount);

// A new opaque picture filled with one colour.
QImage Blank(int width, int height, const QColor& fill);
// Raised (depth > 0) or sunken (depth < 0) edges of `width` pixels around r:
// top and left lightened, bottom and right darkened, or the other way round.
void Bevel(QImage& image, const QRect& r, int width, double depth);
// Darkens the pixels inside r toward its border, strength 0..1.
void Vignette(QImage& image, const QRect& r, double strength);

// A font found by family name with fallbacks, sized in pixels so that the
// pictures do not depend on the screen resolution.
QFont PixelFont(const QStringList& families, int pixelSize, int weight);
QFont SansFont(int pixelSize, int weight = QFont::Bold);
QFont SerifFont(int pixelSize, int weight = QFont::Bold);

// Text centred in r with a one-pixel shadow offset by (dx, dy).
void EngravedText(QImage& image, const QRect& r, const QString& text, const QFont& font,
                  const QColor& ink, const QColor& shadow, int dx = 1, int dy = 1);

}  // namespace mobrix::assets
