// The theme sounds: a turn, a countdown number and a death, in each theme's voice.
#include <array>

#include "scene/sound/levels.h"
#include "scene/sound/synth.h"
#include "scene/sound/voice.h"

namespace synth {
namespace {

using namespace voice;

// Theme 0, brick game: square blips and a crumbling fall.
engine::AudioClip TurnBlocks() {
  // A blip of 12 ms, short enough that quick turns in a row stay separate.
  Mix m;
  m.Add({.wave = Wave::kPulse, .hz = Midi(69), .gate = 0.012, .env = {0.001, 0.01, 0.5, 0.006}});
  // The whisper level, 0.035 against 0.09 for a death, keeps a sound heard this often in the
  // background.
  return m.Finish(kWhisper, kEffectPeak);
}

// The same clip serves for each number of the countdown, so it carries no rise or fall from one
// number to the next.
engine::AudioClip CountBlocks() {
  Mix m;
  m.Add({.wave = Wave::kPulse, .hz = Midi(72), .gate = 0.07, .env = {0.001, 0.03, 0.7, 0.02}});
  return m.Finish(kQuiet, kEffectPeak);
}

engine::AudioClip DeathBlocks() {
  Mix m;
  const double notes[] = {67, 62, 57, 50};
  // Four falling notes, 60 ms apart with 50 ms gates, so the steps stay separate.
  for (int i = 0; i < 4; ++i) {
    m.Add({.wave = Wave::kPulse,
           .start = 0.06 * i,
           .hz = Midi(notes[i]),
           .gate = 0.05,
           .env = {0.001, 0.03, 0.6, 0.02}});
  }
  // Starts at 0.2 s, while the last note, held from 0.18 to 0.23 s, still sounds, so the fall runs
  // into the rubble without a gap.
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
  // Much higher and shorter than the countdown beep, 6 ms against 90, so it is heard as a tick
  // more than as a note.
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
  // Falls an octave in 0.32 s, while the 18 Hz tremolo chops it nearly six times, which makes the
  // buzz.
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
  // Slides up five semitones within 15 ms, too fast to hear as two notes; four harmonics keep the
  // saw mild.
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
  // The echo follows a gate of 60 ms, so the clip lasts longer than the note itself.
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
  // The laser drops almost four octaves, from 1400 to 90 Hz.
  AddWithEcho(m,
              {.wave = Wave::kSaw,
               .hz = 1400,
               .hzEnd = 90,
               .gate = 0.3,
               .env = {0.002, 0.1, 0.6, 0.05},
               .harmonics = 10},
              1, 0.12, 0.35);
  // Added directly to the mix so that the burst is not echoed; its gate ends halfway through the
  // laser's.
  m.Add(
      {.wave = Wave::kNoise, .hz = 4000, .gate = 0.15, .env = {0.002, 0.15, 0, 0.05}, .gain = 0.4});
  return m.Finish(kLoud, kEffectPeak);
}

// Theme 3, paper stickers: a paper tick, a wood block and a soft thud.
engine::AudioClip TurnPaper() {
  Mix m;
  m.Add({.wave = Wave::kHiss, .hz = 2500, .gate = 0.008, .env = {0.001, 0.008, 0, 0.006}});
  // Starts together with the hiss, so the two merge into one tick.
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
  // The thud comes first; the wood notes at 0.03 and 0.13 s then step down a fifth, from 67 to 60.
  m.Add({.hz = 160, .hzEnd = 70, .gate = 0.14, .env = {0.002, 0.14, 0, 0.04}});
  AddWood(m, 0.03, Midi(67), 0.2, 0.5);
  AddWood(m, 0.13, Midi(60), 0.25, 0.45);
  // Three short rustles, at 0.02, 0.07 and 0.12 s, spread over the thud's 0.14 s.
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

}  // namespace

// A clip's place is theme * 3 + sound, so the countdown of theme 1 is entry 4, CountLcd.
// Reordering the list would give themes the wrong sounds, because ThemeSoundClip computes
// positions without looking at it.
const std::vector<ClipMaker>& ThemeEffectMakers() {
  // By theme, in the order of ThemeSound.
  static const std::vector<ClipMaker> makers = {
      TurnBlocks, CountBlocks, DeathBlocks, TurnLcd,   CountLcd,   DeathLcd,
      TurnNeon,   CountNeon,   DeathNeon,   TurnPaper, CountPaper, DeathPaper,
  };
  return makers;
}

// Makes new clips at each call; the list of makers is what is kept.
std::vector<engine::AudioClip> MakeThemeEffects() {
  std::vector<engine::AudioClip> clips;
  for (ClipMaker make : ThemeEffectMakers()) clips.push_back(make());
  return clips;
}

}  // namespace synth
