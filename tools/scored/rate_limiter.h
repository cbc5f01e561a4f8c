// How many requests one address may make: a bucket per address that holds
// `perMinute` requests and refills evenly over a minute. Time is given by
// the caller, so the limiter can be tested without waiting.
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>

namespace mobrix::scored {

class RateLimiter {
 public:
  explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}
  // True when the address may make one more request at `nowMs`; counts it.
  bool Allow(const QString& address, std::int64_t nowMs);

 private:
  struct Bucket {
    double tokens = 0;
    std::int64_t lastMs = 0;
  };
  void ForgetIdle(std::int64_t nowMs);
  int perMinute_;
  QHash<QString, Bucket> buckets_;
  std::int64_t lastSweepMs_ = 0;
};

}  // namespace mobrix::scored
