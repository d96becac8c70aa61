/*
 * Mixes the game's sound on demand: the page calls mw_audio_mix for a block of samples, which goes
 * through the one active backend to its effect mixer and its music player. MakeWebAudio fixes the
 * sample format and builds a backend, which makes itself active; with none active, the page gets
 * silence. Effects are converted while the backend is built, whereas music waits for the first
 * PlayMusic.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>

#include "frontend/mixer.h"

namespace {

class WebAudio;
// The backend the page pulls from; one at a time.
WebAudio* active = nullptr;

class WebAudio final : public engine::AudioBackend {
 public:
  WebAudio(frontend::SampleFormat format, const std::vector<engine::AudioClip>& effects,
           std::function<std::vector<engine::AudioClip>()> makeMusic)
      : format_(format), makeMusic_(std::move(makeMusic)) {
    std::vector<frontend::EffectMixer::Clip> clips;
    for (const engine::AudioClip& clip : effects) {
      clips.push_back({frontend::ConvertClip(clip, format_, frontend::kEffectGain), clip.loop});
    }
    effects_ = std::make_unique<frontend::EffectMixer>(std::move(clips), format_);
    music_ = std::make_unique<frontend::MusicPlayer>(format_);
    // The newest backend takes over the page's sound; an older one still alive is no longer pulled
    // from.
    active = this;
  }
  ~WebAudio() override {
    // A replacement built before this one is destroyed is already active, and must stay so.
    if (active == this) active = nullptr;
  }

  void PlayEffect(int clip) override { effects_->Play(clip); }
  void StopEffect(int clip) override { effects_->Stop(clip); }
  void PlayMusic(int track) override {
    if (makeMusic_) {
      // One core and no threads: the music is made at its first play.
      std::vector<std::vector<int16_t>> tracks;
      for (const engine::AudioClip& clip : makeMusic_()) {
        tracks.push_back(frontend::ConvertClip(clip, format_, frontend::kMusicGain));
      }
      // An empty maker marks the music as made, so later plays skip the costly conversion.
      makeMusic_ = nullptr;
      music_->SetTracks(std::move(tracks));
    }
    music_->Play(track);
  }
  void StopMusic() override { music_->Stop(); }
  void SetVolume(float volume) override {
    effects_->SetVolume(volume);
    music_->SetVolume(volume);
  }
  void Hold(bool held) {
    effects_->SetHeld(held);
    music_->SetHeld(held);
  }
  void Mix(int16_t* out, size_t samples) {
    // Both mixers work on this one buffer in turn, so it starts as silence.
    std::fill_n(out, samples, int16_t{0});
    effects_->Mix(out, samples);
    music_->Mix(out, samples);
  }

 private:
  frontend::SampleFormat format_;
  std::function<std::vector<engine::AudioClip>()> makeMusic_;
  std::unique_ptr<frontend::EffectMixer> effects_;
  std::unique_ptr<frontend::MusicPlayer> music_;
};

}  // namespace

// The next `frames` frames of sound, interleaved stereo, into `out`; silence
// without a backend.
extern "C" EMSCRIPTEN_KEEPALIVE void mw_audio_mix(int16_t* out, int frames) {
  // Two samples per frame, matching the two channels set in MakeWebAudio: 128 frames fill 256
  // samples, and a negative count fills none.
  const size_t samples = static_cast<size_t>(std::max(0, frames)) * 2;
  if (!active) {
    std::fill_n(out, samples, int16_t{0});
    return;
  }
  active->Mix(out, samples);
}

namespace web {

std::unique_ptr<engine::AudioBackend> MakeWebAudio(
    int sampleRate, std::vector<engine::AudioClip> effects,
    std::function<std::vector<engine::AudioClip>()> makeMusic) {
  frontend::SampleFormat format;
  format.frequency = std::clamp(sampleRate, 8000, 192000);
  format.channels = 2;
  return std::make_unique<WebAudio>(format, effects, std::move(makeMusic));
}

// Without a backend the request is dropped, not remembered: one made later does not start held
// because of it.
void HoldWebAudio(bool held) {
  if (active) active->Hold(held);
}

}  // namespace web
