#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio_clip.h"

// The parts of the sound backend that do not need a device: converting the
// engine's clips to the output's format, the effect channels and the looping
// music player. A device's callback (or a page's audio worklet) only pulls
// samples from them: Mix adds into a buffer of silence, saturating.

namespace frontend {

// Interleaved signed 16-bit samples, `channels` per frame.
struct SampleFormat {
  int frequency = 44100;
  int channels = 2;
};

// The levels every front end mixes at, against the level the synthesizer
// makes: the synthesizer caps an effect's peak at 0.25 and the music's at
// 0.22 of full scale, so the three loudest effects with their peaks aligned
// on the music's loudest moment stay below full scale (-0.3 dBFS) while one
// effect peaks at about -11 dBFS.
inline constexpr float kEffectGain = 1.15f;
inline constexpr float kMusicGain = 0.45f;

// The loudest volume of a mix: samples are added unscaled.
inline constexpr int kMaxMixVolume = 128;

// Adds `n` samples of `from`, scaled by `volume` (0..kMaxMixVolume), to
// `into`; a sum past full scale saturates instead of wrapping around.
void MixSamples(int16_t* into, const int16_t* from, size_t n, int volume);

// The highest gain ConvertClip applies.
inline constexpr float kMaxClipGain = 4.0f;

// The clip's mono 16-bit samples, scaled by `gain` (0..kMaxClipGain; a sample
// pushed past full scale saturates instead of wrapping around),
// resampled (linearly) to the output's rate and copied to each of its
// channels. Empty for an empty clip, a sample rate outside 1000..384000 or an
// output without channels or rate. Always whole frames.
std::vector<int16_t> ConvertClip(const engine::AudioClip& clip, const SampleFormat& output,
                                 float gain);

// Plays effects, one channel per clip (already in the output format): playing
// a clip again restarts it, a looping clip repeats until stopped. Play, Stop,
// SetVolume and SetHeld may be called from any thread while Mix runs on the
// audio thread; of the calls between two mixes the last on a channel holds.
class EffectMixer {
 public:
  struct Clip {
    std::vector<int16_t> pcm;
    bool loop = false;
  };
  EffectMixer(std::vector<Clip> clips, SampleFormat format);

  size_t size() const { return channels_.size(); }
  // Whether `clip` names a channel with something to play.
  bool Has(int clip) const;
  void Play(int clip) { Ask(clip, true); }
  void Stop(int clip) { Ask(clip, false); }
  // 0..1, for every channel.
  void SetVolume(float volume);
  // While held, Mix adds nothing and every channel keeps its place.
  void SetHeld(bool held) { held_.store(held); }
  // How many channels the last Mix found playing.
  int playing() const { return playing_.load(); }

  // Adds every playing channel to `stream` (`samples` samples in the output
  // format, whole frames).
  void Mix(int16_t* stream, size_t samples);

 private:
  struct Channel {
    Clip clip;
    // The last request: its serial number times two, plus one to play.
    std::atomic<uint64_t> request{0};
    // Audio thread only.
    uint64_t seen = 0;
    bool on = false;
    size_t position = 0;
  };
  void Ask(int clip, bool play);

  std::vector<std::unique_ptr<Channel>> channels_;
  SampleFormat format_;
  std::atomic<uint64_t> serial_{0};
  std::atomic<int> volume_{kMaxMixVolume};
  std::atomic<bool> held_{false};
  std::atomic<int> playing_{0};
};

// Plays one of several tracks (already in the output format) in a loop.
// Play, Stop and SetVolume may be called from any thread while Mix runs on
// the audio thread; a new Play starts its track from the beginning at the
// next Mix.
class MusicPlayer {
 public:
  MusicPlayer(std::vector<std::vector<int16_t>> tracks, SampleFormat format);
  // With no tracks yet: Mix adds nothing until SetTracks hands them over.
  explicit MusicPlayer(SampleFormat format);
  // The tracks of a player made without them; once only, from any thread. A
  // track asked for before they came starts from its beginning then.
  void SetTracks(std::vector<std::vector<int16_t>> tracks);

  void Play(int track);
  void Stop() { Play(-1); }
  // 0..1
  void SetVolume(float volume);
  // While held, Mix adds nothing and the track keeps its place.
  void SetHeld(bool held) { held_.store(held); }
  // The track playing as seen by the last Mix (-1: none).
  int playing() const { return playing_.load(); }

  // Adds the current track to `stream` (`samples` samples in the output
  // format, whole frames), wrapping around at the track's end.
  void Mix(int16_t* stream, size_t samples);

 private:
  std::vector<std::vector<int16_t>> tracks_;
  SampleFormat format_;
  std::atomic<bool> ready_{false};
  std::atomic<int> requested_{-1};
  std::atomic<unsigned> generation_{0};
  std::atomic<int> volume_{kMaxMixVolume};
  std::atomic<int> playing_{-1};
  std::atomic<bool> held_{false};
  // Audio thread only.
  unsigned seen_ = 0;
  int current_ = -1;
  size_t position_ = 0;
};

}  // namespace frontend
