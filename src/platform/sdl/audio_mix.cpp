#include "platform/sdl/audio_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sdl {

std::vector<uint8_t> ConvertClip(const engine::AudioClip& clip, const DeviceFormat& device,
                                 float gain) {
  if (clip.samples.empty() || clip.sampleRate < 1000 || clip.sampleRate > 384000) return {};
  if (device.frequency <= 0 || device.channels <= 0 || device.frameBytes() <= 0) return {};
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, device.format,
                        static_cast<Uint8>(device.channels), device.frequency) < 0) {
    return {};
  }
  const size_t inBytes = clip.samples.size() * sizeof(int16_t);
  if (inBytes > static_cast<size_t>(INT32_MAX / std::max(1, cvt.len_mult))) return {};
  cvt.len = static_cast<int>(inBytes);
  std::vector<uint8_t> buf(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  auto* samples = reinterpret_cast<int16_t*>(buf.data());
  const float g = std::clamp(gain, 0.0f, kMaxClipGain);
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    const long v = std::lround(clip.samples[i] * g);
    samples[i] = static_cast<int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX));
  }
  if (cvt.needed) {
    cvt.buf = buf.data();
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    buf.resize(static_cast<size_t>(cvt.len_cvt));
  } else {
    buf.resize(inBytes);
  }
  const size_t frame = static_cast<size_t>(device.frameBytes());
  buf.resize(buf.size() / frame * frame);
  return buf;
}

MusicPlayer::MusicPlayer(std::vector<std::vector<uint8_t>> tracks, DeviceFormat format)
    : format_(format) {
  SetTracks(std::move(tracks));
}

MusicPlayer::MusicPlayer(DeviceFormat format) : format_(format) {}

void MusicPlayer::SetTracks(std::vector<std::vector<uint8_t>> tracks) {
  if (ready_.load(std::memory_order_acquire)) return;
  const size_t frame = static_cast<size_t>(std::max(1, format_.frameBytes()));
  for (auto& t : tracks) t.resize(t.size() / frame * frame);
  tracks_ = std::move(tracks);
  ready_.store(true, std::memory_order_release);
}

void MusicPlayer::Play(int track) {
  requested_.store(track, std::memory_order_release);
  generation_.fetch_add(1, std::memory_order_acq_rel);
}

void MusicPlayer::SetVolume(float volume) {
  volume_.store(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME)));
}

void MusicPlayer::Mix(uint8_t* stream, int len) {
  // Until the tracks are there, a request waits (it starts from the beginning).
  if (!ready_.load(std::memory_order_acquire)) return;
  const unsigned generation = generation_.load(std::memory_order_acquire);
  if (generation != seen_) {
    seen_ = generation;
    const int track = requested_.load(std::memory_order_acquire);
    current_ = track >= 0 && track < static_cast<int>(tracks_.size()) ? track : -1;
    position_ = 0;
    playing_.store(current_);
  }
  if (current_ < 0 || len <= 0 || held_.load()) return;
  const std::vector<uint8_t>& t = tracks_[static_cast<size_t>(current_)];
  if (t.empty()) return;
  const int volume = volume_.load();
  size_t done = 0;
  const size_t want = static_cast<size_t>(len);
  while (done < want) {
    if (position_ >= t.size()) position_ = 0;
    const size_t n = std::min(want - done, t.size() - position_);
    if (volume > 0) {
      SDL_MixAudioFormat(stream + done, t.data() + position_, format_.format,
                         static_cast<Uint32>(n), volume);
    }
    done += n;
    position_ += n;
  }
}

}  // namespace sdl
