/*
 * Implements the seeded generator, the wrapping value-noise lattice and the octave sum. Each
 * TileableNoise fills its lattice from its own seeded Random. Each Fractal builds one
 * TileableNoise per octave, with doubled periods and derived seeds, and scales unit coordinates
 * into every lattice.
 */
#include "noise.h"

#include <cmath>

namespace mobrix::assets {

std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits of Next are scaled by 2^-53, which gives a value in [0, 1).
double Random::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

double Random::Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

TileableNoise::TileableNoise(int periodX, int periodY, std::uint64_t seed)
    : periodX_(periodX), periodY_(periodY), values_(static_cast<std::size_t>(periodX) * periodY) {
  Random random(seed);
  for (double& v : values_) v = random.Signed();
}

double TileableNoise::Lattice(int x, int y) const {
  // The double modulo also maps negative coordinates into range: with period 4, x = -1 gives ((-1
  // % 4) + 4) % 4 = 3.
  int px = ((x % periodX_) + periodX_) % periodX_;
  int py = ((y % periodY_) + periodY_) % periodY_;
  return values_[static_cast<std::size_t>(py) * periodX_ + px];
}

namespace {
// Quintic fade: smooth enough that no lattice lines show in gradients.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

double TileableNoise::At(double x, double y) const {
  double fx = std::floor(x);
  double fy = std::floor(y);
  int ix = static_cast<int>(fx);
  int iy = static_cast<int>(fy);
  double tx = Fade(x - fx);
  double ty = Fade(y - fy);
  double top = Lerp(Lattice(ix, iy), Lattice(ix + 1, iy), tx);
  double bottom = Lerp(Lattice(ix, iy + 1), Lattice(ix + 1, iy + 1), tx);
  return Lerp(top, bottom, ty);
}

Fractal::Fractal(int periodX, int periodY, int octaves, std::uint64_t seed, double gain)
    : periodX_(periodX), periodY_(periodY), gain_(gain) {
  for (int i = 0; i < octaves; ++i) {
    // Shifting left by i doubles the periods with each octave, and the seed formula gives each
    // octave a lattice of its own.
    octaves_.emplace_back(periodX << i, periodY << i, seed * 31 + static_cast<std::uint64_t>(i) * 7919 + 1);
  }
}

double Fractal::At(double u, double v) const {
  double sum = 0;
  double amplitude = 1;
  double norm = 0;
  for (std::size_t i = 0; i < octaves_.size(); ++i) {
    double scale = static_cast<double>(1 << i);
    sum += amplitude * octaves_[i].At(u * periodX_ * scale, v * periodY_ * scale);
    norm += amplitude;
    amplitude *= gain_;
  }
  // Dividing by the summed amplitudes gives a weighted average of values in [-1, 1], so the result
  // stays in that range whatever the gain.
  return sum / norm;
}

}  // namespace mobrix::assets
