#pragma once

#include <cstdint>
#include <random>
#include <vector>

// Every choice of a monkey run comes from here, so that one seed repeats the
// run event for event.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  // A whole number in [0, count); count is at least 1.
  int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

  double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

  bool chance(double probability) { return uniform() < probability; }

  template <typename T>
  const T& pick(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(below(static_cast<int>(choices.size())))];
  }

  // A row of a table whose rows carry a `weight`.
  template <typename Row>
  const Row& pickWeighted(const std::vector<Row>& rows) {
    int total = 0;
    for (const Row& row : rows) total += row.weight;
    int drawn = below(total);
    for (const Row& row : rows) {
      if (drawn < row.weight) return row;
      drawn -= row.weight;
    }
    return rows.back();
  }

 private:
  std::mt19937_64 engine_;
};
