#include "scene/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace synth::voice {
namespace {

// RMS of the loudest 50 ms stretch (in steps of 10 ms): how loud a short
// sound is heard, where a peak would overrate a click and a whole-clip RMS
// underrate a ringing tail.
double LoudestRms(const std::vector<float>& s) {
  const size_t window = kRate / 20, hop = kRate / 100;
  double best = 0;
  for (size_t from = 0; from == 0 || from + window <= s.size(); from += hop) {
    const size_t to = std::min(s.size(), from + window);
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    best = std::max(best, sum / static_cast<double>(window));
    if (to == s.size()) break;
  }
  return std::sqrt(best);
}

// A sine table keeps generation fast in unoptimised builds.
float Sine(double phase) {
  constexpr int kSize = 4096;
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> t{};
    for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(2 * kPi * i / kSize));
    return t;
  }();
  const double x = phase * kSize;
  const int i = static_cast<int>(x);
  const float f = static_cast<float>(x - i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

double EnvelopeLevel(const Envelope& e, double t, double gate) {
  const auto held = [&e](double t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t >= e.decay) return e.sustain;
    const double x = 1 - t / e.decay;
    return e.sustain + (1 - e.sustain) * x * x * x;
  };
  if (t < gate) return held(t);
  if (e.release <= 0) return 0;
  const double x = 1 - (t - gate) / e.release;
  return x <= 0 ? 0 : held(gate) * x * x;
}

// Deterministic noise, so every run gives the same samples.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed | 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  uint32_t state_;
};

// The harmonics of one wave: v = sum over k of weight[k] * cos(k * 2pi * (phase - offset)),
// or of sines for the saw. Weights are those of the ideal wave, so the sum
// up to the ceiling is the wave without its aliasing part.
struct Partials {
  std::array<double, kMaxHarmonics + 1> weight{};
  int count = 0;
  double offset = 0;  // in cycles
  bool sines = false;
};

Partials PartialsOf(const Note& n) {
  Partials p;
  p.count = n.harmonics > 0 ? std::min(n.harmonics, kMaxHarmonics) : kMaxHarmonics;
  switch (n.wave) {
    case Wave::kSine:
      p.count = 1;
      p.weight[1] = 1;
      p.sines = true;
      break;
    case Wave::kTriangle:  // odd harmonics falling as 1/k^2; 1 at phase 0
      for (int k = 1; k <= p.count; k += 2) p.weight[k] = 8 / (kPi * kPi * k * k);
      break;
    case Wave::kPulse:  // +1 for `duty` of the cycle, -1 after, centred on zero
      for (int k = 1; k <= p.count; ++k) p.weight[k] = 4 / (kPi * k) * std::sin(kPi * k * n.duty);
      p.offset = n.duty / 2;
      break;
    case Wave::kSaw:  // rising ramp from -1 to 1
      for (int k = 1; k <= p.count; ++k) p.weight[k] = (k % 2 ? 2 : -2) / (kPi * k);
      p.sines = true;
      p.offset = 0.5;
      break;
    case Wave::kNoise:
    case Wave::kHiss:
      p.count = 0;
      break;
  }
  return p;
}

// Level of harmonic frequency f: 1 up to kTaperFrom, easing to 0 at kCeiling.
double Taper(double f) {
  if (f <= kTaperFrom) return 1;
  if (f >= kCeiling) return 0;
  const double x = (f - kTaperFrom) / (kCeiling - kTaperFrom);
  return 0.5 + 0.5 * std::cos(kPi * x);
}

// A linear-phase band-pass (or low-pass when `low` is 0) as a windowed sinc
// with a Blackman window: about 70 dB down a couple of kilohertz beyond its
// edges.
const std::vector<double>& BandKernel(double low, double high) {
  static std::map<std::pair<int, int>, std::vector<double>> cache;
  const auto key = std::make_pair(static_cast<int>(low), static_cast<int>(high));
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  constexpr int kTaps = 101;
  std::vector<double> k(kTaps);
  const auto sinc = [](double fc, double x) {  // low-pass of cutoff fc (cycles per sample)
    return x == 0 ? 2 * fc : std::sin(2 * kPi * fc * x) / (kPi * x);
  };
  for (int i = 0; i < kTaps; ++i) {
    const double x = i - (kTaps - 1) / 2.0;
    const double w = 0.42 - 0.5 * std::cos(2 * kPi * i / (kTaps - 1)) +
                     0.08 * std::cos(4 * kPi * i / (kTaps - 1));
    k[i] = w * (sinc(high / kRate, x) - (low > 0 ? sinc(low / kRate, x) : 0.0));
  }
  return cache.emplace(key, std::move(k)).first->second;
}

// White noise filtered to the note's band, `count` samples.
std::vector<float> FilteredNoise(const Note& n, long count, uint32_t seed) {
  const bool hiss = n.wave == Wave::kHiss;
  const double top = hiss ? kNoiseTop : std::min(n.hz, kNoiseTop);
  const double bottom = hiss ? std::min(n.hz, top / 2) : 0.0;
  const std::vector<double>& kernel = BandKernel(bottom, top);
  Noise noise(seed);
  std::vector<float> white(static_cast<size_t>(count) + kernel.size());
  for (float& s : white) s = noise.Next();
  std::vector<float> out(static_cast<size_t>(count));
  for (size_t i = 0; i < out.size(); ++i) {
    double sum = 0;
    for (size_t j = 0; j < kernel.size(); ++j) sum += kernel[j] * white[i + j];
    // Filtered white noise keeps a fraction of its power; bring it back to
    // about the loudness of unfiltered noise.
    out[i] = static_cast<float>(sum * std::sqrt(0.5 * kRate / (top - bottom)));
  }
  return out;
}

}  // namespace

double Midi(double note) {
  return 440.0 * std::exp2((note - 69.0) / 12.0);
}

void Mix::Add(const Note& n) {
  if (deferred_) {
    kept_.push_back(n);
    return;
  }
  Draw(n);
}

bool Mix::Render(size_t notes) {
  for (; notes > 0 && drawn_ < kept_.size(); --notes) Draw(kept_[drawn_++]);
  if (drawn_ < kept_.size()) return false;
  kept_.clear();
  drawn_ = 0;
  return true;
}

void Mix::Draw(const Note& n) {
  const long first = std::lround(n.start * kRate);
  const long count = std::lround((n.gate + n.env.release) * kRate);
  if (count <= 0 || first < 0) return;
  if (!loop_ && samples_.size() < static_cast<size_t>(first + count)) {
    samples_.resize(static_cast<size_t>(first + count), 0.0f);
  }
  const size_t size = samples_.size();
  if (size == 0) return;

  const bool noisy = n.wave == Wave::kNoise || n.wave == Wave::kHiss;
  const std::vector<float> noise =
      noisy ? FilteredNoise(n, count, 0x9E3779B9u ^ static_cast<uint32_t>(first * 2654435761u))
            : std::vector<float>();
  const Partials base = PartialsOf(n);
  std::array<double, kMaxHarmonics + 1> weight{};

  // Pitch and loudness change slowly, so they are worked out once per block
  // of samples (the level is interpolated across it); the harmonics are
  // summed every sample, each from the one below by the Chebyshev recurrence
  // cos(k x) = 2 cos(x) cos((k-1) x) - cos((k-2) x) (the same for sines).
  constexpr long kBlock = 16;
  const double glide =
      n.hzEnd > 0 ? std::pow(n.hzEnd / n.hz, kBlock / std::max(1.0, n.gate * kRate)) : 1.0;
  const double vibratoDepth = n.vibratoSemitones * std::log(2.0) / 12.0;
  double hz = n.hz, phase = 0, vibratoPhase = 0, tremoloPhase = 0;
  double level = 0;
  float* const out = samples_.data();
  size_t at = static_cast<size_t>(first) % size;
  for (long block = 0; block < count; block += kBlock) {
    const double t = static_cast<double>(block) / kRate;
    double f = hz;
    if (n.vibratoHz > 0 && t > n.vibratoDelay) {
      const double fadeIn = std::min(1.0, (t - n.vibratoDelay) / 0.15);
      f *= 1 + vibratoDepth * fadeIn * Sine(vibratoPhase);
      vibratoPhase += n.vibratoHz * kBlock / kRate;
      vibratoPhase -= std::floor(vibratoPhase);
    }
    if (t < n.gate) hz *= glide;
    const double dt = f / kRate;
    int count_k = 0;
    for (int k = 1; k <= base.count && k * f < kCeiling; ++k) {
      weight[k] = base.weight[k] * Taper(k * f);
      count_k = k;
    }
    const long end = std::min(count, block + kBlock);
    double nextLevel = EnvelopeLevel(n.env, static_cast<double>(end) / kRate, n.gate) * n.gain;
    if (n.tremoloHz > 0) {
      nextLevel *= 0.6 + 0.4 * Sine(tremoloPhase);
      tremoloPhase += n.tremoloHz * kBlock / kRate;
      tremoloPhase -= std::floor(tremoloPhase);
    }
    const double levelStep = (nextLevel - level) / static_cast<double>(end - block);
    for (long i = block; i < end; ++i) {
      double v = 0;
      if (noisy) {
        v = noise[static_cast<size_t>(i)];
      } else if (count_k > 0) {
        double p = phase - base.offset;
        p -= std::floor(p);
        const double c = Sine(p + 0.25 >= 1 ? p - 0.75 : p + 0.25);
        double below = base.sines ? 0.0 : 1.0;
        double current = base.sines ? Sine(p) : c;
        v = weight[1] * current;
        for (int k = 2; k <= count_k; ++k) {
          const double next = 2 * c * current - below;
          below = current;
          current = next;
          v += weight[k] * current;
        }
      }
      phase += dt;
      if (phase >= 1) phase -= 1;
      out[at] += static_cast<float>(v * level);
      level += levelStep;
      at = at + 1 == size ? 0 : at + 1;
    }
    level = nextLevel;
  }
}

// Removes any offset, fades the ends of a one-shot clip (a loop keeps its
// ends, which join), and scales it to its loudness (see Finish's declaration).
engine::AudioClip Mix::Finish(double loudness, double peak) {
  Render(kept_.size());
  engine::AudioClip clip;
  clip.loop = loop_;
  if (samples_.empty()) return clip;
  double sum = 0;
  for (float s : samples_) sum += s;
  const float mean = static_cast<float>(sum / static_cast<double>(samples_.size()));
  for (float& s : samples_) s -= mean;
  if (!loop_) {
    const size_t in = std::min(samples_.size(), static_cast<size_t>(0.002 * kRate));
    const size_t out = std::min(samples_.size(), static_cast<size_t>(0.008 * kRate));
    for (size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i)
      samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / out;
  }
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  const double rms = LoudestRms(samples_);
  double scale = rms > 0 ? loudness / rms : 0.0;
  if (loudest * scale > peak) scale = peak / loudest;
  scale *= 32767.0;
  clip.samples.reserve(samples_.size());
  for (float s : samples_) {
    clip.samples.push_back(
        static_cast<int16_t>(std::nearbyint(std::clamp(s * scale, -32767.0, 32767.0))));
  }
  return clip;
}

void AddBell(Mix& mix, double start, double hz, double decay, double gain,
             std::initializer_list<std::array<double, 2>> partials) {
  for (const auto& [ratio, level] : partials) {
    const double d = decay / ratio;
    mix.Add({.start = start,
             .hz = hz * ratio,
             .gate = d + 0.002,
             .env = {.attack = 0.002, .decay = d, .sustain = 0, .release = 0.01},
             .gain = gain * level});
  }
}

void AddWood(Mix& mix, double start, double hz, double decay, double gain) {
  AddBell(mix, start, hz, decay, gain, {{1, 1}, {3.93, 0.25}, {9.2, 0.05}});
}

void AddWithEcho(Mix& mix, Note n, int echoes, double delay, double fall) {
  for (int i = 0; i <= echoes; ++i) {
    mix.Add(n);
    n.start += delay;
    n.gain *= fall;
  }
}

}  // namespace synth::voice
