#include "platform/sdl/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "engine/log.h"
#include "platform/sdl/audio_mix.h"

namespace sdl {

namespace {

constexpr int kFrequency = 44100;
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

bool OpenDevice() {
  std::string why = "no sound card or sound server found";
  if (MayHaveSound()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
      return true;
    }
    why = SDL_GetError();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Nothing to hear: no device at all rather than SDL's silent one, whose
  // thread would wake every few milliseconds to mix silence.
  engine::Log::Warning("audio: no audio device (" + why + "); the game plays silently");
  return false;
}

class SdlAudio;
// The backend in use (SDL_mixer is global: there is at most one). A backend
// may be made on another thread; it is in use from its first call on the
// main thread (the engine sets its volume at once).
SdlAudio* active = nullptr;
// What SetSdlAudioPaused asked for last, for a backend not in use yet.
bool pausedWanted = false;

class SdlAudio : public engine::AudioBackend {
 public:
  SdlAudio(std::vector<engine::AudioClip> effects,
           std::function<std::vector<engine::AudioClip>()> makeMusic)
      : makeMusic_(std::move(makeMusic)) {
    open_ = OpenDevice();
    if (!open_) return;
    int channels = 2;
    Uint16 format = AUDIO_S16SYS;
    if (Mix_QuerySpec(&device_.frequency, &format, &channels)) {
      device_.format = format;
      device_.channels = channels;
    }
    Mix_AllocateChannels(static_cast<int>(effects.size()));
    for (const engine::AudioClip& clip : effects) {
      Effect fx;
      fx.pcm = ConvertClip(clip, device_, kEffectGain);
      fx.loop = clip.loop;
      if (!fx.pcm.empty()) {
        fx.chunk = Mix_QuickLoad_RAW(fx.pcm.data(), static_cast<Uint32>(fx.pcm.size()));
      }
      effects_.push_back(std::move(fx));
    }
    music_ = std::make_unique<MusicPlayer>(device_);
    Mix_HookMusic(&SdlAudio::MixMusic, music_.get());
  }

  ~SdlAudio() override {
    if (musicMade_.valid()) musicMade_.wait();
    if (!open_) return;
    if (active == this) active = nullptr;
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (Effect& fx : effects_) {
      if (fx.chunk) Mix_FreeChunk(fx.chunk);  // quick-loaded: the buffer stays ours
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(int clip) override {
    if (const Effect* fx = Find(clip)) Mix_PlayChannel(clip, fx->chunk, fx->loop ? -1 : 0);
  }
  void StopEffect(int clip) override {
    if (Find(clip)) Mix_HaltChannel(clip);
  }
  void PlayMusic(int track) override {
    if (!music_) return;
    if (makeMusic_) {
      // First music: made and converted off the main thread.
      musicMade_ = std::async(std::launch::async, [make = std::move(makeMusic_), device = device_,
                                                   player = music_.get()] {
        std::vector<std::vector<uint8_t>> tracks;
        for (const engine::AudioClip& clip : make()) {
          tracks.push_back(ConvertClip(clip, device, kMusicGain));
        }
        player->SetTracks(std::move(tracks));
      });
      makeMusic_ = nullptr;
    }
    music_->Play(track);
  }
  void StopMusic() override {
    if (music_) music_->Stop();
  }
  void SetPaused(bool paused) {
    if (!open_) return;
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
    music_->SetHeld(paused);
  }
  void SetVolume(float volume) override {
    if (!open_) return;
    Use();
    const float v = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(-1, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    music_->SetVolume(v);
  }

 private:
  struct Effect {
    std::vector<uint8_t> pcm;  // device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
  };

  static void SDLCALL MixMusic(void* player, Uint8* stream, int len) {
    static_cast<MusicPlayer*>(player)->Mix(stream, len);
  }

  // Called on the main thread: the backend is in use from now on, paused if
  // the application is.
  void Use() {
    if (active == this) return;
    active = this;
    if (pausedWanted) SetPaused(true);
  }

  const Effect* Find(int clip) const {
    if (!open_ || clip < 0 || clip >= static_cast<int>(effects_.size())) return nullptr;
    const Effect& fx = effects_[static_cast<size_t>(clip)];
    return fx.chunk ? &fx : nullptr;
  }

  bool open_ = false;
  DeviceFormat device_;
  std::vector<Effect> effects_;
  std::unique_ptr<MusicPlayer> music_;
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
  return std::make_unique<SdlAudio>(std::move(effects), std::move(makeMusic));
}

}  // namespace sdl
