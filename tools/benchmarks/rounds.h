#pragma once

// What every comparison shares: it runs its two subjects in turns, once in each of these rounds,
// and reports the median, lowest and highest of its figures over them.

#include <benchmark/benchmark.h>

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

/// Runs a benchmark once in each round and reports its median, lowest and highest:
/// `BENCHMARK(Name)->Apply(InRounds)`.
inline void InRounds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Repetitions(kRounds)
      ->DisplayAggregatesOnly()
      ->ComputeStatistics("min", Lowest)
      ->ComputeStatistics("max", Highest);
}

}  // namespace tavlin
