#pragma once

namespace redox {

// The exercise's chance: real numbers spread evenly over [0, 1), started
// afresh for every exercise.
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // Called at the start of every exercise.
  virtual void seed() = 0;

  // The next number in [0, 1).
  virtual double next() = 0;
};

}  // namespace redox
