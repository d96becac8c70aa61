#include "platform/web/web_audio.h"

#include <emscripten.h>

namespace {

// The desktop's mixing levels: effects at 1.15 and music at 0.45 of the
// level they are synthesized at.
constexpr float kEffectGain = 1.15f;
constexpr float kMusicGain = 0.45f;

// Hands a clip to the page: `kind` 0 for an effect, 1 for a music track.
EM_JS(void, js_audio_clip,
      (int kind, int index, const short* samples, int count, int rate, int loop), {
        Module.mw.audioClip(kind, index, HEAP16.subarray(samples >> 1, (samples >> 1) + count),
                            rate, !!loop);
      });
EM_JS(void, js_audio_play, (int kind, int index), { Module.mw.audioPlay(kind, index); });
EM_JS(void, js_audio_stop, (int kind, int index), { Module.mw.audioStop(kind, index); });
EM_JS(void, js_audio_levels, (float effects, float music, float volume),
      { Module.mw.audioLevels(effects, music, volume); });

void Upload(int kind, const std::vector<engine::AudioClip>& clips) {
  for (size_t i = 0; i < clips.size(); ++i) {
    const engine::AudioClip& c = clips[i];
    js_audio_clip(kind, static_cast<int>(i), c.samples.data(), static_cast<int>(c.samples.size()),
                  c.sampleRate, c.loop ? 1 : 0);
  }
}

class WebAudio final : public engine::AudioBackend {
 public:
  WebAudio(std::vector<engine::AudioClip> effects,
           std::function<std::vector<engine::AudioClip>()> makeMusic)
      : effects_(static_cast<int>(effects.size())), makeMusic_(std::move(makeMusic)) {
    Upload(0, effects);
    js_audio_levels(kEffectGain, kMusicGain, 1.0f);
  }

  void PlayEffect(int clip) override {
    if (clip >= 0 && clip < effects_) js_audio_play(0, clip);
  }
  void StopEffect(int clip) override {
    if (clip >= 0 && clip < effects_) js_audio_stop(0, clip);
  }
  void PlayMusic(int track) override {
    if (makeMusic_) {
      const std::vector<engine::AudioClip> music = makeMusic_();
      makeMusic_ = nullptr;
      tracks_ = static_cast<int>(music.size());
      Upload(1, music);
    }
    if (track < 0 || track >= tracks_) return;
    js_audio_stop(1, -1);
    js_audio_play(1, track);
  }
  void StopMusic() override { js_audio_stop(1, -1); }
  void SetVolume(float volume) override {
    js_audio_levels(kEffectGain, kMusicGain, volume < 0 ? 0 : volume > 1 ? 1 : volume);
  }

 private:
  int effects_ = 0;
  int tracks_ = 0;
  std::function<std::vector<engine::AudioClip>()> makeMusic_;
};

}  // namespace

namespace web {

std::unique_ptr<engine::AudioBackend> MakeWebAudio(
    std::vector<engine::AudioClip> effects,
    std::function<std::vector<engine::AudioClip>()> makeMusic) {
  return std::make_unique<WebAudio>(std::move(effects), std::move(makeMusic));
}

}  // namespace web
