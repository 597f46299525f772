#pragma once

#include <cstdint>

// Where a run stands: the seed and the event under way. A crash, a
// sanitizer report or a hang prints it, so that the run can be repeated up to
// that event.
namespace run_context {

void setSeed(std::uint64_t seed);
void setEvent(long event);

// Prints the seed and event with the repeating command line on a crash, a
// sanitizer report or an abort.
void reportOnCrash();

// Prints "seed S, event N: <what>" and how to repeat it.
void reportFailure(const char* what);

}  // namespace run_context
