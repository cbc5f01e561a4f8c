// Procedural surfaces: wood, felt and stone. Every surface spans whole noise
// periods, so a picture of it tiles without seams when repeated.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

namespace mobrix::assets {

struct WoodTone {
  QColor light;   // early wood
  QColor dark;    // late wood, the lines of the growth rings
  int rings;      // growth rings across the picture
  double wave;    // how far the rings wander, in rings
  double fibre;   // strength of the fine streaks along the grain
};

inline const WoodTone kWalnut{QColor(146, 96, 56), QColor(84, 50, 27), 9, 0.8, 0.14};
inline const WoodTone kEbony{QColor(66, 50, 44), QColor(26, 19, 17), 11, 1.6, 0.16};

enum class Grain { Across, Down };

QImage Wood(int width, int height, const WoodTone& tone, std::uint64_t seed, Grain grain = Grain::Across);
QImage Felt(int width, int height, const QColor& base, std::uint64_t seed);
QImage Slate(int width, int height, const QColor& base, std::uint64_t seed);

// The background pictures windows can be tiled with: dark, so that white
// labels stay readable on them.
struct Background {
  const char* file;  // under "textures"
  std::function<QImage()> make;
};
const std::vector<Background>& Backgrounds();

}  // namespace mobrix::assets
