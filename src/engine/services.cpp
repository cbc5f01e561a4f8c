/*
 * Supplies random numbers and clock readings: StdRandom draws uniformly from an engine it reseeds
 * from the high-resolution clock unless a fixed seed is set, and SystemTime gives a monotonic
 * millisecond count and the local date counted in days.
 */
#include "mobrix/engine/services.h"

#include <chrono>
#include <ctime>

namespace mobrix {

StdRandom::StdRandom() { Reseed(); }

std::int32_t StdRandom::Uniform(std::int32_t n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
}

void StdRandom::Reseed() {
  if (fixedSeed_) return;  // a seeded generator stays reproducible
  auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // Folds the 64-bit tick count into 32 bits.
  engine_.seed(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

std::int64_t SystemTime::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SystemTime::NowDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::time_t asUtc = timegm(&local);  // local wall time counted as if it were UTC
  return 25569.0 + static_cast<double>(asUtc) / 86400.0;
}

}  // namespace mobrix
