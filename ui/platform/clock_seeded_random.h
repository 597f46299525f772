#pragma once

#include <QRandomGenerator>

#include "ui/platform/random_source.h"

namespace redox {

// Seeded from the time of day, to the millisecond, so that two exercises
// hardly ever set their tasks in the same order.
class ClockSeededRandom final : public RandomSource {
 public:
  void seed() override;
  double next() override;

 private:
  QRandomGenerator generator_;
};

}  // namespace redox
