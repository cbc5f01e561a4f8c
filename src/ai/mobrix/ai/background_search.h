// One search on a thread of its own, waited for on the game's thread while
// the window keeps painting.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace mobrix {

class BackgroundSearch {
 public:
  BackgroundSearch() = default;
  ~BackgroundSearch();
  BackgroundSearch(const BackgroundSearch&) = delete;
  BackgroundSearch& operator=(const BackgroundSearch&) = delete;

  // Runs `work` on a new thread, after joining the one before. `work` must
  // touch only what the caller leaves alone until Join returns.
  void Start(std::function<void()> work);
  // Waits for the thread, calling `pump` between short waits. The pump may
  // wait here again: whichever wait sees the thread finished first joins
  // it, and the other finds it joined.
  void Join(const std::function<void()>& pump);
  bool Running() const { return thread_.joinable(); }

 private:
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = true;  // guarded by mutex_
};

}  // namespace mobrix
