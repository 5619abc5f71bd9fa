#pragma once

// What every comparison shares: it runs its two subjects in turns, once in each of these rounds,
// and reports the median, lowest and highest of its figures over them.

#include <algorithm>
#include <vector>

namespace tavlin {

constexpr int kRounds = 7;

inline double Lowest(const std::vector<double>& values) {
  return *std::ranges::min_element(values);
}
inline double Highest(const std::vector<double>& values) {
  return *std::ranges::max_element(values);
}

}  // namespace tavlin
