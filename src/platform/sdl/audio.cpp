#include "platform/sdl/audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "engine/log.h"
#include "frontend/mixer.h"

namespace sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Whether there may be anything to play on: a sound card, or a sound server
// to talk to. Without either, probing SDL's drivers only fills standard error
// with ALSA's complaints before failing.
bool MayHaveSound() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (EnvSet("SDL_AUDIODRIVER") || EnvSet("PULSE_SERVER") || fs::exists("/dev/snd", ec)) {
    return true;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  const fs::path dir(runtime);
  return fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec);
}

// Opens the device, paused, with `callback` mixing into it; 0 when there is none.
SDL_AudioDeviceID OpenDevice(SDL_AudioCallback callback, void* userdata) {
  std::string why = "no sound card or sound server found";
  if (MayHaveSound()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{};
      want.freq = kFrequency;
      want.format = AUDIO_S16SYS;  // the mixers' interleaved 16-bit samples
      want.channels = kChannels;
      want.samples = kBufferFrames;
      want.callback = callback;
      want.userdata = userdata;
      // No changes allowed: SDL converts to whatever the device takes.
      if (SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0)) {
        return device;
      }
    }
    why = SDL_GetError();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Nothing to hear: no device at all rather than SDL's silent one, whose
  // thread would wake every few milliseconds to mix silence.
  engine::Log::Warning("audio: no audio device (" + why + "); the game plays silently");
  return 0;
}

class SdlAudio;
// The backend in use (the paused state is global: there is at most one). A backend
// may be made on another thread; it is in use from its first call on the
// main thread (the engine sets its volume at once).
SdlAudio* active = nullptr;
// What SetSdlAudioPaused asked for last, for a backend not in use yet.
bool pausedWanted = false;

class SdlAudio : public engine::AudioBackend {
 public:
  SdlAudio(const std::function<std::vector<engine::AudioClip>()>& makeEffects,
           std::function<std::vector<engine::AudioClip>()> makeMusic)
      : makeMusic_(std::move(makeMusic)) {
    // The device opens paused: its callback runs only once the mixers exist.
    device_id_ = OpenDevice(&SdlAudio::Fill, this);
    if (!device_id_) return;
    std::vector<frontend::EffectMixer::Clip> clips;
    for (const engine::AudioClip& clip :
         makeEffects ? makeEffects() : std::vector<engine::AudioClip>{}) {
      clips.push_back({frontend::ConvertClip(clip, device_, kEffectGain), clip.loop});
    }
    effects_ = std::make_unique<frontend::EffectMixer>(std::move(clips), device_);
    music_ = std::make_unique<frontend::MusicPlayer>(device_);
    SDL_PauseAudioDevice(device_id_, 0);
  }

  ~SdlAudio() override {
    if (musicMade_.valid()) musicMade_.wait();
    if (active == this) active = nullptr;
    if (!device_id_) return;
    SDL_CloseAudioDevice(device_id_);  // waits for a callback under way
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(int clip) override {
    if (device_id_) effects_->Play(clip);
  }
  void StopEffect(int clip) override {
    if (device_id_) effects_->Stop(clip);
  }
  void PlayMusic(int track) override {
    if (!device_id_) return;
    if (makeMusic_) {
      // First music: made and converted off the main thread.
      musicMade_ = std::async(std::launch::async, [make = std::move(makeMusic_), device = device_,
                                                   player = music_.get()] {
        std::vector<std::vector<int16_t>> tracks;
        for (const engine::AudioClip& clip : make()) {
          tracks.push_back(frontend::ConvertClip(clip, device, kMusicGain));
        }
        player->SetTracks(std::move(tracks));
      });
      makeMusic_ = nullptr;
    }
    music_->Play(track);
  }
  void StopMusic() override {
    if (device_id_) music_->Stop();
  }
  // A paused device does not call back at all: nothing is mixed meanwhile.
  void SetPaused(bool paused) {
    if (!device_id_) return;
    effects_->SetHeld(paused);
    music_->SetHeld(paused);
    SDL_PauseAudioDevice(device_id_, paused ? 1 : 0);
  }
  void SetVolume(float volume) override {
    if (!device_id_) return;
    Use();
    effects_->SetVolume(volume);
    music_->SetVolume(volume);
  }

 private:
  // The device's callback, on the audio thread: silence, then the effects
  // and the music added to it. The device takes the mixers' own format
  // (SDL converts to whatever the sound card wants), so it only pulls samples.
  static void SDLCALL Fill(void* self, Uint8* stream, int len) {
    auto* audio = static_cast<SdlAudio*>(self);
    const size_t samples = static_cast<size_t>(std::max(0, len)) / sizeof(int16_t);
    auto* out = reinterpret_cast<int16_t*>(stream);
    std::fill_n(out, samples, int16_t{0});
    audio->effects_->Mix(out, samples);
    audio->music_->Mix(out, samples);
  }

  // Called on the main thread: the backend is in use from now on, paused if
  // the application is.
  void Use() {
    if (active == this) return;
    active = this;
    if (pausedWanted) SetPaused(true);
  }

  const frontend::SampleFormat device_{kFrequency, kChannels};
  std::unique_ptr<frontend::EffectMixer> effects_;
  std::unique_ptr<frontend::MusicPlayer> music_;
  SDL_AudioDeviceID device_id_ = 0;
  std::function<std::vector<engine::AudioClip>()> makeMusic_;
  std::future<void> musicMade_;
};

}  // namespace

void SetSdlAudioPaused(bool paused) {
  pausedWanted = paused;
  if (active) active->SetPaused(paused);
}

std::unique_ptr<engine::AudioBackend> MakeSdlAudio(std::vector<engine::AudioClip> effects,
                                                   std::vector<engine::AudioClip> music) {
  auto given = std::make_shared<std::vector<engine::AudioClip>>(std::move(music));
  return MakeSdlAudio(std::move(effects), [given] { return std::move(*given); });
}

std::unique_ptr<engine::AudioBackend> MakeSdlAudio(
    std::vector<engine::AudioClip> effects,
    std::function<std::vector<engine::AudioClip>()> makeMusic) {
  auto given = std::make_shared<std::vector<engine::AudioClip>>(std::move(effects));
  return MakeSdlAudio([given] { return std::move(*given); }, std::move(makeMusic));
}

std::unique_ptr<engine::AudioBackend> MakeSdlAudio(
    std::function<std::vector<engine::AudioClip>()> makeEffects,
    std::function<std::vector<engine::AudioClip>()> makeMusic) {
  return std::make_unique<SdlAudio>(makeEffects, std::move(makeMusic));
}

}  // namespace sdl
