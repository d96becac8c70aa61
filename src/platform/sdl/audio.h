#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_clip.h"
#include "frontend/mixer.h"

// Sound through one SDL audio device whose callback mixes the effects and the
// music: effect i plays on channel i (playing it again restarts it; a clip
// marked `loop` repeats until stopped); music track j loops. One global volume (the engine's, 0..1)
// scales both. Effects are mixed at 1.15 times and music at 0.45 times the
// level they are synthesized at: the synthesizer caps an effect's peak at 0.25
// and the music's at 0.22 of full scale, so the three loudest effects with
// their peaks aligned on the music's loudest moment stay below full scale
// (-0.3 dBFS) while one effect peaks at about -11 dBFS.
//
// With no working audio device the game plays silently: the backend logs that
// once and every call does nothing (no stand-in device is opened, whose
// thread would only mix silence). Only one backend should exist at a time (the paused state is
// global). The backend may be made on another thread (opening the device and converting the clips
// take a while); it is used on the main thread only.

namespace sdl {

constexpr float kEffectGain = frontend::kEffectGain;
constexpr float kMusicGain = frontend::kMusicGain;

std::unique_ptr<engine::AudioBackend> MakeSdlAudio(std::vector<engine::AudioClip> effects,
                                                   std::vector<engine::AudioClip> music);
// The same with the music made only when a track is first played, on a thread
// of its own: a game that never plays music never holds it. The music starts
// once it is made.
std::unique_ptr<engine::AudioBackend> MakeSdlAudio(
    std::vector<engine::AudioClip> effects,
    std::function<std::vector<engine::AudioClip>()> makeMusic);
// The same with the effects made only once a device has opened: without one
// nothing is synthesized.
std::unique_ptr<engine::AudioBackend> MakeSdlAudio(
    std::function<std::vector<engine::AudioClip>()> makeEffects,
    std::function<std::vector<engine::AudioClip>()> makeMusic);

// Holds (true) or lets go on (false) every sound of the backend that exists,
// where each was: the desktop driver calls it while the application is
// paused, as a phone silences an app in the background. Does nothing when
// there is no backend.
void SetSdlAudioPaused(bool paused);

}  // namespace sdl
