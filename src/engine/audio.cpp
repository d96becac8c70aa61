/*
 * Passes sound requests to a replaceable backend while keeping the volume, the current music track
 * and a list of played effects itself. Because that state lives here, everything works without a
 * backend, and one set later receives the current volume and music. The source components only
 * forward their clip or track to the engine's audio.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

namespace {
constexpr size_t kMaxRecordedPlays = 100000;
}

Audio::Audio() = default;

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  if (!backend_) return;
  backend_->SetVolume(volume_);
  // A backend that comes late plays the music that is already on.
  if (music_) backend_->PlayMusic(*music_);
}

void Audio::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (backend_) backend_->SetVolume(volume_);
}

void Audio::PlayEffect(int clip) {
  // At the limit the oldest play is dropped, which bounds the list when nobody drains it.
  if (played_.size() >= kMaxRecordedPlays) played_.erase(played_.begin());
  played_.push_back(clip);
  if (backend_) backend_->PlayEffect(clip);
}

void Audio::StopEffect(int clip) {
  if (backend_) backend_->StopEffect(clip);
}

void Audio::PlayMusic(int track) {
  music_ = track;
  if (backend_) backend_->PlayMusic(track);
}

void Audio::StopMusic(int track) {
  // Only the current track can be stopped. If track 2 starts before the source of track 1 is
  // disabled, the late stop for 1 leaves 2 playing.
  if (music_ != track) return;
  music_.reset();
  if (backend_) backend_->StopMusic();
}

std::vector<int> Audio::DrainPlayed() {
  std::vector<int> out;
  // The swap hands over the recorded plays and leaves the list empty, so each play is returned
  // once.
  out.swap(played_);
  return out;
}

void AudioSource::Play() {
  engine().audio().PlayEffect(clip_);
}

void AudioSource::Stop() {
  engine().audio().StopEffect(clip_);
}

void MusicSource::OnEnable() {
  engine().audio().PlayMusic(track_);
}

void MusicSource::OnDisable() {
  engine().audio().StopMusic(track_);
}

}  // namespace engine
