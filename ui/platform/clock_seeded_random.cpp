/*
 * Draws doubles in [0, 1) from Qt's generator, which seed() resets from the milliseconds since
 * midnight.
 */
#include "ui/platform/clock_seeded_random.h"

#include <QTime>

namespace redox {

void ClockSeededRandom::seed() {
  generator_.seed(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
}

double ClockSeededRandom::next() { return generator_.generateDouble(); }

}  // namespace redox
