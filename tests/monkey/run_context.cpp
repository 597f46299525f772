/*
 * Keeps the seed and event of the current monkey run in atomics and prints them, with a command
 * line that repeats the run, when the process crashes, when a sanitizer reports or when a caller
 * reports a failure. setSeed and setEvent are called as the run advances, and reportOnCrash
 * installs the handlers.
 */
#include "run_context.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#define REDOX_MONKEY_SANITIZED 1
#endif

namespace run_context {
namespace {

// Read from signal handlers and the hang guard's thread.
std::atomic<std::uint64_t> currentSeed{0};
std::atomic<long> currentEvent{0};

// Only write() is safe in a signal handler: numbers are put together by hand.
void writeText(const char* text) {
  const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
  static_cast<void>(ignored);
}

// Writes decimal digits without library formatting: 305 goes into digits as 5, 0, 3 and is
// reversed to "305"; 24 bytes hold the 20 digits of the largest uint64.
void writeNumber(std::uint64_t number) {
  char digits[24];
  int length = 0;
  do {
    digits[length++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  char text[24];
  for (int i = 0; i < length; ++i) text[i] = digits[length - 1 - i];
  text[length] = '\0';
  writeText(text);
}

void writeWhere(const char* what) {
  const std::uint64_t seed = currentSeed.load();
  const long event = currentEvent.load();
  writeText("\nmonkey: seed ");
  writeNumber(seed);
  writeText(", event ");
  writeNumber(static_cast<std::uint64_t>(event));
  writeText(": ");
  writeText(what);
  writeText("\nmonkey: repeat with: redox_monkey --seed ");
  writeNumber(seed);
  writeText(" --events ");
  writeNumber(static_cast<std::uint64_t>(event));
  writeText("\n");
}

#ifdef REDOX_MONKEY_SANITIZED
void onDeath() { writeWhere("crashed or a sanitizer reported (see above)"); }
#endif

// Windows has no SIGBUS.
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL,
#ifdef SIGBUS
                                 SIGBUS
#endif
};

void onSignal(int signal) {
  writeWhere("crashed");
  // Restoring the default action and raising again lets the process end by the same signal, so its
  // exit status shows the crash.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void setSeed(std::uint64_t seed) { currentSeed = seed; }
void setEvent(long event) { currentEvent = event; }

void reportOnCrash() {
#ifdef REDOX_MONKEY_SANITIZED
  __sanitizer_set_death_callback(onDeath);
#endif
  for (const int signal : kCrashSignals) std::signal(signal, onSignal);
}

void reportFailure(const char* what) { writeWhere(what); }

}  // namespace run_context
