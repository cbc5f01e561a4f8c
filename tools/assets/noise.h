// Deterministic randomness and tileable noise for the generated pictures and
// sounds. Everything is seeded by hand so that two builds give the same files.
#pragma once

#include <cstdint>
#include <vector>

namespace mobrix::assets {

// SplitMix64: tiny, fast, and the same sequence on every platform (the
// standard distributions are not).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform();                      // [0, 1)
  double Uniform(double lo, double hi);  // [lo, hi)
  double Signed() { return Uniform(-1.0, 1.0); }

 private:
  std::uint64_t state_;
};

// Value noise on a lattice that wraps every `periodX` cells across and
// `periodY` cells down, so a picture that spans exactly one period tiles
// seamlessly. Different periods give grain stretched along one axis.
class TileableNoise {
 public:
  TileableNoise(int periodX, int periodY, std::uint64_t seed);
  // x and y in lattice cells; the result lies in [-1, 1].
  double At(double x, double y) const;

 private:
  double Lattice(int x, int y) const;
  int periodX_;
  int periodY_;
  std::vector<double> values_;
};

// Fractal sum of octaves of tileable noise over the unit square: u and v in
// [0, 1) cover one period of every octave. The result lies roughly in [-1, 1].
class Fractal {
 public:
  Fractal(int periodX, int periodY, int octaves, std::uint64_t seed, double gain = 0.5);
  double At(double u, double v) const;

 private:
  std::vector<TileableNoise> octaves_;
  int periodX_;
  int periodY_;
  double gain_;
};

}  // namespace mobrix::assets
