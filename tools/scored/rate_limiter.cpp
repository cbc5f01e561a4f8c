#include "rate_limiter.h"

#include <algorithm>

namespace mobrix::scored {

namespace {
constexpr std::int64_t kMinuteMs = 60'000;
}

bool RateLimiter::Allow(const QString& address, std::int64_t nowMs) {
  if (perMinute_ <= 0) return true;
  ForgetIdle(nowMs);
  auto found = buckets_.find(address);
  if (found == buckets_.end()) found = buckets_.insert(address, Bucket{static_cast<double>(perMinute_), nowMs});
  Bucket& b = *found;
  const double refill = static_cast<double>(std::max<std::int64_t>(0, nowMs - b.lastMs)) * perMinute_ / kMinuteMs;
  b.tokens = std::min<double>(perMinute_, b.tokens + refill);
  b.lastMs = nowMs;
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

// A full bucket is the same as none: drop those, so that the table does not
// grow with every address ever seen.
void RateLimiter::ForgetIdle(std::int64_t nowMs) {
  if (nowMs - lastSweepMs_ < kMinuteMs) return;
  lastSweepMs_ = nowMs;
  for (auto it = buckets_.begin(); it != buckets_.end();)
    it = nowMs - it->lastMs >= kMinuteMs ? buckets_.erase(it) : std::next(it);
}

}  // namespace mobrix::scored
