#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace tavlin::server {

/// A random sequence that depends on nothing but the numbers it starts from, so that what one
/// game draws is the same whatever else the server did in between. (SplitMix64: the standard
/// distributions differ between libraries.)
class Dice {
 public:
  Dice(std::initializer_list<int64_t> seeds) {
    for (const int64_t seed : seeds) state_ = Next() ^ static_cast<uint64_t>(seed);
  }

  /// A number from 0 to limit - 1.
  template <class Integer>
  Integer Below(Integer limit) {
    return static_cast<Integer>(Next() % static_cast<uint64_t>(limit));
  }

  const auto& OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }

 private:
  uint64_t Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  uint64_t state_ = 0;
};

}  // namespace tavlin::server
