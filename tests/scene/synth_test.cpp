#include "scene/sound/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "worst_mix.h"

namespace {

constexpr double kFullScale = 32767.0;

double Seconds(const engine::AudioClip& c) {
  return static_cast<double>(c.samples.size()) / c.sampleRate;
}

double Peak(const engine::AudioClip& c) {
  int peak = 0;
  for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak / kFullScale;
}

double Rms(const engine::AudioClip& c) {
  double sum = 0;
  for (int16_t s : c.samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(c.samples.size())) / kFullScale;
}

double Mean(const engine::AudioClip& c) {
  double sum = 0;
  for (int16_t s : c.samples) sum += s;
  return sum / static_cast<double>(c.samples.size()) / kFullScale;
}

// Rough pitch of a stretch of the clip: zero crossings per second, halved.
double CrossingPitch(const engine::AudioClip& c, double from, double to) {
  const size_t a = static_cast<size_t>(from * c.sampleRate);
  const size_t b = std::min(c.samples.size(), static_cast<size_t>(to * c.sampleRate));
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i) crossings += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
  return crossings / (static_cast<double>(b - a) / c.sampleRate) / 2;
}

// Cosine similarity of the overlapping start of two clips.
double Similarity(const engine::AudioClip& x, const engine::AudioClip& y) {
  const size_t n = std::min(x.samples.size(), y.samples.size());
  double xy = 0, xx = 0, yy = 0;
  for (size_t i = 0; i < n; ++i) {
    xy += static_cast<double>(x.samples[i]) * y.samples[i];
    xx += static_cast<double>(x.samples[i]) * x.samples[i];
    yy += static_cast<double>(y.samples[i]) * y.samples[i];
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 1.0;
}

// RMS of the loudest 50 ms stretch: how loud a short sound is heard.
double Loudness(const engine::AudioClip& c) {
  const size_t window = static_cast<size_t>(c.sampleRate) / 20;
  double best = 0;
  for (size_t from = 0; from < c.samples.size(); from += window / 5) {
    double sum = 0;
    for (size_t i = from; i < std::min(c.samples.size(), from + window); ++i) {
      sum += static_cast<double>(c.samples[i]) * c.samples[i];
    }
    best = std::max(best, sum / static_cast<double>(window));
  }
  return std::sqrt(best) / kFullScale;
}

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<double>>& x) {
  const size_t n = x.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * 3.14159265358979323846 / len);
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * wk;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
      }
    }
  }
}

// Share of a clip's energy above `hz`, summed over Hann-windowed frames of
// 2048 samples that overlap by half.
double EnergyAbove(const engine::AudioClip& c, double hz) {
  constexpr size_t kFrame = 2048;
  std::vector<int16_t> s = c.samples;
  s.resize(std::max(s.size(), kFrame), 0);
  double above = 0, total = 0;
  for (size_t from = 0; from + kFrame <= s.size(); from += kFrame / 2) {
    std::vector<std::complex<double>> x(kFrame);
    for (size_t i = 0; i < kFrame; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / kFrame);
      x[i] = hann * s[from + i];
    }
    Fft(x);
    for (size_t k = 1; k <= kFrame / 2; ++k) {
      const double e = std::norm(x[k]);
      total += e;
      if (k * static_cast<double>(c.sampleRate) / kFrame > hz) above += e;
    }
  }
  return total > 0 ? above / total : 0.0;
}

// Writes a clip as a 16-bit mono WAV file, to listen to it or look at it.
void WriteWav(const engine::AudioClip& c, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(c.samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(c.sampleRate));
  u32(static_cast<uint32_t>(c.sampleRate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(c.samples.data()), bytes);
}

// Generation is deterministic, so the suite makes the clips once.
class SynthTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    effects_ = new std::vector<engine::AudioClip>(synth::MakeEffects());
    themed_ = new std::vector<engine::AudioClip>(synth::MakeThemeEffects());
    music_ = new std::vector<engine::AudioClip>(synth::MakeMusic());
  }
  static void TearDownTestSuite() {
    delete effects_;
    delete themed_;
    delete music_;
  }
  static const std::vector<engine::AudioClip>& effects() { return *effects_; }
  static const std::vector<engine::AudioClip>& music() { return *music_; }
  // The turn, countdown and death sounds of every theme, by ThemeSoundClip - 12.
  static const std::vector<engine::AudioClip>& themed() { return *themed_; }
  static const engine::AudioClip& Themed(int theme, synth::ThemeSound sound) {
    return themed()[static_cast<size_t>(synth::ThemeSoundClip(theme, sound) - synth::kEffectCount)];
  }

 private:
  static inline std::vector<engine::AudioClip>* effects_ = nullptr;
  static inline std::vector<engine::AudioClip>* themed_ = nullptr;
  static inline std::vector<engine::AudioClip>* music_ = nullptr;
};

TEST_F(SynthTest, TwelveOneShotEffectsAndTwoLoopingTracks) {
  ASSERT_EQ(effects().size(), 12u);
  ASSERT_EQ(music().size(), 2u);
  for (const auto& c : effects()) {
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_FALSE(c.loop);
  }
  for (const auto& c : music()) {
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_TRUE(c.loop);
  }
}

TEST_F(SynthTest, EveryClipIsAudibleAndLeavesHeadroomForMixing) {
  for (size_t i = 0; i < effects().size(); ++i) {
    SCOPED_TRACE("effect " + std::to_string(i));
    ASSERT_FALSE(effects()[i].samples.empty());
    EXPECT_GT(Rms(effects()[i]), 0.02);
    EXPECT_LE(Peak(effects()[i]), 0.5);
  }
  for (size_t i = 0; i < music().size(); ++i) {
    SCOPED_TRACE("track " + std::to_string(i));
    ASSERT_FALSE(music()[i].samples.empty());
    EXPECT_GT(Rms(music()[i]), 0.02);
    EXPECT_LE(Peak(music()[i]), 0.35);
  }
}

TEST_F(SynthTest, EffectsAreShortAndTheClickShortestOfAll) {
  const double click = Seconds(effects()[1]);
  EXPECT_LE(click, 0.1);
  for (size_t i = 0; i < effects().size(); ++i) {
    SCOPED_TRACE("effect " + std::to_string(i));
    EXPECT_LE(Seconds(effects()[i]), 2.5);
    if (i != 1) {
      EXPECT_GT(Seconds(effects()[i]), click);
    }
  }
  // Eating happens every few moves: its sounds must not pile up.
  for (size_t i = 6; i <= 9; ++i) EXPECT_LE(Seconds(effects()[i]), 0.6) << "effect " << i;
}

TEST_F(SynthTest, EffectsStartAndEndOnSilenceWithNoOffset) {
  for (size_t i = 0; i < effects().size(); ++i) {
    SCOPED_TRACE("effect " + std::to_string(i));
    const auto& s = effects()[i].samples;
    ASSERT_GE(s.size(), 8u);
    // A clip that starts or stops away from zero clicks.
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_LE(std::abs(s[k]), 0.01 * kFullScale);
      EXPECT_LE(std::abs(s[s.size() - 1 - k]), 0.01 * kFullScale);
    }
    EXPECT_LT(std::fabs(Mean(effects()[i])), 0.002);
  }
  for (const auto& c : music()) EXPECT_LT(std::fabs(Mean(c)), 0.002);
}

TEST_F(SynthTest, EffectsArePairwiseDistinct) {
  for (size_t i = 0; i < effects().size(); ++i) {
    for (size_t j = i + 1; j < effects().size(); ++j) {
      SCOPED_TRACE("effects " + std::to_string(i) + " and " + std::to_string(j));
      EXPECT_LT(Similarity(effects()[i], effects()[j]), 0.9);
    }
  }
}

// Effects whose pitch has a direction: revive climbs, the pop drops, the
// game-over jingles go down. Windows are in seconds from the start.
struct PitchCase {
  size_t effect;
  double early[2];
  double late[2];
  bool rises;
  double factor;  // late pitch beyond early pitch times this
};

TEST_F(SynthTest, PitchMovesTheWayEachEffectIsMeantTo) {
  const PitchCase cases[] = {
      {3, {0, 0.06}, {0.3, 0.5}, true, 1.5},
      {8, {0, 0.015}, {0.03, 0.05}, false, 0.6},
      {2, {0, 0.09}, {1.3, 1.7}, false, 0.9},
      {11, {0, 0.09}, {0.75, 1.0}, false, 0.9},
  };
  for (const PitchCase& c : cases) {
    SCOPED_TRACE("effect " + std::to_string(c.effect));
    const auto& clip = effects()[c.effect];
    const double early = CrossingPitch(clip, c.early[0], c.early[1]);
    const double late = CrossingPitch(clip, c.late[0], c.late[1]);
    if (c.rises) {
      EXPECT_GT(late, c.factor * early);
    } else {
      EXPECT_LT(late, c.factor * early);
    }
  }
}

TEST_F(SynthTest, MusicTracksAreLongAndDifferent) {
  double longestEffect = 0;
  for (const auto& c : effects()) longestEffect = std::max(longestEffect, Seconds(c));
  for (const auto& c : music()) {
    EXPECT_GE(Seconds(c), 16.0);
    EXPECT_LE(Seconds(c), 30.0);
    EXPECT_GT(Seconds(c), 4 * longestEffect);
  }
  EXPECT_LT(Similarity(music()[0], music()[1]), 0.5);
}

TEST_F(SynthTest, MusicLoopsWithoutAJumpAtTheSeam) {
  for (size_t t = 0; t < music().size(); ++t) {
    SCOPED_TRACE("track " + std::to_string(t));
    const auto& s = music()[t].samples;
    // Steps between neighbouring samples inside the track; the step from the
    // last sample back to the first must look like one of the ordinary ones.
    std::vector<int> steps;
    steps.reserve(s.size());
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int usual = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.back() - s.front()), usual);
    // The start of a track is not faded in nor its end faded out.
    const size_t quarterSecond = 44100 / 4;
    double head = 0, tail = 0;
    for (size_t i = 0; i < quarterSecond; ++i) {
      head += std::abs(s[i]);
      tail += std::abs(s[s.size() - 1 - i]);
    }
    EXPECT_GT(head / quarterSecond, 0.01 * kFullScale);
    EXPECT_GT(tail / quarterSecond, 0.01 * kFullScale);
  }
}

TEST_F(SynthTest, GenerationIsDeterministic) {
  const auto effectsAgain = synth::MakeEffects();
  const auto musicAgain = synth::MakeMusic();
  ASSERT_EQ(effectsAgain.size(), effects().size());
  ASSERT_EQ(musicAgain.size(), music().size());
  for (size_t i = 0; i < effects().size(); ++i) {
    EXPECT_EQ(effectsAgain[i].samples, effects()[i].samples) << "effect " << i;
  }
  for (size_t i = 0; i < music().size(); ++i) {
    EXPECT_EQ(musicAgain[i].samples, music()[i].samples) << "track " << i;
  }
}

// Made a piece at a time, as a page makes them in its idle moments: the
// effects one maker at a time and the music a few notes at a time give the
// same samples as made at once, whatever the pieces.
TEST_F(SynthTest, SoundsMadeAPieceAtATimeAreTheSameAsMadeAtOnce) {
  const std::vector<synth::ClipMaker>& makers = synth::EffectMakers();
  ASSERT_EQ(makers.size(), effects().size() + themed().size());
  for (size_t i = 0; i < makers.size(); ++i) {
    const engine::AudioClip made = makers[i]();
    const engine::AudioClip& whole =
        i < effects().size() ? effects()[i] : themed()[i - effects().size()];
    EXPECT_EQ(made.samples, whole.samples) << "effect " << i;
    EXPECT_EQ(made.loop, whole.loop) << "effect " << i;
  }
  for (const size_t notes : {size_t{1}, size_t{7}, size_t{1000}}) {
    synth::MusicMaker maker;
    int steps = 0;
    while (!maker.Step(notes)) ++steps;
    // A note at a time is many steps: the pieces are small.
    if (notes == 1) {
      EXPECT_GT(steps, 100);
    }
    const std::vector<engine::AudioClip> tracks = maker.Take();
    ASSERT_EQ(tracks.size(), music().size());
    for (size_t i = 0; i < tracks.size(); ++i) {
      EXPECT_EQ(tracks[i].samples, music()[i].samples)
          << "track " << i << " in pieces of " << notes;
      EXPECT_TRUE(tracks[i].loop);
    }
  }
  // Taken before any step, the tracks are made whole then.
  synth::MusicMaker untouched;
  EXPECT_EQ(untouched.Take()[1].samples, music()[1].samples);
}

TEST_F(SynthTest, EveryThemeHasAShortTurnCountdownAndDeathSound) {
  using synth::ThemeSound;
  ASSERT_EQ(themed().size(), static_cast<size_t>(synth::kThemeCount * synth::kThemeSoundCount));
  // The backend's list holds the twelve effects and then these, where
  // ThemeSoundClip points.
  const auto all = synth::MakeAllEffects();
  ASSERT_EQ(all.size(), effects().size() + themed().size());
  for (int theme = 0; theme < synth::kThemeCount; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    for (ThemeSound kind : {ThemeSound::kTurn, ThemeSound::kCountdown, ThemeSound::kDeath}) {
      EXPECT_EQ(all[static_cast<size_t>(synth::ThemeSoundClip(theme, kind))].samples,
                Themed(theme, kind).samples);
    }
    // A turn comes with every key press; a countdown number must end before
    // the next (1.3 s for three); a death before the game-over hand-off (0.5 s).
    EXPECT_LE(Seconds(Themed(theme, ThemeSound::kTurn)), 0.06);
    EXPECT_LE(Seconds(Themed(theme, ThemeSound::kCountdown)), 0.4);
    EXPECT_LE(Seconds(Themed(theme, ThemeSound::kDeath)), 0.5);
    // A turn is the quietest sound of its theme.
    EXPECT_LT(Loudness(Themed(theme, ThemeSound::kTurn)),
              Loudness(Themed(theme, ThemeSound::kCountdown)));
    EXPECT_LT(Loudness(Themed(theme, ThemeSound::kTurn)),
              Loudness(effects()[static_cast<size_t>(6 + theme)]));
  }
  for (size_t i = 0; i < themed().size(); ++i) {
    SCOPED_TRACE("theme sound " + std::to_string(i));
    const auto& c = themed()[i];
    EXPECT_FALSE(c.loop);
    ASSERT_GE(c.samples.size(), 8u);
    EXPECT_GT(Loudness(c), 0.02);
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_LE(std::abs(c.samples[k]), 0.01 * kFullScale);
      EXPECT_LE(std::abs(c.samples[c.samples.size() - 1 - k]), 0.01 * kFullScale);
    }
    EXPECT_LT(std::fabs(Mean(c)), 0.002);
    for (size_t j = i + 1; j < themed().size(); ++j) {
      EXPECT_LT(Similarity(c, themed()[j]), 0.9) << "and theme sound " << j;
    }
  }
}

// Tones are sums of harmonics up to 10 kHz and noise is filtered below it, so
// nothing reaches the top octave: a naive square or sawtooth would, and its
// harmonics past 22 kHz would fold back as aliasing.
TEST_F(SynthTest, NoClipHasEnergyAboveItsHighestHarmonic) {
  const auto check = [](const engine::AudioClip& c, const std::string& name) {
    EXPECT_LT(EnergyAbove(c, 12000), 1e-5) << name;
  };
  for (size_t i = 0; i < effects().size(); ++i) check(effects()[i], "effect " + std::to_string(i));
  for (size_t i = 0; i < themed().size(); ++i)
    check(themed()[i], "theme sound " + std::to_string(i));
  for (size_t i = 0; i < music().size(); ++i) check(music()[i], "track " + std::to_string(i));
}

TEST_F(SynthTest, TheThreeLoudestEffectsOverMusicNeverClip) {
  std::vector<const engine::AudioClip*> all;
  for (const auto& c : effects()) all.push_back(&c);
  for (const auto& c : themed()) all.push_back(&c);
  std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return Peak(*a) > Peak(*b); });
  for (size_t t = 0; t < music().size(); ++t) {
    SCOPED_TRACE("track " + std::to_string(t));
    const int loudest =
        WorstMixPeak(music()[t].samples, {&all[0]->samples, &all[1]->samples, &all[2]->samples});
    EXPECT_LE(loudest, 32767);
  }
}

// Sounds of one kind are heard about equally loud: the four eat sounds, the
// special food, the coins and the deaths within 2 dB of one another.
TEST_F(SynthTest, EatingDyingAndRewardsAreBalancedInLoudness) {
  std::vector<std::pair<std::string, double>> levels;
  for (size_t i : {5u, 6u, 7u, 8u, 9u, 10u}) {
    levels.emplace_back("effect " + std::to_string(i), Loudness(effects()[i]));
  }
  for (int theme = 0; theme < synth::kThemeCount; ++theme) {
    levels.emplace_back("death of theme " + std::to_string(theme),
                        Loudness(Themed(theme, synth::ThemeSound::kDeath)));
  }
  const auto [quiet, loud] = std::minmax_element(
      levels.begin(), levels.end(), [](auto& a, auto& b) { return a.second < b.second; });
  EXPECT_LT(20 * std::log10(loud->second / quiet->second), 2.0)
      << quiet->first << " " << quiet->second << ", " << loud->first << " " << loud->second;
}

// With MW_SOUND_DIR set, every clip is written there as a WAV file
// (effect_<i>.wav, theme<t>_<turn|countdown|death>.wav, track_<i>.wav).
TEST_F(SynthTest, ClipsCanBeWrittenForListening) {
  const char* dir = std::getenv("MW_SOUND_DIR");
  if (!dir) GTEST_SKIP() << "set MW_SOUND_DIR to write the clips";
  const std::string d = dir;
  for (size_t i = 0; i < effects().size(); ++i)
    WriteWav(effects()[i], d + "/effect_" + std::to_string(i) + ".wav");
  const char* kinds[] = {"turn", "countdown", "death"};
  for (size_t i = 0; i < themed().size(); ++i)
    WriteWav(themed()[i], d + "/theme" + std::to_string(i / 3) + "_" + kinds[i % 3] + ".wav");
  for (size_t i = 0; i < music().size(); ++i)
    WriteWav(music()[i], d + "/track_" + std::to_string(i) + ".wav");
}

}  // namespace
