#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_clip.h"

// Sound through the page's Web Audio context: effect i plays on channel i
// (playing it again restarts it; a clip marked `loop` repeats until stopped),
// music track j loops, and one global volume (the engine's, 0..1) scales
// both. Effects and music keep the desktop's levels against each other. The
// browser lets the context start only after a touch or a key: the page makes
// this backend then. The music is made when a track is first played.

namespace web {

std::unique_ptr<engine::AudioBackend> MakeWebAudio(
    std::vector<engine::AudioClip> effects,
    std::function<std::vector<engine::AudioClip>()> makeMusic);

}  // namespace web
