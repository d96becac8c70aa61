// The twelve indexed effects.
#include "scene/sound/synth.h"

#include <array>
#include <iterator>

#include "scene/sound/levels.h"
#include "scene/sound/voice.h"

namespace synth {
namespace {

using namespace voice;

// Two notes a fourth apart, the second starting at 80 ms while the first still sounds.
engine::AudioClip SoftBubble() {  // 0
  Mix m;
  // Pairs of start time in seconds and MIDI note. The first pair spells out its type so that the
  // compiler can deduce the type of the list.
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
  // The 3 ms of noise above gives the hard onset; this 20 ms tone, dropping from 1900 to 1100 Hz,
  // gives the click its pitch.
  m.Add({.hz = 1900, .hzEnd = 1100, .gate = 0.02, .env = {0.0005, 0.02, 0, 0.008}});
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip GameOverSoft() {  // 2: "wah wah wah waaah" on a warm triangle
  Mix m;
  const double notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) {
    const double hz = Midi(notes[i]);
    // Ending at 0.97 of the starting pitch makes each "wah" sag by about half a semitone.
    m.Add({.wave = Wave::kTriangle,
           .start = 0.32 * i,
           .hz = hz,
           .hzEnd = hz * 0.97,
           .gate = 0.26,
           .env = {0.015, 0.1, 0.75, 0.05}});
    // The same note an octave lower, with the same timing and envelope so that the two are heard
    // as one voice.
    m.Add({.start = 0.32 * i,
           .hz = hz / 2,
           .gate = 0.26,
           .env = {0.015, 0.1, 0.75, 0.05},
           .gain = 0.35});
  }
  // Shared by the last note and its lower octave so that they fade together. They start at 0.96 s,
  // which is 3 * 0.32, keeping the rhythm of the loop.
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
  // A sweep under the arpeggio that climbs two octaves in 0.21 s and reaches note 84 just as the
  // held chord starts on it. Changing the arpeggio's 0.07 s step means moving this gate and the
  // chord's start as well.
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
  // Notes 88 and 91 complete a C major chord over 84, at lower gains so that 84 stays in front.
  m.Add({.start = 0.21, .hz = Midi(88), .gate = 0.4, .env = held, .gain = 0.35});
  m.Add({.start = 0.21, .hz = Midi(91), .gate = 0.4, .env = held, .gain = 0.3});
  AddBell(m, 0.26, Midi(96), 0.35, 0.25, {{1, 1}, {2.0, 0.3}});
  return m.Finish(kLoud, kEffectPeak);
}

engine::AudioClip SoftFall() {  // 4
  Mix m;
  // Glides down a fifth, from note 67 to 60, during the quarter second it is held.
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
  // The echo repeats the last two notes, each 150 ms after it was first played: note 95 from 0.09
  // to 0.24 s and note 100 from 0.135 to 0.285 s.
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
  // A fifth above the first step. It starts 10 ms after the first one's gate ends, which keeps the
  // two steps distinct.
  m.Add({.wave = Wave::kPulse, .start = 0.045, .hz = Midi(83), .gate = 0.05, .env = step});
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 1 eats with the handheld's thin piezo beep: a narrow pulse, high up.
engine::AudioClip EatLcd() {  // 7
  Mix m;
  // A single beep of 55 ms; the duty of 0.25 gives it a thinner tone than a square wave.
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
  // The body runs an octave below the saw throughout, 900 to 200 Hz against 1800 to 400, and is
  // added directly so that the saw alone is echoed.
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
  // Two wood notes 60 ms apart, the second a fifth higher.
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
  // A pitched blip on top of the noise; both gates end before the first bell enters at 0.06 s.
  m.Add({.wave = Wave::kPulse,
         .hz = Midi(96),
         .gate = 0.03,
         .env = {0.001, 0.03, 0, 0.01},
         .gain = 0.3});
  // The other bells here use a whole-number 2 in their second pair; the uneven 2.76 and 4.1 give
  // these a metallic ring. The list is a named variable so that its values stay alive for both
  // AddBell calls.
  const std::initializer_list<std::array<double, 2>> metal = {{1, 1}, {2.76, 0.25}, {4.1, 0.1}};
  AddBell(m, 0.06, Midi(95), 0.5, 0.8, metal);
  AddBell(m, 0.12, Midi(100), 0.6, 0.7, metal);
  return m.Finish(kLoud, kEffectPeak);
}

engine::AudioClip GameOverRetro() {  // 11: square arpeggio down, a long bent low note
  Mix m;
  const double notes[] = {72, 67, 64};
  // These notes start at 0, 0.14 and 0.28 s. The last note comes at 0.46 instead of 0.42, a slight
  // pause before the long fall.
  for (int i = 0; i < 3; ++i) {
    m.Add({.wave = Wave::kPulse,
           .start = 0.14 * i,
           .hz = Midi(notes[i]),
           .gate = 0.1,
           .env = {0.002, 0.04, 0.7, 0.03}});
  }
  const Envelope last{0.004, 0.15, 0.7, 0.2};
  // Bends down one semitone while the triangle below it holds note 48 steady; the shared envelope
  // ends them together.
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

// By sound index.
constexpr ClipMaker kEffectMakers[kEffectCount] = {
    SoftBubble, Click,  GameOverSoft, Revive,   SoftFall, SpecialFood,
    EatBlocks,  EatLcd, EatNeon,      EatPaper, Coins,    GameOverRetro,
};

// Calls the makers from first up to but not including last. Clips come out in table order, which
// is what makes a clip's position its sound index.
std::vector<engine::AudioClip> Made(const ClipMaker* first, const ClipMaker* last) {
  std::vector<engine::AudioClip> clips;
  for (const ClipMaker* make = first; make != last; ++make) clips.push_back((*make)());
  return clips;
}

}  // namespace

// Makes the indexed effects alone; MakeAllEffects adds the theme sounds.
std::vector<engine::AudioClip> MakeEffects() {
  return Made(std::begin(kEffectMakers), std::end(kEffectMakers));
}

const std::vector<ClipMaker>& EffectMakers() {
  // Built once, at the first call, and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<ClipMaker> makers = [] {
    std::vector<ClipMaker> all(std::begin(kEffectMakers), std::end(kEffectMakers));
    const std::vector<ClipMaker>& themed = ThemeEffectMakers();
    // The theme sounds must follow the twelve effects, as ThemeSoundClip counts on it: the death
    // of theme 2 is 12 + 2 * 3 + 2 = 20.
    all.insert(all.end(), themed.begin(), themed.end());
    return all;
  }();
  return makers;
}

// Uses the same list that EffectMakers hands out, so clips made one at a time from that list match
// these by index.
std::vector<engine::AudioClip> MakeAllEffects() {
  const std::vector<ClipMaker>& makers = EffectMakers();
  return Made(makers.data(), makers.data() + makers.size());
}

}  // namespace synth
