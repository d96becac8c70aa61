#pragma once

#include <cstdint>

// The game's one random generator. Seeded by the driver so that a run can be
// replayed exactly; the mapping to a range is our own, so results do not
// depend on the standard library's distributions.

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  // Uniform integer in [min, max); returns min when max <= min.
  int Range(int min, int max);
  // Uniform float in [0, 1).
  float Value();
  uint64_t NextU64();

 private:
  uint64_t s_[4] = {};
};

}  // namespace engine
