#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_clip.h"

// Sound through the page's Web Audio context, mixed by the shared mixer as on
// the desktop: effect i plays on channel i (playing it again restarts it; a
// clip marked `loop` repeats until stopped), music track j loops, one global
// volume (the engine's, 0..1) scales both, at the desktop's levels. The page
// pulls the mixed samples (mw_audio_mix) at the context's rate. The browser
// lets the context start only after a touch or a key: the page makes this
// backend then. The music is made when a track is first played.

namespace web {

std::unique_ptr<engine::AudioBackend> MakeWebAudio(
    int sampleRate, std::vector<engine::AudioClip> effects,
    std::function<std::vector<engine::AudioClip>()> makeMusic);

// Hidden, the page mixes nothing and every sound keeps its place.
void HoldWebAudio(bool held);

}  // namespace web
