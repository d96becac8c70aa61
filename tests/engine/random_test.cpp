// The seeded generator: integers in [min, max), the same sequence for the
// same seed, and min itself when the range is empty.

#include "engine/random.h"

#include <climits>
#include <map>
#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Draws n numbers in turn from the caller's generator, which is taken by reference and so moves
// on; a second call continues the sequence.
std::vector<int> Draw(Random& r, int n, int min, int max) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Range(min, max));
  return out;
}

TEST(RandomRange, StaysInsideMinInclusiveMaxExclusiveAndReachesEveryValue) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 2}, {-3, 4}, {0, 7}, {10, 11}, {-100, -90}, {0, 1000}};
  Random r(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    std::map<int, int> seen;
    for (int v : Draw(r, 20000, c.min, c.max)) {
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++seen[v];
    }
    // The widest range has 1000 values, so 20000 draws give about 20 of each and a missing one is
    // very unlikely. The seed is fixed, so the outcome repeats.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
  }
}

TEST(RandomRange, ExtremeBoundsDoNotOverflow) {
  Random r(3);
  bool negative = false, positive = false;
  // The width of this range, 2^32 - 1, does not fit in an int, so computing max - min as int would
  // overflow.
  for (int v : Draw(r, 1000, INT_MIN, INT_MAX)) {
    EXPECT_LT(v, INT_MAX);
    negative = negative || v < 0;
    positive = positive || v > 0;
  }
  EXPECT_TRUE(negative && positive);
  for (int v : Draw(r, 100, INT_MAX - 1, INT_MAX)) EXPECT_EQ(v, INT_MAX - 1);
}

TEST(RandomRange, AnEmptyRangeGivesMinAndDrawsNothing) {
  // Reversed bounds count as empty too: {5, 2} gives 5.
  const struct { int min, max; } cases[] = {{5, 5}, {5, 2}, {0, 0}, {-1, -7}, {INT_MAX, INT_MIN}};
  for (const auto& c : cases) {
    Random a(11), b(11);
    EXPECT_EQ(a.Range(c.min, c.max), c.min);
    // The generator did not move: both still give the same next number.
    EXPECT_EQ(a.NextU64(), b.NextU64());
  }
}

TEST(RandomRange, IsRoughlyUniform) {
  Random r(2024);
  std::vector<int> counts(6);
  const int n = 60000;
  for (int v : Draw(r, n, 0, 6)) ++counts[v];
  // Each value is expected 10000 times, and a deviation of 1000 is allowed, far more than chance
  // would normally produce.
  for (int c : counts) EXPECT_NEAR(c, n / 6, n / 60);  // within 10 % of the expectation
}

TEST(RandomSeed, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), other(43);
  const std::vector<int> first = Draw(a, 200, 0, 1000);
  EXPECT_EQ(first, Draw(b, 200, 0, 1000));
  EXPECT_NE(first, Draw(other, 200, 0, 1000));
  a.Seed(42);  // reseeding starts the sequence over
  EXPECT_EQ(Draw(a, 200, 0, 1000), first);
}

TEST(RandomSeed, TheEngineSeedsItsGenerator) {
  EngineConfig config;
  config.seed = 99;
  Engine one(config), two(config);
  // Each engine has its own generator, so drawing from one does not move the other.
  EXPECT_EQ(Draw(one.random(), 50, 0, 100), Draw(two.random(), 50, 0, 100));
}

TEST(RandomValue, IsInTheUnitInterval) {
  Random r(5);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    sum += v;
  }
  // The mean of 10000 uniform values strays from 0.5 by about 0.003, so 0.02 leaves ample room.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

}  // namespace
}  // namespace engine::testing
