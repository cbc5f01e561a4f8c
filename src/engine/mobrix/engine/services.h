// Randomness and time, injected into the game so that tests are deterministic.
#pragma once

#include <cstdint>
#include <random>

namespace mobrix {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [0, n); n > 0.
  virtual std::int32_t Uniform(std::int32_t n) = 0;
  // Where the game reseeds its generator from the clock; a scripted source ignores it.
  virtual void Reseed() = 0;
};

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual std::int64_t NowMs() = 0;     // milliseconds, monotonic
  virtual double NowDateTime() = 0;      // days since 1899-12-30 (local time)
};

// A Mersenne twister; seeded from the clock unless a seed is given.
class StdRandom : public RandomSource {
 public:
  StdRandom();
  explicit StdRandom(std::uint32_t seed) : engine_(seed), fixedSeed_(true) {}
  std::int32_t Uniform(std::int32_t n) override;
  void Reseed() override;

 private:
  std::mt19937 engine_;
  bool fixedSeed_ = false;
};

class SystemTime : public TimeSource {
 public:
  std::int64_t NowMs() override;
  double NowDateTime() override;
};

}  // namespace mobrix
