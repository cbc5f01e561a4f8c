/*
 * Runs one piece of work at a time on its own thread; Join waits for it in 5 ms slices and calls
 * the pump between them.
 */
#include "mobrix/ai/background_search.h"

#include <chrono>

namespace mobrix {

BackgroundSearch::~BackgroundSearch() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundSearch::Start(std::function<void()> work) {
  // Joins any earlier run first, so finished_ is never cleared while an old thread could still set
  // it.
  if (thread_.joinable()) thread_.join();
  finished_ = false;
  thread_ = std::thread([this, work = std::move(work)] {
    work();
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    done_.notify_all();
  });
}

void BackgroundSearch::Join(const std::function<void()>& pump) {
  bool finished = false;
  while (thread_.joinable() && !finished) {
    if (pump) pump();
    std::unique_lock<std::mutex> lock(mutex_);
    finished = done_.wait_for(lock, std::chrono::milliseconds(5), [this] { return finished_; });
  }
  if (thread_.joinable()) thread_.join();
}

}  // namespace mobrix
