#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The worst moment of several sounds played together: each effect's loudest
// sample, turned to the music's sign, lands on the music's loudest sample.

// Index of the sample farthest from zero (0 for no samples).
inline size_t LoudestSampleAt(const std::vector<int16_t>& s) {
  if (s.empty()) return 0;
  return static_cast<size_t>(
      std::max_element(s.begin(), s.end(),
                       [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }) -
      s.begin());
}

// The largest magnitude of that mix (it may exceed 32767: the sum is not
// saturated).
inline int WorstMixPeak(const std::vector<int16_t>& music,
                        const std::vector<const std::vector<int16_t>*>& effects) {
  if (music.empty()) return 0;
  const size_t at = LoudestSampleAt(music);
  const int sign = music[at] < 0 ? -1 : 1;
  std::vector<int> mix(music.begin(), music.end());
  for (const std::vector<int16_t>* fx : effects) {
    if (fx->empty()) continue;
    const size_t peak = LoudestSampleAt(*fx);
    const int flip = ((*fx)[peak] < 0 ? -1 : 1) * sign;
    for (size_t i = 0; i < fx->size(); ++i) {
      const long k = static_cast<long>(at) - static_cast<long>(peak) + static_cast<long>(i);
      if (k >= 0 && static_cast<size_t>(k) < mix.size())
        mix[static_cast<size_t>(k)] += flip * (*fx)[i];
    }
  }
  int loudest = 0;
  for (int v : mix) loudest = std::max(loudest, std::abs(v));
  return loudest;
}
