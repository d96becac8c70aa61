#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"

// Sound: one player per effect (playing restarts it), one music player, and a
// single global output volume. A backend plays; the engine keeps the state
// and a record of what was started, which headless runs and tests read.

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts clip `clip` on its own channel from the beginning.
  virtual void PlayEffect(int clip) = 0;
  virtual void StopEffect(int clip) = 0;
  virtual void PlayMusic(int track) = 0;
  virtual void StopMusic() = 0;
  // 0 (silent) to 1.
  virtual void SetVolume(float volume) = 0;
};

class Audio {
 public:
  Audio();
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend* backend() const { return backend_.get(); }

  float volume() const { return volume_; }
  void SetVolume(float volume);

  void PlayEffect(int clip);
  void StopEffect(int clip);
  void PlayMusic(int track);
  void StopMusic(int track);
  std::optional<int> music() const { return music_; }

  // Clips started since the last call, in order.
  std::vector<int> DrainPlayed();

 private:
  std::unique_ptr<AudioBackend> backend_;
  float volume_ = 1;
  std::optional<int> music_;
  std::vector<int> played_;
};

// A sound player on a scene object: plays one clip.
class AudioSource : public Component {
 public:
  explicit AudioSource(int clip) : clip_(clip) {}
  int clip() const { return clip_; }
  void Play();
  void Stop();

 private:
  int clip_;
};

// A music player: its track plays while the object is active.
class MusicSource : public Component {
 public:
  explicit MusicSource(int track) : track_(track) {}
  int track() const { return track_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int track_;
};

}  // namespace engine
