#pragma once

#include <vector>

#include "engine/audio_clip.h"

// The game's sounds, synthesized at start from simple oscillators (sine,
// triangle, pulse, noise) shaped by envelopes, pitch sweeps and vibrato.
// Generation is deterministic: every call returns the same samples.
//
// Clips are mono at 44100 Hz. Effects peak at or below half of full scale and
// music at or below 0.3, so three effects and a track can play together
// without clipping. Effects start and end on silence with no DC offset; music
// tracks loop seamlessly on a bar line.
namespace synth {

// The twelve effects; index i is sound index i (0..11):
//   0, 4  soft chimes (not played by the game)
//   1     button click
//   2     end of game for themes 2 and 3;  11  end of game for themes 0 and 1
//   3     revive after a rewarded video
//   5     special food
//   6..9  ordinary food in themes 0, 1, 2, 3
//   10    coins earned
std::vector<engine::AudioClip> MakeEffects();

// The two looping menu music tracks.
std::vector<engine::AudioClip> MakeMusic();

}  // namespace synth
