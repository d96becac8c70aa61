// Frames the engine calls idle may pass without running: a game played with
// them skipped ends exactly as one played frame by frame, for every theme,
// with steering, taps, Back and long stretches without input.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/launch.h"
#include "app/queries.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/headless/headless_driver.h"

namespace {

using nlohmann::json;
constexpr double kFrame = HeadlessDriver::kFrame;
constexpr long kFrames = 2400;

// Input given before a frame.
struct Event {
  enum Kind { KeyDown, KeyUp, Tap } kind;
  engine::Key key = engine::Key::Right;
  engine::Vec2 at{};
};

// Steering, a tap on the board, Back (pause) and a long quiet stretch after.
std::multimap<long, Event> Script() {
  using engine::Key;
  std::multimap<long, Event> s;
  auto press = [&](long frame, Key k) {
    s.insert({frame, {Event::KeyDown, k}});
    s.insert({frame + 4, {Event::KeyUp, k}});
  };
  press(150, Key::Up);
  press(190, Key::Left);
  press(260, Key::Down);
  s.insert({330, {Event::Tap, Key::Right, {400, 500}}});
  press(420, Key::Right);
  press(600, Key::Back);
  press(900, Key::Up);
  return s;
}

struct Played {
  json board;
  std::vector<engine::MessageRecord> messages;
  double time = 0;
  int64_t frames = 0;
  long skipped = 0;
};

Played Play(int theme, bool skipIdle) {
  engine::Log::SetEcho(false);
  LaunchOptions o;
  o.headless = true;
  o.prefs = ":memory:";
  o.seed = 11;
  o.theme = theme;
  auto e = MakeGame(o, "test");
  e->bus().SetRecording(true);
  const auto script = Script();
  Played r;
  long frame = 0;
  while (frame < kFrames) {
    auto next = script.lower_bound(frame);
    const long nextEvent = next == script.end() ? kFrames : next->first;
    if (skipIdle && nextEvent > frame) {
      const int64_t idle = e->IdleFramesAhead(kFrame, nextEvent - frame);
      if (idle > 0) {
        e->SkipFrames(idle, kFrame);
        frame += idle;
        r.skipped += idle;
        continue;
      }
    }
    auto [from, to] = script.equal_range(frame);
    for (auto it = from; it != to; ++it) {
      const Event& ev = it->second;
      if (ev.kind == Event::Tap) {
        e->input().PointerEvent(true, ev.at);
        e->input().PointerEvent(false, ev.at);
      } else {
        e->input().KeyEvent(ev.key, ev.kind == Event::KeyDown);
      }
    }
    e->Frame(kFrame);
    ++frame;
  }
  std::string error;
  r.board = queries::Answer(*e, {"board"}, error).value_or(json(error));
  r.messages = e->bus().Drain();
  r.time = e->time().time();
  r.frames = e->time().frameCount();
  return r;
}

TEST(IdleFrames, SkippingThemEndsTheGameExactlyAsRunningThem) {
  for (int theme = 0; theme < 4; ++theme) {
    Play(theme, false);  // class-level values settle as after any first game
    const Played full = Play(theme, false);
    const Played skipping = Play(theme, true);
    EXPECT_GT(skipping.skipped, kFrames / 2) << "theme " << theme << ": most frames are idle";
    EXPECT_EQ(skipping.board, full.board) << "theme " << theme;
    EXPECT_EQ(skipping.time, full.time) << "theme " << theme;
    EXPECT_EQ(skipping.frames, full.frames) << "theme " << theme;
    ASSERT_EQ(skipping.messages.size(), full.messages.size()) << "theme " << theme;
    for (size_t i = 0; i < full.messages.size(); ++i) {
      EXPECT_EQ(skipping.messages[i].to, full.messages[i].to) << "theme " << theme << " #" << i;
      EXPECT_EQ(skipping.messages[i].handler, full.messages[i].handler)
          << "theme " << theme << " #" << i;
      EXPECT_EQ(skipping.messages[i].arg, full.messages[i].arg) << "theme " << theme << " #" << i;
    }
  }
}

// The full-screen ad after a death stands still: once it is drawn, the frames
// under it pass idle (a window showing it costs no processor).
TEST(IdleFrames, AStillFullScreenAdLetsTheFramesIdle) {
  engine::Log::SetEcho(false);
  LaunchOptions o;
  o.headless = true;
  o.prefs = ":memory:";
  o.seed = 5;
  o.theme = 1;
  auto e = MakeGame(o, "test");
  auto frames = [&](long n) {
    for (long i = 0; i < n; ++i) e->Frame(kFrame);
  };
  frames(120);  // past the countdown
  // Up, Left, Down: the snake turns into itself.
  for (engine::Key k : {engine::Key::Up, engine::Key::Left, engine::Key::Down}) {
    e->input().KeyEvent(k, true);
    frames(1);
    e->input().KeyEvent(k, false);
    frames(1);
  }
  frames(240);
  engine::GameObject* ad = e->scene().Find("ReklamaPreko");
  ASSERT_NE(ad, nullptr) << "the full-screen ad shows after the death";
  ASSERT_TRUE(ad->activeInHierarchy());
  EXPECT_GT(e->IdleFramesAhead(kFrame, 600), 0);
}

}  // namespace
