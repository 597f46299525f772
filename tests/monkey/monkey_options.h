#pragma once

#include <QStringList>
#include <chrono>
#include <cstdint>
#include <optional>

// What one call of the monkey runs: seeds one after the other, each for the
// same number of events, until the seeds or the time are used up.
struct MonkeyOptions {
  std::uint64_t seed = 0;
  long events = 2000;  // per seed
  long seeds = 1;      // ignored when a duration is given
  std::optional<std::chrono::seconds> duration;
  std::chrono::milliseconds eventLimit{1000};
  bool trace = false;  // print every event as it is sent
};

// From the command line, with REDOX_MONKEY_SEED, REDOX_MONKEY_EVENTS and
// REDOX_MONKEY_SECONDS standing in for options not given there. None when
// the command line cannot be read; a seed not given is drawn.
std::optional<MonkeyOptions> readOptions(const QStringList& arguments);

extern const char* const kMonkeyUsage;
