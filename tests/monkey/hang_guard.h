#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the run with the seed and event when one event has not returned long
// after its limit: an event that never returns cannot be measured.
class HangGuard {
 public:
  explicit HangGuard(std::chrono::milliseconds bound);
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

  void eventStarts();
  void eventEnded();

 private:
  void watch();

  std::chrono::milliseconds bound_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool running_ = false;
  bool stop_ = false;
  std::chrono::steady_clock::time_point started_;
  std::thread watcher_;
};
