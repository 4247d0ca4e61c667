#pragma once

#include <cstdint>

namespace tools::mkdoomexe {

// A small deterministic generator (splitmix64): the same seed gives the same executable.
class RandomBytes {
 public:
  explicit RandomBytes(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number from 0 to bound - 1.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }

 private:
  uint64_t state_;
};

}  // namespace tools::mkdoomexe
