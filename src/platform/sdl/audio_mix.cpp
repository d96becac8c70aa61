/*
 * Converts clips to the device's format and adds them into its buffer. Callers post requests and
 * volume through atomics; Mix, on the audio thread, picks them up at its next call and alone moves
 * the playback positions. Effects have one channel per clip, while music has one current track,
 * which may be asked for before the tracks arrive.
 */
#include "platform/sdl/audio_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sdl {

// Every failure gives an empty result; as an effect, such a clip fails Has and requests for it are
// ignored.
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
  // SDL converts in place and counts bytes in an int, so the input times its largest growth,
  // len_mult, must fit one, and the buffer is sized for that growth.
  if (inBytes > static_cast<size_t>(INT32_MAX / std::max(1, cvt.len_mult))) return {};
  cvt.len = static_cast<int>(inBytes);
  std::vector<uint8_t> buf(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  auto* samples = reinterpret_cast<int16_t*>(buf.data());
  const float g = std::clamp(gain, 0.0f, kMaxClipGain);
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    // With g = 1.15 a sample of 30000 becomes 34500 and is held at 32767 instead of wrapping to a
    // negative value.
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
  // Cuts to whole frames: with 4-byte frames 1003 bytes become 1000, so a loop never wraps in
  // mid-frame and shifts the channels.
  buf.resize(buf.size() / frame * frame);
  return buf;
}

namespace {

int MixVolume(float volume) {
  // SDL's full volume is 128, so 0.5 gives 64.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
}

// Adds `len` bytes of `sound` from `*position` to `stream`, wrapping around at
// its end when `loop`; false when a sound that does not loop has ended.
bool MixFrom(const std::vector<uint8_t>& sound, bool loop, size_t* position, uint8_t* stream,
             size_t len, SDL_AudioFormat format, int volume) {
  size_t done = 0;
  while (done < len) {
    if (*position >= sound.size()) {
      // An empty sound must end even when it loops, or `done` would never advance.
      if (!loop || sound.empty()) return false;
      *position = 0;
    }
    const size_t n = std::min(len - done, sound.size() - *position);
    // At volume 0 the position still moves on, so a muted sound keeps its time.
    if (volume > 0) {
      SDL_MixAudioFormat(stream + done, sound.data() + *position, format, static_cast<Uint32>(n),
                         volume);
    }
    done += n;
    *position += n;
  }
  return loop || *position < sound.size();
}

}  // namespace

EffectMixer::EffectMixer(std::vector<Clip> clips, DeviceFormat format) : format_(format) {
  const size_t frame = static_cast<size_t>(std::max(1, format_.frameBytes()));
  for (Clip& clip : clips) {
    // Channels are held by pointer because their atomics cannot be moved when the vector grows.
    auto channel = std::make_unique<Channel>();
    clip.pcm.resize(clip.pcm.size() / frame * frame);
    channel->clip = std::move(clip);
    channels_.push_back(std::move(channel));
  }
}

bool EffectMixer::Has(int clip) const {
  return clip >= 0 && clip < static_cast<int>(channels_.size()) &&
         !channels_[static_cast<size_t>(clip)]->clip.pcm.empty();
}

void EffectMixer::Ask(int clip, bool play) {
  if (!Has(clip)) return;
  // The serial makes each request differ and the low bit tells play from stop: a play with serial
  // 5 stores 11, a stop with serial 6 stores 12. A repeated play is thus seen as new and restarts
  // the clip.
  const uint64_t serial = serial_.fetch_add(1, std::memory_order_relaxed) + 1;
  channels_[static_cast<size_t>(clip)]->request.store(serial * 2 + (play ? 1 : 0),
                                                      std::memory_order_release);
}

void EffectMixer::SetVolume(float volume) {
  volume_.store(MixVolume(volume));
}

void EffectMixer::Mix(uint8_t* stream, int len) {
  // While held, positions stand still and requests wait for the first call after.
  if (len <= 0 || held_.load()) return;
  const int volume = volume_.load();
  int playing = 0;
  for (const std::unique_ptr<Channel>& c : channels_) {
    const uint64_t request = c->request.load(std::memory_order_acquire);
    // Only a channel's latest request counts: a play and a stop between two calls leave it silent.
    if (request != c->seen) {
      c->seen = request;
      c->on = (request & 1) != 0;
      c->position = 0;
    }
    if (!c->on) continue;
    c->on = MixFrom(c->clip.pcm, c->clip.loop, &c->position, stream, static_cast<size_t>(len),
                    format_.format, volume);
    if (c->on) ++playing;
  }
  playing_.store(playing);
}

MusicPlayer::MusicPlayer(std::vector<std::vector<uint8_t>> tracks, DeviceFormat format)
    : format_(format) {
  SetTracks(std::move(tracks));
}

MusicPlayer::MusicPlayer(DeviceFormat format) : format_(format) {}

void MusicPlayer::SetTracks(std::vector<std::vector<uint8_t>> tracks) {
  // The tracks can be set only once: after ready_ is published Mix reads them without a lock, and
  // replacing them would free memory it may be using.
  if (ready_.load(std::memory_order_acquire)) return;
  const size_t frame = static_cast<size_t>(std::max(1, format_.frameBytes()));
  for (auto& t : tracks) t.resize(t.size() / frame * frame);
  tracks_ = std::move(tracks);
  ready_.store(true, std::memory_order_release);
}

void MusicPlayer::Play(int track) {
  requested_.store(track, std::memory_order_release);
  // Raised after the track is stored, so a Mix that sees the new count also sees the track; it
  // also lets the same track restart.
  generation_.fetch_add(1, std::memory_order_acq_rel);
}

void MusicPlayer::SetVolume(float volume) {
  volume_.store(MixVolume(volume));
}

void MusicPlayer::Mix(uint8_t* stream, int len) {
  // Until the tracks are there, a request waits (it starts from the beginning).
  if (!ready_.load(std::memory_order_acquire)) return;
  const unsigned generation = generation_.load(std::memory_order_acquire);
  if (generation != seen_) {
    seen_ = generation;
    const int track = requested_.load(std::memory_order_acquire);
    // An index outside the tracks, negative ones included, selects silence.
    current_ = track >= 0 && track < static_cast<int>(tracks_.size()) ? track : -1;
    position_ = 0;
    playing_.store(current_);
  }
  // Unlike an effect, a new track is taken up even while held; it just does not advance.
  if (current_ < 0 || len <= 0 || held_.load()) return;
  const std::vector<uint8_t>& t = tracks_[static_cast<size_t>(current_)];
  MixFrom(t, true, &position_, stream, static_cast<size_t>(len), format_.format, volume_.load());
}

}  // namespace sdl
