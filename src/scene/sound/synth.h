#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio_clip.h"

// The game's sounds, synthesized at start from band-limited oscillators
// (sine, and triangle, pulse and saw as sums of their harmonics, none above
// 10 kHz) and filtered noise, shaped by envelopes, pitch sweeps and vibrato.
// Generation is deterministic: every call returns the same samples.
//
// Clips are mono at 44100 Hz. Effects are scaled to a common loudness with
// peaks at or below a quarter of full scale, and music peaks at 0.22, so the
// three loudest effects and a track can play together without clipping.
// Effects start and end on silence with no DC offset; music tracks loop
// seamlessly on a bar line.
namespace synth {

// A function that makes one clip.
using ClipMaker = engine::AudioClip (*)();

// The twelve effects; index i is sound index i (0..11):
//   0, 4  soft chimes (not played by the game)
//   1     button click
//   2     end of game for themes 2 and 3;  11  end of game for themes 0 and 1
//   3     revive after a rewarded video
//   5     special food
//   6..9  ordinary food in themes 0, 1, 2, 3, each in its theme's voice
//   10    coins earned
std::vector<engine::AudioClip> MakeEffects();

inline constexpr int kEffectCount = 12;
inline constexpr int kThemeCount = 4;

// Sounds of each theme besides the indexed effects, played by its board
// scene: a turn of the snake, each number of the countdown, a death.
enum class ThemeSound { kTurn, kCountdown, kDeath };
inline constexpr int kThemeSoundCount = 3;

// The theme sounds of themes 0..3, kThemeSoundCount per theme in the order of
// ThemeSound.
std::vector<engine::AudioClip> MakeThemeEffects();
// What makes each of MakeThemeEffects' clips, in its order.
const std::vector<ClipMaker>& ThemeEffectMakers();

// Every effect clip a backend plays: the twelve effects, then the theme sounds.
std::vector<engine::AudioClip> MakeAllEffects();

// Clip index of a theme sound among MakeAllEffects().
constexpr int ThemeSoundClip(int theme, ThemeSound sound) {
  return kEffectCount + theme * kThemeSoundCount + static_cast<int>(sound);
}

// The two looping menu music tracks.
std::vector<engine::AudioClip> MakeMusic();

// The music made a few notes at a time, for a front end with one thread that
// makes it in idle moments: Step draws up to `notes` notes of each track and
// says whether all are drawn; Take draws the rest and gives the tracks, the
// same samples as MakeMusic's.
class MusicMaker {
 public:
  MusicMaker();
  ~MusicMaker();
  MusicMaker(const MusicMaker&) = delete;
  MusicMaker& operator=(const MusicMaker&) = delete;
  bool Step(size_t notes);
  std::vector<engine::AudioClip> Take();

 private:
  struct Tracks;
  std::unique_ptr<Tracks> tracks_;
};

// What makes each of MakeAllEffects' clips, in its order: a front end may
// make them one at a time.
const std::vector<ClipMaker>& EffectMakers();

}  // namespace synth
