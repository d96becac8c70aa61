#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/audio_clip.h"

// The synthesizer's voices and mixer, shared by the effects, the theme sounds
// and the music.
//
// Every tone is band-limited by construction: pulse, triangle and saw waves
// are sums of their harmonics (additive synthesis), and no harmonic above
// kCeiling is ever added, so nothing folds back below the Nyquist frequency
// as aliasing. Harmonics fade out smoothly just below the ceiling, so a
// pitch glide never switches one on or off with a click. Noise is filtered
// to a band under the ceiling with a windowed-sinc filter.
namespace synth::voice {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
// No tone has a harmonic above kCeiling; harmonics fade out from kTaperFrom.
inline constexpr double kCeiling = 10000;
inline constexpr double kTaperFrom = 8000;
// The top of every noise band.
inline constexpr double kNoiseTop = 9000;
inline constexpr int kMaxHarmonics = 256;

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

// Frequency of a MIDI note number (69 is A4, 440 Hz).
double Midi(double note);

// A mono mix in floating point. In looping mode it has a fixed length and a
// note that runs past the end continues at the start, so the loop is seamless.
class Mix {
 public:
  Mix() = default;
  explicit Mix(double loopSeconds)
      : samples_(static_cast<size_t>(std::lround(loopSeconds * kRate)), 0.0f), loop_(true) {}

  void Add(const Note& n);
  // From now on the notes added are kept and drawn later, a few at a time by
  // Render and the rest by Finish, in the order added: the same samples as
  // drawn at once, for a front end that makes its music in idle moments.
  void Defer() { deferred_ = true; }
  // Draws up to `notes` of the kept notes; true when none is left.
  bool Render(size_t notes);
  // Scales the clip so that its loudest 50 ms have the RMS level `loudness`,
  // but never lets a sample go above `peak`.
  engine::AudioClip Finish(double loudness, double peak);

 private:
  void Draw(const Note& n);

  std::vector<float> samples_;
  bool loop_ = false;
  bool deferred_ = false;
  std::vector<Note> kept_;
  size_t drawn_ = 0;
};

// A struck bell: a few sine partials (frequency ratio, level), the higher
// ones dying sooner.
void AddBell(Mix& mix, double start, double hz, double decay, double gain,
             std::initializer_list<std::array<double, 2>> partials);

// A struck wooden bar (marimba, wood block): a sine with the bar's high
// partial at about four times its pitch, both dying fast.
void AddWood(Mix& mix, double start, double hz, double decay, double gain);

// A note and its echoes, each `delay` later and `fall` times quieter.
void AddWithEcho(Mix& mix, Note n, int echoes, double delay, double fall);

}  // namespace synth::voice
