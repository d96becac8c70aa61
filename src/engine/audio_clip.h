#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit samples.
struct AudioClip {
  int sampleRate = 44100;
  std::vector<int16_t> samples;
  bool loop = false;
};

}  // namespace engine
