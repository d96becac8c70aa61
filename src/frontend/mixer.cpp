/*
 * Converts clips to the output's sample format, and adds effects and music into the buffer being
 * filled. The calls that start a sound or set the volume only write atomics; Mix picks those up at
 * its next call and alone moves the playing positions. Both players cut their sounds to whole
 * frames and share MixFrom to walk through them.
 */
#include "frontend/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace frontend {

void MixSamples(int16_t* into, const int16_t* from, size_t n, int volume) {
  if (volume <= 0) return;
  for (size_t i = 0; i < n; ++i) {
    const int scaled = from[i] * volume / kMaxMixVolume;
    // The sum is an int, so two loud sounds reach the clamp instead of wrapping: 30000 + 10000 is
    // stored as 32767.
    into[i] = static_cast<int16_t>(std::clamp(into[i] + scaled, INT16_MIN, INT16_MAX));
  }
}

std::vector<int16_t> ConvertClip(const engine::AudioClip& clip, const SampleFormat& output,
                                 float gain) {
  if (clip.samples.empty() || clip.sampleRate < 1000 || clip.sampleRate > 384000) return {};
  if (output.frequency <= 0 || output.channels <= 0 || output.channels > 8) return {};
  const size_t in = clip.samples.size();
  // Rounded up so that a fraction of a frame at the end is kept: 3 samples at 44100 Hz become 2
  // frames at 22050.
  const size_t frames = output.frequency == clip.sampleRate
                            ? in
                            : static_cast<size_t>(std::ceil(static_cast<double>(in) *
                                                            output.frequency / clip.sampleRate));
  const size_t channels = static_cast<size_t>(output.channels);
  if (frames > static_cast<size_t>(INT32_MAX) / 2 / channels) return {};
  const float g = std::clamp(gain, 0.0f, kMaxClipGain);
  std::vector<int16_t> scaled(in);
  for (size_t i = 0; i < in; ++i) {
    const long v = std::lround(clip.samples[i] * g);
    scaled[i] = static_cast<int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX));
  }
  std::vector<int16_t> out(frames * channels);
  const double step = static_cast<double>(clip.sampleRate) / output.frequency;
  for (size_t f = 0; f < frames; ++f) {
    int16_t v = 0;
    if (output.frequency == clip.sampleRate) {
      v = scaled[f];
    } else {
      // Linear between the two input samples around the output's instant.
      const double at = static_cast<double>(f) * step;
      const size_t i = std::min(static_cast<size_t>(at), in - 1);
      // The last sample has no neighbour to blend towards and is held: at a step of 0.5, frame 5
      // of a 3-sample clip falls at 2.5 and takes sample 2 unchanged.
      const size_t next = std::min(i + 1, in - 1);
      const double t = at - static_cast<double>(i);
      v = static_cast<int16_t>(std::lround(scaled[i] + (scaled[next] - scaled[i]) * t));
    }
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(f * channels), channels, v);
  }
  return out;
}

namespace {

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kMaxMixVolume));
}

// Adds `len` samples of `sound` from `*position` to `stream`, wrapping around
// at its end when `loop`; false when a sound that does not loop has ended.
bool MixFrom(const std::vector<int16_t>& sound, bool loop, size_t* position, int16_t* stream,
             size_t len, int volume) {
  size_t done = 0;
  while (done < len) {
    if (*position >= sound.size()) {
      // An empty looping sound must leave here, or the loop would go round without adding a
      // sample.
      if (!loop || sound.empty()) return false;
      *position = 0;
    }
    const size_t n = std::min(len - done, sound.size() - *position);
    MixSamples(stream + done, sound.data() + *position, n, volume);
    done += n;
    *position += n;
  }
  // A sound that ends exactly with the buffer reports its end now, not at the next call.
  return loop || *position < sound.size();
}

}  // namespace

EffectMixer::EffectMixer(std::vector<Clip> clips, SampleFormat format) : format_(format) {
  const size_t frame = static_cast<size_t>(std::max(1, format_.channels));
  for (Clip& clip : clips) {
    auto channel = std::make_unique<Channel>();
    // Cuts a partial last frame: 7 samples in stereo become 6. Otherwise a loop would start again
    // with the channels swapped.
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
  // The serial makes each request differ from the one before, so asking for a sound that is
  // already playing restarts it. The low bit carries play or stop: serial 3 gives 7 to play and 6
  // to stop.
  const uint64_t serial = serial_.fetch_add(1, std::memory_order_relaxed) + 1;
  channels_[static_cast<size_t>(clip)]->request.store(serial * 2 + (play ? 1 : 0),
                                                      std::memory_order_release);
}

void EffectMixer::SetVolume(float volume) {
  volume_.store(MixVolume(volume));
}

void EffectMixer::Mix(int16_t* stream, size_t len) {
  // While held, positions stay and requests remain unseen, so effects go on from where they were.
  if (len == 0 || held_.load()) return;
  const int volume = volume_.load();
  int playing = 0;
  for (const std::unique_ptr<Channel>& c : channels_) {
    const uint64_t request = c->request.load(std::memory_order_acquire);
    if (request != c->seen) {
      c->seen = request;
      c->on = (request & 1) != 0;
      c->position = 0;
    }
    if (!c->on) continue;
    c->on = MixFrom(c->clip.pcm, c->clip.loop, &c->position, stream, len, volume);
    if (c->on) ++playing;
  }
  playing_.store(playing);
}

MusicPlayer::MusicPlayer(std::vector<std::vector<int16_t>> tracks, SampleFormat format)
    : format_(format) {
  SetTracks(std::move(tracks));
}

MusicPlayer::MusicPlayer(SampleFormat format) : format_(format) {}

void MusicPlayer::SetTracks(std::vector<std::vector<int16_t>> tracks) {
  // Once ready_ is true Mix may be reading the tracks, so a later call changes nothing.
  if (ready_.load(std::memory_order_acquire)) return;
  const size_t frame = static_cast<size_t>(std::max(1, format_.channels));
  for (auto& t : tracks) t.resize(t.size() / frame * frame);
  tracks_ = std::move(tracks);
  // Stored last, with release, so that a Mix that sees true also sees the finished tracks.
  ready_.store(true, std::memory_order_release);
}

void MusicPlayer::Play(int track) {
  requested_.store(track, std::memory_order_release);
  // Raised after the track is stored, so that a Mix that sees the new count also sees the track.
  // The count lets the same track be started again.
  generation_.fetch_add(1, std::memory_order_acq_rel);
}

void MusicPlayer::SetVolume(float volume) {
  volume_.store(MixVolume(volume));
}

void MusicPlayer::Mix(int16_t* stream, size_t len) {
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
  // Checked after the request is taken, so a track chosen while held is already current and starts
  // when the hold ends.
  if (current_ < 0 || len == 0 || held_.load()) return;
  const std::vector<int16_t>& t = tracks_[static_cast<size_t>(current_)];
  MixFrom(t, true, &position_, stream, len, volume_.load());
}

}  // namespace frontend
