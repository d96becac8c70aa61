#include "scene/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace synth {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
// No tone has a harmonic above kCeiling; harmonics fade out from kTaperFrom.
constexpr double kCeiling = 10000;
constexpr double kTaperFrom = 8000;
// The top of every noise band.
constexpr double kNoiseTop = 9000;
constexpr int kMaxHarmonics = 256;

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

// ---------------------------------------------------------------------------
// Voices
//
// Every tone is band-limited by construction: pulse, triangle and saw waves
// are sums of their harmonics (additive synthesis), and no harmonic above
// kCeiling is ever added, so nothing folds back below the Nyquist frequency
// as aliasing. Harmonics fade out smoothly just below the ceiling, so a
// pitch glide never switches one on or off with a click. Noise is filtered
// to a band under the ceiling with a windowed-sinc filter.

enum class Wave { kSine, kTriangle, kPulse, kSaw, kNoise, kHiss };

// Attack rises linearly to 1, decay falls along a cubic curve to the sustain
// level, which holds until the gate closes; release falls to 0 from there.
struct Envelope {
  double attack = 0.002;
  double decay = 0.05;
  double sustain = 1.0;
  double release = 0.02;
};

// One note: `gate` seconds held, then the envelope's release.
struct Note {
  Wave wave = Wave::kSine;
  double start = 0;  // seconds
  // Pitch; for noise the top of its band (kNoise) or the bottom (kHiss).
  double hz = 440;
  double hzEnd = 0;  // when > 0, the pitch glides exponentially to it over the gate
  double gate = 0.1;
  Envelope env;
  double gain = 1;
  double duty = 0.5;  // pulse width
  int harmonics = 0;  // when > 0, at most this many harmonics (a softer tone)
  double vibratoHz = 0;
  double vibratoSemitones = 0;
  double vibratoDelay = 0;  // seconds before the vibrato fades in
  double tremoloHz = 0;     // when > 0, the level pulses at this rate (a buzz)
};

double Midi(double note) {
  return 440.0 * std::exp2((note - 69.0) / 12.0);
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

// A mono mix in floating point. In looping mode it has a fixed length and a
// note that runs past the end continues at the start, so the loop is seamless.
class Mix {
 public:
  Mix() = default;
  explicit Mix(double loopSeconds)
      : samples_(static_cast<size_t>(std::lround(loopSeconds * kRate)), 0.0f), loop_(true) {}

  void Add(const Note& n);
  // Scales the clip so that its loudest 50 ms have the RMS level `loudness`,
  // but never lets a sample go above `peak`.
  engine::AudioClip Finish(double loudness, double peak);

 private:
  std::vector<float> samples_;
  bool loop_ = false;
};

void Mix::Add(const Note& n) {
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

// A struck bell: a few sine partials, the higher ones dying sooner.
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

// A struck wooden bar (marimba, wood block): a sine with the bar's high
// partial at about four times its pitch, both dying fast.
void AddWood(Mix& mix, double start, double hz, double decay, double gain) {
  AddBell(mix, start, hz, decay, gain, {{1, 1}, {3.93, 0.25}, {9.2, 0.05}});
}

// A note and its echoes, each `delay` later and `fall` times quieter.
void AddWithEcho(Mix& mix, Note n, int echoes, double delay, double fall) {
  for (int i = 0; i <= echoes; ++i) {
    mix.Add(n);
    n.start += delay;
    n.gain *= fall;
  }
}

// ---------------------------------------------------------------------------
// Effects. Each is scaled to a loudness (the RMS of its loudest 50 ms) so
// that they sound about as loud as each other, under one peak cap that keeps
// the loudest three and the music together below full scale.

constexpr double kEffectPeak = 0.25;
constexpr double kLoud = 0.09;      // most effects
constexpr double kQuiet = 0.06;     // the button click and the countdown
constexpr double kWhisper = 0.035;  // a turn: heard at every key press
constexpr double kMusicPeak = 0.22;

engine::AudioClip SoftBubble() {  // 0
  Mix m;
  for (auto [start, note] : {std::array<double, 2>{0.0, 79}, {0.08, 84}}) {
    m.Add({.start = start, .hz = Midi(note), .gate = 0.16, .env = {0.006, 0.15, 0, 0.05}});
  }
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip Click() {  // 1
  Mix m;
  m.Add({.wave = Wave::kNoise,
         .hz = 8000,
         .gate = 0.003,
         .env = {0.0005, 0.003, 0, 0.004},
         .gain = 0.5});
  m.Add({.hz = 1900, .hzEnd = 1100, .gate = 0.02, .env = {0.0005, 0.02, 0, 0.008}});
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip GameOverSoft() {  // 2: "wah wah wah waaah" on a warm triangle
  Mix m;
  const double notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) {
    const double hz = Midi(notes[i]);
    m.Add({.wave = Wave::kTriangle,
           .start = 0.32 * i,
           .hz = hz,
           .hzEnd = hz * 0.97,
           .gate = 0.26,
           .env = {0.015, 0.1, 0.75, 0.05}});
    m.Add({.start = 0.32 * i,
           .hz = hz / 2,
           .gate = 0.26,
           .env = {0.015, 0.1, 0.75, 0.05},
           .gain = 0.35});
  }
  const Envelope last{0.02, 0.2, 0.7, 0.35};
  m.Add({.wave = Wave::kTriangle,
         .start = 0.96,
         .hz = Midi(64),
         .hzEnd = Midi(63.5),
         .gate = 0.8,
         .env = last,
         .vibratoHz = 5.5,
         .vibratoSemitones = 0.35,
         .vibratoDelay = 0.1});
  m.Add({.start = 0.96, .hz = Midi(52), .gate = 0.8, .env = last, .gain = 0.35});
  return m.Finish(kLoud, kEffectPeak);
}

engine::AudioClip Revive() {  // 3: rising arpeggio onto a bright held chord
  Mix m;
  const double arpeggio[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    m.Add({.wave = Wave::kTriangle,
           .start = 0.07 * i,
           .hz = Midi(arpeggio[i]),
           .gate = 0.06,
           .env = {0.004, 0.05, 0.5, 0.06}});
  }
  m.Add({.hz = Midi(60),
         .hzEnd = Midi(84),
         .gate = 0.21,
         .env = {0.02, 0.1, 0.8, 0.05},
         .gain = 0.25});
  const Envelope held{0.01, 0.15, 0.6, 0.3};
  m.Add({.wave = Wave::kTriangle,
         .start = 0.21,
         .hz = Midi(84),
         .gate = 0.4,
         .env = held,
         .vibratoHz = 5,
         .vibratoSemitones = 0.2,
         .vibratoDelay = 0.1});
  m.Add({.start = 0.21, .hz = Midi(88), .gate = 0.4, .env = held, .gain = 0.35});
  m.Add({.start = 0.21, .hz = Midi(91), .gate = 0.4, .env = held, .gain = 0.3});
  AddBell(m, 0.26, Midi(96), 0.35, 0.25, {{1, 1}, {2.0, 0.3}});
  return m.Finish(kLoud, kEffectPeak);
}

engine::AudioClip SoftFall() {  // 4
  Mix m;
  m.Add({.wave = Wave::kTriangle,
         .hz = Midi(67),
         .hzEnd = Midi(60),
         .gate = 0.25,
         .env = {0.02, 0.2, 0.5, 0.1},
         .vibratoHz = 6,
         .vibratoSemitones = 0.15});
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip SpecialFood() {  // 5: sparkly arpeggio with a soft echo
  Mix m;
  const double notes[] = {88, 92, 95, 100};
  for (int i = 0; i < 4; ++i) AddBell(m, 0.045 * i, Midi(notes[i]), 0.25, 1, {{1, 1}, {2, 0.3}});
  AddBell(m, 0.24, Midi(95), 0.2, 0.4, {{1, 1}, {2, 0.25}});
  AddBell(m, 0.285, Midi(100), 0.25, 0.4, {{1, 1}, {2, 0.25}});
  m.Add({.wave = Wave::kHiss, .hz = 5000, .gate = 0.2, .env = {0.05, 0.15, 0, 0.05}, .gain = 0.1});
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 0 eats with the brick game's two chunky square steps up.
engine::AudioClip EatBlocks() {  // 6
  Mix m;
  const Envelope step{0.001, 0.03, 0.6, 0.012};
  m.Add({.wave = Wave::kPulse, .hz = Midi(76), .gate = 0.035, .env = step});
  m.Add({.wave = Wave::kPulse, .start = 0.045, .hz = Midi(83), .gate = 0.05, .env = step});
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 1 eats with the handheld's thin piezo beep: a narrow pulse, high up.
engine::AudioClip EatLcd() {  // 7
  Mix m;
  m.Add({.wave = Wave::kPulse,
         .hz = Midi(90),
         .gate = 0.055,
         .env = {0.001, 0.02, 0.8, 0.01},
         .duty = 0.25});
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 2 eats with a neon "pew": a bright saw thrown down in pitch over a
// sine body, with a short echo.
engine::AudioClip EatNeon() {  // 8
  Mix m;
  m.Add({.hz = 900, .hzEnd = 200, .gate = 0.05, .env = {0.001, 0.06, 0, 0.02}});
  AddWithEcho(m,
              {.wave = Wave::kSaw,
               .hz = 1800,
               .hzEnd = 400,
               .gate = 0.05,
               .env = {0.001, 0.05, 0, 0.015},
               .gain = 0.18,
               .harmonics = 6},
              2, 0.07, 0.45);
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 3 eats with a soft marimba "bo-bip" that suits the paper look.
engine::AudioClip EatPaper() {  // 9
  Mix m;
  AddWood(m, 0, Midi(79), 0.16, 1);
  AddWood(m, 0.06, Midi(86), 0.14, 0.8);
  return m.Finish(kLoud, kEffectPeak);
}

engine::AudioClip Coins() {  // 10: "ka" (metal click) then "ching" (two ringing bells)
  Mix m;
  m.Add({.wave = Wave::kNoise,
         .hz = 7000,
         .gate = 0.012,
         .env = {0.001, 0.015, 0, 0.01},
         .gain = 0.5});
  m.Add({.wave = Wave::kPulse,
         .hz = Midi(96),
         .gate = 0.03,
         .env = {0.001, 0.03, 0, 0.01},
         .gain = 0.3});
  const std::initializer_list<std::array<double, 2>> metal = {{1, 1}, {2.76, 0.25}, {4.1, 0.1}};
  AddBell(m, 0.06, Midi(95), 0.5, 0.8, metal);
  AddBell(m, 0.12, Midi(100), 0.6, 0.7, metal);
  return m.Finish(kLoud, kEffectPeak);
}

engine::AudioClip GameOverRetro() {  // 11: square arpeggio down, a long bent low note
  Mix m;
  const double notes[] = {72, 67, 64};
  for (int i = 0; i < 3; ++i) {
    m.Add({.wave = Wave::kPulse,
           .start = 0.14 * i,
           .hz = Midi(notes[i]),
           .gate = 0.1,
           .env = {0.002, 0.04, 0.7, 0.03}});
  }
  const Envelope last{0.004, 0.15, 0.7, 0.2};
  m.Add({.wave = Wave::kPulse,
         .start = 0.46,
         .hz = Midi(63),
         .hzEnd = Midi(62),
         .gate = 0.6,
         .env = last,
         .duty = 0.25,
         .harmonics = 16,
         .vibratoHz = 6,
         .vibratoSemitones = 0.3,
         .vibratoDelay = 0.15});
  m.Add({.wave = Wave::kTriangle,
         .start = 0.46,
         .hz = Midi(48),
         .gate = 0.6,
         .env = last,
         .gain = 0.4});
  return m.Finish(kLoud, kEffectPeak);
}

// ---------------------------------------------------------------------------
// Theme sounds: a turn, a countdown number and a death, in each theme's voice.

// Theme 0, brick game: square blips and a crumbling fall.
engine::AudioClip TurnBlocks() {
  Mix m;
  m.Add({.wave = Wave::kPulse, .hz = Midi(69), .gate = 0.012, .env = {0.001, 0.01, 0.5, 0.006}});
  return m.Finish(kWhisper, kEffectPeak);
}

engine::AudioClip CountBlocks() {
  Mix m;
  m.Add({.wave = Wave::kPulse, .hz = Midi(72), .gate = 0.07, .env = {0.001, 0.03, 0.7, 0.02}});
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip DeathBlocks() {
  Mix m;
  const double notes[] = {67, 62, 57, 50};
  for (int i = 0; i < 4; ++i) {
    m.Add({.wave = Wave::kPulse,
           .start = 0.06 * i,
           .hz = Midi(notes[i]),
           .gate = 0.05,
           .env = {0.001, 0.03, 0.6, 0.02}});
  }
  m.Add({.wave = Wave::kNoise,
         .start = 0.2,
         .hz = 2500,
         .gate = 0.12,
         .env = {0.002, 0.12, 0, 0.05},
         .gain = 0.6});
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 1, handheld LCD: piezo ticks and a low buzz.
engine::AudioClip TurnLcd() {
  Mix m;
  m.Add({.wave = Wave::kPulse,
         .hz = Midi(98),
         .gate = 0.006,
         .env = {0.0005, 0.006, 0.5, 0.004},
         .duty = 0.25});
  return m.Finish(kWhisper, kEffectPeak);
}

engine::AudioClip CountLcd() {
  Mix m;
  m.Add({.wave = Wave::kPulse,
         .hz = Midi(84),
         .gate = 0.09,
         .env = {0.001, 0.02, 0.8, 0.01},
         .duty = 0.25});
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip DeathLcd() {
  Mix m;
  m.Add({.wave = Wave::kPulse,
         .hz = 220,
         .hzEnd = 110,
         .gate = 0.32,
         .env = {0.002, 0.05, 0.8, 0.05},
         .duty = 0.3,
         .tremoloHz = 18});
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 2, neon arcade: synth blips with echoes and a falling laser.
engine::AudioClip TurnNeon() {
  Mix m;
  m.Add({.wave = Wave::kSaw,
         .hz = Midi(76),
         .hzEnd = Midi(81),
         .gate = 0.015,
         .env = {0.001, 0.015, 0.3, 0.008},
         .harmonics = 4});
  return m.Finish(kWhisper, kEffectPeak);
}

engine::AudioClip CountNeon() {
  Mix m;
  AddWithEcho(m,
              {.wave = Wave::kSaw,
               .hz = Midi(79),
               .gate = 0.06,
               .env = {0.002, 0.04, 0.5, 0.03},
               .harmonics = 8},
              2, 0.09, 0.4);
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip DeathNeon() {
  Mix m;
  AddWithEcho(m,
              {.wave = Wave::kSaw,
               .hz = 1400,
               .hzEnd = 90,
               .gate = 0.3,
               .env = {0.002, 0.1, 0.6, 0.05},
               .harmonics = 10},
              1, 0.12, 0.35);
  m.Add(
      {.wave = Wave::kNoise, .hz = 4000, .gate = 0.15, .env = {0.002, 0.15, 0, 0.05}, .gain = 0.4});
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 3, paper stickers: a paper tick, a wood block and a soft thud.
engine::AudioClip TurnPaper() {
  Mix m;
  m.Add({.wave = Wave::kHiss, .hz = 2500, .gate = 0.008, .env = {0.001, 0.008, 0, 0.006}});
  AddWood(m, 0, Midi(91), 0.02, 0.3);
  return m.Finish(kWhisper, kEffectPeak);
}

engine::AudioClip CountPaper() {
  Mix m;
  AddWood(m, 0, Midi(81), 0.07, 1);
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip DeathPaper() {
  Mix m;
  m.Add({.hz = 160, .hzEnd = 70, .gate = 0.14, .env = {0.002, 0.14, 0, 0.04}});
  AddWood(m, 0.03, Midi(67), 0.2, 0.5);
  AddWood(m, 0.13, Midi(60), 0.25, 0.45);
  for (int i = 0; i < 3; ++i) {  // crumpled paper
    m.Add({.wave = Wave::kHiss,
           .start = 0.02 + 0.05 * i,
           .hz = 1500,
           .gate = 0.03,
           .env = {0.002, 0.03, 0, 0.02},
           .gain = 0.25});
  }
  return m.Finish(kLoud, kEffectPeak);
}

// ---------------------------------------------------------------------------
// Music

// A bar's chord: its root (MIDI) and whether it is minor.
struct Chord {
  int root;
  bool minor;
};

struct Song {
  double bpm;
  std::vector<Chord> bars;
  // Lead line: "E5:2 r:2 G#4:4 ..." (note or rest, length in sixteenths).
  std::string_view lead;
  Note leadVoice;
  double arpGain;
  bool halfTimeDrums;
};

// MIDI number of a name such as "C4", "G#4" or "Bb3"; -1 for a rest or a
// name that does not parse.
int ParsePitch(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
  int pitch = kSteps[name[0] - 'A'];
  name.remove_prefix(1);
  if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
    pitch += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  if (name.size() != 1 || name[0] < '0' || name[0] > '8') return -1;
  return pitch + 12 * (name[0] - '0' + 1);
}

void AddLead(Mix& mix, const Song& song, double sixteenth) {
  std::string_view rest = song.lead;
  double at = 0;
  while (!rest.empty()) {
    const size_t space = rest.find(' ');
    const std::string_view token = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) continue;
    const int length = std::max(0, std::atoi(std::string(token.substr(colon + 1)).c_str()));
    const int pitch = ParsePitch(token.substr(0, colon));
    if (pitch >= 0) {
      Note n = song.leadVoice;
      n.start = at;
      n.hz = Midi(pitch);
      n.gate = length * sixteenth * 0.85;
      mix.Add(n);
    }
    at += length * sixteenth;
  }
}

void AddBassAndArp(Mix& mix, const Song& song, double sixteenth) {
  for (size_t bar = 0; bar < song.bars.size(); ++bar) {
    const Chord c = song.bars[bar];
    const double barStart = bar * 16 * sixteenth;
    // Bass in eighths, bouncing between the root and its octave.
    for (int i = 0; i < 8; ++i) {
      const int note = c.root + (i % 2 == 1 ? 12 : 0) + (i == 6 ? 7 : 0);
      mix.Add({.wave = Wave::kTriangle,
               .start = barStart + 2 * i * sixteenth,
               .hz = Midi(note),
               .gate = 1.6 * sixteenth,
               .env = {0.003, 0.06, 0.8, 0.03},
               .gain = 0.55});
    }
    // A quiet arpeggio of the chord in sixteenths, an octave or two above.
    const int tones[] = {0, c.minor ? 3 : 4, 7, 12};
    for (int i = 0; i < 16; ++i) {
      mix.Add({.wave = Wave::kPulse,
               .start = barStart + i * sixteenth,
               .hz = Midi(c.root + 24 + tones[i % 4]),
               .gate = 0.6 * sixteenth,
               .env = {0.002, 0.04, 0.3, 0.02},
               .gain = song.arpGain,
               .duty = 0.125});
    }
  }
}

void AddDrums(Mix& mix, const Song& song, double sixteenth) {
  const int sixteenths = static_cast<int>(song.bars.size()) * 16;
  for (int i = 0; i < sixteenths; ++i) {
    const double t = i * sixteenth;
    const int step = i % 16;
    const bool kick = song.halfTimeDrums ? step == 0 || step == 10 : step % 8 == 0;
    const bool snare = song.halfTimeDrums ? step == 8 : step % 8 == 4;
    if (kick) {
      mix.Add({.start = t,
               .hz = 150,
               .hzEnd = 45,
               .gate = 0.1,
               .env = {0.001, 0.12, 0, 0.03},
               .gain = 0.7});
    }
    if (snare) {
      mix.Add({.wave = Wave::kNoise,
               .start = t,
               .hz = 8000,
               .gate = 0.08,
               .env = {0.001, 0.1, 0, 0.04},
               .gain = 0.22});
      mix.Add({.wave = Wave::kTriangle,
               .start = t,
               .hz = 190,
               .hzEnd = 140,
               .gate = 0.05,
               .env = {0.001, 0.06, 0, 0.02},
               .gain = 0.2});
    }
    if (i % 2 == 0) {
      mix.Add({.wave = Wave::kHiss,
               .start = t,
               .hz = 5000,
               .gate = 0.02,
               .env = {0.001, 0.03, 0, 0.02},
               .gain = step % 4 == 2 ? 0.16 : 0.09});
    }
  }
}

engine::AudioClip RenderSong(const Song& song) {
  const double sixteenth = 60.0 / song.bpm / 4;
  Mix mix(static_cast<double>(song.bars.size()) * 16 * sixteenth);
  AddLead(mix, song, sixteenth);
  AddBassAndArp(mix, song, sixteenth);
  AddDrums(mix, song, sixteenth);
  return mix.Finish(1.0, kMusicPeak);
}

constexpr Chord C{48, false}, G{43, false}, Am{45, true}, F{41, false}, E{40, false};

// Bright and bouncy, C major: a square lead over the full beat.
engine::AudioClip TrackOne() {
  return RenderSong({
      .bpm = 132,
      .bars = {C, G, Am, F, C, G, F, G, Am, F, C, G, F, G, C, G},
      .lead = "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 "
              "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 "
              "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2 "
              "F5:4 A5:4 G5:6 r:2 "
              "E5:2 E5:2 G5:2 E5:2 C6:4 G5:4 "
              "B5:2 A5:2 G5:2 D5:2 G5:8 "
              "A5:2 G5:2 F5:2 A5:2 C6:4 A5:4 "
              "G5:4 F5:2 D5:2 B4:4 r:4 "
              "A5:3 G5:1 E5:4 C5:4 E5:4 "
              "F5:3 E5:1 C5:4 A4:4 C5:4 "
              "G5:3 F5:1 E5:4 G5:4 C6:4 "
              "B5:4 A5:4 G5:4 D5:4 "
              "A5:2 C6:2 A5:2 F5:2 G5:2 A5:2 G5:2 F5:2 "
              "G5:2 B5:2 G5:2 D5:2 F5:2 E5:2 D5:2 B4:2 "
              "C5:2 E5:2 G5:2 C6:2 E6:4 D6:4 "
              "B5:4 D6:4 G5:4 r:4",
      .leadVoice = {.wave = Wave::kPulse, .env = {0.004, 0.08, 0.65, 0.04}, .gain = 0.42},
      .arpGain = 0.1,
      .halfTimeDrums = false,
  });
}

// Gentler, A minor: a triangle lead with vibrato and half-time drums.
engine::AudioClip TrackTwo() {
  return RenderSong({
      .bpm = 108,
      .bars = {Am, F, C, G, Am, F, G, E, F, G, Am, E},
      .lead = "A4:4 C5:4 E5:6 D5:2 "
              "C5:4 A4:4 F4:4 A4:4 "
              "G4:4 C5:4 E5:4 G5:4 "
              "F5:4 E5:2 D5:2 B4:8 "
              "A4:2 B4:2 C5:4 E5:4 A5:4 "
              "G5:2 F5:2 E5:4 C5:4 A4:4 "
              "B4:2 C5:2 D5:4 G5:4 F5:4 "
              "E5:8 G#4:4 B4:4 "
              "A5:4 G5:2 F5:2 E5:4 C5:4 "
              "D5:4 E5:2 F5:2 G5:4 B4:4 "
              "C5:4 B4:2 A4:2 E5:4 A4:4 "
              "G#4:4 B4:4 E5:4 r:4",
      .leadVoice = {.wave = Wave::kTriangle,
                    .env = {0.01, 0.1, 0.7, 0.08},
                    .gain = 0.6,
                    .vibratoHz = 5,
                    .vibratoSemitones = 0.25,
                    .vibratoDelay = 0.15},
      .arpGain = 0.07,
      .halfTimeDrums = true,
  });
}

}  // namespace

std::vector<engine::AudioClip> MakeEffects() {
  std::vector<engine::AudioClip> clips;
  clips.push_back(SoftBubble());
  clips.push_back(Click());
  clips.push_back(GameOverSoft());
  clips.push_back(Revive());
  clips.push_back(SoftFall());
  clips.push_back(SpecialFood());
  clips.push_back(EatBlocks());
  clips.push_back(EatLcd());
  clips.push_back(EatNeon());
  clips.push_back(EatPaper());
  clips.push_back(Coins());
  clips.push_back(GameOverRetro());
  return clips;
}

std::vector<engine::AudioClip> MakeThemeEffects() {
  using Make = engine::AudioClip (*)();
  // By theme, in the order of ThemeSound.
  static constexpr Make kMakers[kThemeCount][kThemeSoundCount] = {
      {TurnBlocks, CountBlocks, DeathBlocks},
      {TurnLcd, CountLcd, DeathLcd},
      {TurnNeon, CountNeon, DeathNeon},
      {TurnPaper, CountPaper, DeathPaper},
  };
  std::vector<engine::AudioClip> clips;
  for (const auto& theme : kMakers) {
    for (Make make : theme) clips.push_back(make());
  }
  return clips;
}

std::vector<engine::AudioClip> MakeAllEffects() {
  std::vector<engine::AudioClip> clips = MakeEffects();
  std::vector<engine::AudioClip> themed = MakeThemeEffects();
  clips.insert(clips.end(), std::make_move_iterator(themed.begin()),
               std::make_move_iterator(themed.end()));
  return clips;
}

std::vector<engine::AudioClip> MakeMusic() {
  std::vector<engine::AudioClip> tracks;
  tracks.push_back(TrackOne());
  tracks.push_back(TrackTwo());
  return tracks;
}

}  // namespace synth
