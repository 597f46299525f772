/*
 * A watcher thread wakes at least every 200 ms. If an event marked by eventStarts has not reached
 * eventEnded within bound_, it reports the failure and ends the process at once with exit code 3.
 */
#include "hang_guard.h"

#include <cstdlib>

#include "run_context.h"

// watcher_ is declared last, so the bound, mutex and flags all exist before the thread starts
// reading them.
HangGuard::HangGuard(std::chrono::milliseconds bound)
    : bound_(bound), watcher_([this] { watch(); }) {}

HangGuard::~HangGuard() {
  {
    const std::lock_guard lock(mutex_);
    // stop_ is set under the lock so the watcher sees it; notify and join then end the thread
    // before the members go.
    stop_ = true;
  }
  wake_.notify_one();
  watcher_.join();
}

void HangGuard::eventStarts() {
  const std::lock_guard lock(mutex_);
  running_ = true;
  started_ = std::chrono::steady_clock::now();
}

void HangGuard::eventEnded() {
  const std::lock_guard lock(mutex_);
  running_ = false;
}

void HangGuard::watch() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    wake_.wait_for(lock, std::chrono::milliseconds(200));
    if (running_ && std::chrono::steady_clock::now() - started_ > bound_) {
      run_context::reportFailure("the event hangs");
      std::_Exit(3);
    }
  }
}
