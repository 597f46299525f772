#pragma once

#include <cstddef>
#include <vector>

#include "ui/platform/random_source.h"

// Gives its numbers in turn, over and over, from the first again at every
// seeding; counts the seedings.
class FixedRandom final : public redox::RandomSource {
 public:
  void seed() override {
    ++seedings;
    next_ = 0;
  }

  double next() override { return numbers[next_++ % numbers.size()]; }

  std::vector<double> numbers = {0.0};
  int seedings = 0;

 private:
  std::size_t next_ = 0;
};
