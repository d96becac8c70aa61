#include "scene/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace synth {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Voices

enum class Wave { kSine, kTriangle, kPulse, kNoise, kHiss };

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
  double hz = 440;
  double hzEnd = 0;  // when > 0, the pitch glides exponentially to it over the gate
  double gate = 0.1;
  Envelope env;
  double gain = 1;
  double duty = 0.5;  // pulse width
  double vibratoHz = 0;
  double vibratoSemitones = 0;
  double vibratoDelay = 0;  // seconds before the vibrato fades in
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

// Smooths the step of a pulse at `phase` (0..1) for a phase increment `dt`,
// which keeps high notes from aliasing into harsh tones.
double PolyBlep(double phase, double dt) {
  if (phase < dt) {
    const double t = phase / dt;
    return t + t - t * t - 1;
  }
  if (phase > 1 - dt) {
    const double t = (phase - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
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

// A mono mix in floating point. In looping mode it has a fixed length and a
// note that runs past the end continues at the start, so the loop is seamless.
class Mix {
 public:
  Mix() = default;
  explicit Mix(double loopSeconds)
      : samples_(static_cast<size_t>(std::lround(loopSeconds * kRate)), 0.0f), loop_(true) {}

  void Add(const Note& n);
  engine::AudioClip Finish(double peak);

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

  // Pitch and loudness change slowly, so they are worked out once per block
  // of samples (the level is interpolated across it); the oscillator runs
  // every sample.
  constexpr long kBlock = 16;
  Noise noise(0x9E3779B9u ^ static_cast<uint32_t>(first * 2654435761u));
  float held = noise.Next(), previous = 0;
  const double glide =
      n.hzEnd > 0 ? std::pow(n.hzEnd / n.hz, kBlock / std::max(1.0, n.gate * kRate)) : 1.0;
  const double vibratoDepth = n.vibratoSemitones * std::log(2.0) / 12.0;
  double hz = n.hz, phase = 0, vibratoPhase = 0;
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
    const double dt = std::min(0.5, f / kRate);
    const long end = std::min(count, block + kBlock);
    const double nextLevel =
        EnvelopeLevel(n.env, static_cast<double>(end) / kRate, n.gate) * n.gain;
    const double levelStep = (nextLevel - level) / static_cast<double>(end - block);
    for (long i = block; i < end; ++i) {
      double v = 0;
      switch (n.wave) {
        case Wave::kSine:
          v = Sine(phase);
          break;
        case Wave::kTriangle:
          v = 2 * std::fabs(2 * phase - 1) - 1;
          break;
        case Wave::kPulse:
          // Centred on zero whatever the width, so no wave carries a DC offset.
          v = (phase < n.duty ? 1.0 : -1.0) + PolyBlep(phase, dt) -
              PolyBlep(phase < n.duty ? phase + 1 - n.duty : phase - n.duty, dt) - (2 * n.duty - 1);
          break;
        case Wave::kNoise:
          v = held;
          break;
        case Wave::kHiss:  // differentiated noise: only the bright part
          v = 0.5 * (held - previous);
          break;
      }
      phase += dt;
      if (phase >= 1) {
        phase -= 1;
        previous = held;
        held = noise.Next();
      }
      out[at] += static_cast<float>(v * level);
      level += levelStep;
      at = at + 1 == size ? 0 : at + 1;
    }
    level = nextLevel;
  }
}

// Removes any offset, fades the ends of a one-shot clip (a loop keeps its
// ends, which join), and scales the loudest sample to `peak` of full scale.
engine::AudioClip Mix::Finish(double peak) {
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
  const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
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

// ---------------------------------------------------------------------------
// Effects

engine::AudioClip SoftBubble() {  // 0
  Mix m;
  for (auto [start, note] : {std::array<double, 2>{0.0, 79}, {0.08, 84}}) {
    m.Add({.start = start, .hz = Midi(note), .gate = 0.16, .env = {0.006, 0.15, 0, 0.05}});
  }
  return m.Finish(0.25);
}

engine::AudioClip Click() {  // 1
  Mix m;
  m.Add({.wave = Wave::kNoise,
         .hz = kRate,
         .gate = 0.003,
         .env = {0.0005, 0.003, 0, 0.004},
         .gain = 0.5});
  m.Add({.hz = 1900, .hzEnd = 1100, .gate = 0.02, .env = {0.0005, 0.02, 0, 0.008}});
  return m.Finish(0.35);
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
  return m.Finish(0.42);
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
  return m.Finish(0.42);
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
  return m.Finish(0.25);
}

engine::AudioClip SpecialFood() {  // 5: sparkly arpeggio with a soft echo
  Mix m;
  const double notes[] = {88, 92, 95, 100};
  for (int i = 0; i < 4; ++i) AddBell(m, 0.045 * i, Midi(notes[i]), 0.25, 1, {{1, 1}, {2, 0.3}});
  AddBell(m, 0.24, Midi(95), 0.2, 0.4, {{1, 1}, {2, 0.25}});
  AddBell(m, 0.285, Midi(100), 0.25, 0.4, {{1, 1}, {2, 0.25}});
  m.Add({.wave = Wave::kHiss, .hz = kRate, .gate = 0.2, .env = {0.05, 0.15, 0, 0.05}, .gain = 0.1});
  return m.Finish(0.4);
}

engine::AudioClip EatBlocky() {  // 6: two hard square steps
  Mix m;
  const Envelope flat{0.001, 0.01, 1, 0.015};
  m.Add({.wave = Wave::kPulse, .hz = Midi(81), .gate = 0.035, .env = flat});
  m.Add({.wave = Wave::kPulse, .start = 0.04, .hz = Midi(88), .gate = 0.05, .env = flat});
  return m.Finish(0.38);
}

engine::AudioClip EatRetroBeep() {  // 7: one thin pulse beep
  Mix m;
  m.Add({.wave = Wave::kPulse,
         .hz = Midi(86),
         .gate = 0.075,
         .env = {0.002, 0.03, 0.8, 0.02},
         .duty = 0.25});
  return m.Finish(0.36);
}

engine::AudioClip EatPop() {  // 8: a sine thrown down in pitch, with a transient
  Mix m;
  m.Add({.hz = 780, .hzEnd = 180, .gate = 0.05, .env = {0.001, 0.06, 0, 0.02}});
  m.Add({.wave = Wave::kNoise,
         .hz = kRate,
         .gate = 0.0015,
         .env = {0.0003, 0.002, 0, 0.003},
         .gain = 0.3});
  return m.Finish(0.45);
}

engine::AudioClip EatChime() {  // 9: a bright bell and its fifth
  Mix m;
  AddBell(m, 0, Midi(88), 0.4, 1, {{1, 1}, {2, 0.35}, {3.01, 0.2}, {5.43, 0.08}});
  AddBell(m, 0.07, Midi(95), 0.3, 0.55, {{1, 1}, {2, 0.3}});
  return m.Finish(0.4);
}

engine::AudioClip Coins() {  // 10: "ka" (metal click) then "ching" (two ringing bells)
  Mix m;
  m.Add({.wave = Wave::kNoise,
         .hz = 9000,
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
  return m.Finish(0.42);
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
         .vibratoHz = 6,
         .vibratoSemitones = 0.3,
         .vibratoDelay = 0.15});
  m.Add({.wave = Wave::kTriangle,
         .start = 0.46,
         .hz = Midi(48),
         .gate = 0.6,
         .env = last,
         .gain = 0.6});
  return m.Finish(0.42);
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
               .hz = kRate,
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
               .hz = kRate,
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
  return mix.Finish(0.3);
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
  clips.push_back(EatBlocky());
  clips.push_back(EatRetroBeep());
  clips.push_back(EatPop());
  clips.push_back(EatChime());
  clips.push_back(Coins());
  clips.push_back(GameOverRetro());
  return clips;
}

std::vector<engine::AudioClip> MakeMusic() {
  std::vector<engine::AudioClip> tracks;
  tracks.push_back(TrackOne());
  tracks.push_back(TrackTwo());
  return tracks;
}

}  // namespace synth
