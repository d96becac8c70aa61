#include "scene/sound/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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

// Generation is deterministic, so the suite makes the clips once.
class SynthTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    effects_ = new std::vector<engine::AudioClip>(synth::MakeEffects());
    music_ = new std::vector<engine::AudioClip>(synth::MakeMusic());
  }
  static void TearDownTestSuite() {
    delete effects_;
    delete music_;
  }
  static const std::vector<engine::AudioClip>& effects() { return *effects_; }
  static const std::vector<engine::AudioClip>& music() { return *music_; }

 private:
  static inline std::vector<engine::AudioClip>* effects_ = nullptr;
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

}  // namespace
