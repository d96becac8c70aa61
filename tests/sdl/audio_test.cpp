#include "platform/sdl/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/log.h"
#include "frontend/mixer.h"
#include "scene/sound/synth.h"
#include "worst_mix.h"

namespace sdl {
namespace {

using frontend::ConvertClip;
using frontend::EffectMixer;
using frontend::MusicPlayer;
using frontend::SampleFormat;

const SampleFormat kStereo16{44100, 2};

engine::AudioClip Clip(std::vector<int16_t> samples, int rate = 44100) {
  engine::AudioClip c;
  c.sampleRate = rate;
  c.samples = std::move(samples);
  return c;
}

TEST(ConvertClipTest, MonoBecomesStereoScaledByTheGain) {
  const auto pcm = ConvertClip(Clip({1000, -2000, 32767}), kStereo16, 0.5f);
  const std::vector<int16_t> want{500, 500, -1000, -1000, 16384, 16384};
  ASSERT_EQ(pcm.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(pcm[i], want[i], 1) << i;  // SDL rounds
}

TEST(ConvertClipTest, AGainAboveOneSaturatesInsteadOfWrapping) {
  const auto pcm = ConvertClip(Clip({1000, 30000, -30000}), kStereo16, 2.0f);
  const std::vector<int16_t> want{2000, 2000, 32767, 32767, -32768, -32768};
  ASSERT_EQ(pcm.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(pcm[i], want[i], 1) << i;
}

// The game's own clips at the backend's gains: one effect is heard well
// (peak at least -12 dBFS) and the worst moment, the three loudest effects
// with their peaks aligned on the music's loudest sample, lands between
// -6 dBFS and full scale, never past it.
TEST(ConvertClipTest, TheGamesSoundsAtTheBackendGainsAreLoudAndNeverClip) {
  const SampleFormat mono{44100, 1};
  std::vector<std::vector<int16_t>> effects;
  for (const engine::AudioClip& c : synth::MakeAllEffects())
    effects.push_back(ConvertClip(c, mono, kEffectGain));
  std::sort(effects.begin(), effects.end(), [](const auto& a, const auto& b) {
    return std::abs(a[LoudestSampleAt(a)]) > std::abs(b[LoudestSampleAt(b)]);
  });
  ASSERT_GE(effects.size(), 3u);
  EXPECT_GE(std::abs(effects[0][LoudestSampleAt(effects[0])]), 32768 / 4);
  for (const engine::AudioClip& c : synth::MakeMusic()) {
    const std::vector<int16_t> track = ConvertClip(c, mono, kMusicGain);
    ASSERT_FALSE(track.empty());
    const int loudest = WorstMixPeak(track, {&effects[0], &effects[1], &effects[2]});
    EXPECT_LE(loudest, 32767);
    EXPECT_GE(loudest, 32768 / 2);
  }
}

TEST(ConvertClipTest, ResamplesToTheDeviceRateInWholeFrames) {
  const std::vector<int16_t> pcm =
      ConvertClip(Clip(std::vector<int16_t>(22050, 100), 22050), kStereo16, 1.0f);
  EXPECT_EQ(pcm.size() % 2, 0u);
  EXPECT_NEAR(static_cast<double>(pcm.size() / 2), 44100.0, 64.0);
  const SampleFormat mono48{48000, 1};
  const std::vector<int16_t> f = ConvertClip(Clip(std::vector<int16_t>(4410, 100)), mono48, 1);
  EXPECT_NEAR(static_cast<double>(f.size()), 4800.0, 16.0);
}

TEST(ConvertClipTest, RefusesClipsItCannotPlay) {
  EXPECT_TRUE(ConvertClip(Clip({}), kStereo16, 1).empty());
  EXPECT_TRUE(ConvertClip(Clip({1, 2, 3}, 0), kStereo16, 1).empty());
  EXPECT_TRUE(ConvertClip(Clip({1, 2, 3}, -44100), kStereo16, 1).empty());
  EXPECT_TRUE(ConvertClip(Clip({1, 2, 3}, 10'000'000), kStereo16, 1).empty());
  EXPECT_TRUE(ConvertClip(Clip({1, 2, 3}), SampleFormat{44100, 0}, 1).empty());
}

// Tracks of whole stereo frames whose left samples count up from `start`.
std::vector<int16_t> Track(int frames, int16_t start) {
  std::vector<int16_t> s;
  for (int i = 0; i < frames; ++i) {
    s.push_back(static_cast<int16_t>(start + i));
    s.push_back(0);
  }
  return s;
}

// The left samples of `frames` frames mixed into silence.
template <typename Mixer>
std::vector<int16_t> MixFrames(Mixer& player, int frames) {
  std::vector<int16_t> both(static_cast<size_t>(frames) * 2, 0);
  player.Mix(both.data(), both.size());
  std::vector<int16_t> left;
  for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
  return left;
}

TEST(MusicPlayerTest, LoopsTheTrackAndRestartsOnPlay) {
  MusicPlayer player({Track(3, 10), Track(2, 50)}, kStereo16);
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{0, 0})) << "nothing plays at first";
  player.Play(0);
  EXPECT_EQ(MixFrames(player, 5), (std::vector<int16_t>{10, 11, 12, 10, 11}));
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{12, 10}));
  EXPECT_EQ(player.playing(), 0);
  player.Play(0);  // again: from the start
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{10, 11}));
  player.Play(1);
  EXPECT_EQ(MixFrames(player, 3), (std::vector<int16_t>{50, 51, 50}));
  player.Stop();
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{0, 0}));
  EXPECT_EQ(player.playing(), -1);
}

TEST(MusicPlayerTest, MusicAskedForBeforeItsTracksStartsWhenTheyCome) {
  MusicPlayer player(kStereo16);
  player.Play(0);
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{0, 0}));
  std::thread maker([&] { player.SetTracks({Track(3, 10)}); });
  maker.join();
  EXPECT_EQ(MixFrames(player, 4), (std::vector<int16_t>{10, 11, 12, 10}));
  player.SetTracks({Track(3, 70)});  // the first tracks stay
  EXPECT_EQ(MixFrames(player, 1), (std::vector<int16_t>{11}));
}

TEST(MusicPlayerTest, HeldMusicIsSilentAndGoesOnWhereItWas) {
  MusicPlayer player({Track(5, 10)}, kStereo16);
  player.Play(0);
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{10, 11}));
  player.SetHeld(true);
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{0, 0}));
  player.SetHeld(false);
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{12, 13}));
}

TEST(MusicPlayerTest, VolumeAndUnknownTracks) {
  MusicPlayer player({Track(4, 1000)}, kStereo16);
  player.Play(0);
  player.SetVolume(0);
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{0, 0}));
  player.SetVolume(0.5f);
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{501, 501}));
  player.Play(7);
  EXPECT_EQ(MixFrames(player, 2), (std::vector<int16_t>{0, 0}));
  player.Play(-3);
  EXPECT_EQ(MixFrames(player, 1), (std::vector<int16_t>{0}));
}

TEST(EffectMixerTest, EachClipPlaysOnItsOwnChannelAndAddsUp) {
  EffectMixer mixer({{Track(3, 10), false}, {Track(2, 100), true}, {{}, false}}, kStereo16);
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{0, 0})) << "nothing plays at first";
  mixer.Play(0);
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{10, 11}));
  mixer.Play(1);  // joins the first where it is
  EXPECT_EQ(MixFrames(mixer, 3), (std::vector<int16_t>{112, 101, 100})) << "0 ends, 1 loops";
  EXPECT_EQ(mixer.playing(), 1);
  mixer.Play(1);  // again: from the start
  EXPECT_EQ(MixFrames(mixer, 1), (std::vector<int16_t>{100}));
  mixer.Stop(1);
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{0, 0}));
  EXPECT_EQ(mixer.playing(), 0);
  // Unknown and empty clips are nothing to play.
  for (int clip : {-1, 2, 3, 1000}) {
    EXPECT_EQ(mixer.Has(clip), false) << clip;
    mixer.Play(clip);
  }
  EXPECT_EQ(MixFrames(mixer, 1), (std::vector<int16_t>{0}));
}

TEST(EffectMixerTest, TheLastCallBeforeAMixHolds) {
  EffectMixer mixer({{Track(4, 10), true}}, kStereo16);
  mixer.Play(0);
  mixer.Stop(0);
  EXPECT_EQ(MixFrames(mixer, 1), (std::vector<int16_t>{0})) << "stopped before it was heard";
  mixer.Stop(0);
  mixer.Play(0);
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{10, 11}));
  mixer.Play(0);
  mixer.Play(0);
  EXPECT_EQ(MixFrames(mixer, 1), (std::vector<int16_t>{10})) << "restarted once";
}

TEST(EffectMixerTest, HeldAndQuietChannelsKeepTheirPlace) {
  EffectMixer mixer({{Track(6, 1000), false}}, kStereo16);
  mixer.Play(0);
  EXPECT_EQ(MixFrames(mixer, 1), (std::vector<int16_t>{1000}));
  mixer.SetHeld(true);
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{0, 0}));
  mixer.SetHeld(false);
  mixer.SetVolume(0.5f);
  EXPECT_EQ(MixFrames(mixer, 1), (std::vector<int16_t>{500})) << "1001 at half";
  mixer.SetVolume(0);  // silent, but time goes on
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{0, 0}));
  mixer.SetVolume(7);  // clamped to full
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{1004, 1005}));
  EXPECT_EQ(MixFrames(mixer, 1), (std::vector<int16_t>{0})) << "the clip has ended";
}

TEST(EffectMixerTest, LoudEffectsTogetherSaturateInsteadOfWrapping) {
  EffectMixer mixer({{Track(2, 30000), false}, {Track(2, 30000), false}}, kStereo16);
  mixer.Play(0);
  mixer.Play(1);
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{32767, 32767}));
}

// SDL's disk driver stands for a sound card: what the device is given is
// written to a file, so the whole path from PlayEffect to the device shows.
TEST(SdlAudioTest, EffectsAndMusicReachTheDevice) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("mw_audio_" + std::to_string(getpid()) + ".raw"))
          .string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::vector<engine::AudioClip> effects{Clip(std::vector<int16_t>(4410, 4000))};
  effects[0].loop = true;  // still playing when the music, made on a thread, comes
  std::vector<engine::AudioClip> music{Clip(std::vector<int16_t>(4410, 2000))};
  const int effect = static_cast<int>(std::lround(4000 * kEffectGain));
  const int both = effect + static_cast<int>(std::lround(2000 * kMusicGain));
  // The loudest sample the device is given from now on, once it reaches
  // `want` (or after some seconds). The driver writes in real time; each
  // look reads only what was added since the last.
  std::ifstream in;
  std::string pending;
  auto loudestUntil = [&](int want) {
    int loudest = 0;
    for (int i = 0; i < 500 && loudest < want; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!in.is_open()) in.open(file, std::ios::binary);
      in.clear();
      char chunk[4096];
      while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        pending.append(chunk, static_cast<size_t>(in.gcount()));
        if (in.eof()) break;
      }
      // Whole samples only: a write may be seen half done.
      size_t whole = pending.size() / 2 * 2;
      for (size_t b = 0; b < whole; b += 2) {
        int16_t sample;
        std::memcpy(&sample, pending.data() + b, 2);
        loudest = std::max<int>(loudest, sample);
      }
      pending.erase(0, whole);
    }
    return loudest;
  };
  int withEffect = 0, withBoth = 0;
  {
    auto audio = MakeSdlAudio(effects, music);
    audio->SetVolume(1.0f);
    audio->PlayEffect(0);
    withEffect = loudestUntil(effect - 2);
    audio->PlayMusic(0);
    withBoth = loudestUntil(both - 4);
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  std::filesystem::remove(file);
  // The effect at its gain, then over the music at its own.
  EXPECT_NEAR(withEffect, effect, 2);
  EXPECT_NEAR(withBoth, both, 4);
}

TEST(SdlAudioTest, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
  // A driver that does not exist stands for a machine without sound.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Log::Drain();
  std::vector<engine::AudioClip> effects{Clip(std::vector<int16_t>(4410, 3000)),
                                         Clip(std::vector<int16_t>(100, -3000))};
  effects[1].loop = true;
  std::vector<engine::AudioClip> music{Clip(std::vector<int16_t>(44100, 1000))};
  {
    auto audio = MakeSdlAudio(effects, music);
    ASSERT_TRUE(audio);
    audio->SetVolume(0.8f);
    audio->PlayEffect(0);
    audio->PlayEffect(0);
    audio->PlayEffect(1);
    audio->StopEffect(1);
    audio->PlayEffect(5);
    audio->PlayEffect(-1);
    audio->PlayMusic(0);
    audio->PlayMusic(3);
    SetSdlAudioPaused(true);
    audio->PlayEffect(0);
    SetSdlAudioPaused(false);
    audio->StopMusic();
    audio->SetVolume(-2);
  }
  // Effects made on demand are not made at all without a device.
  bool made = false;
  auto silent = MakeSdlAudio(
      [&made] {
        made = true;
        return std::vector<engine::AudioClip>{};
      },
      [] { return std::vector<engine::AudioClip>{}; });
  silent->PlayEffect(0);
  silent.reset();
  EXPECT_FALSE(made);
  unsetenv("SDL_AUDIODRIVER");
  SetSdlAudioPaused(true);  // no backend any more: nothing happens
  int notices = 0;
  for (const engine::LogLine& line : engine::Log::Drain()) {
    if (line.text.find("no audio device") != std::string::npos) ++notices;
  }
  EXPECT_EQ(notices, 2);  // once for each backend
}

}  // namespace
}  // namespace sdl
