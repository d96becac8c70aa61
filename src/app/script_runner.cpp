/*
 * Runs parsed script commands against the engine by way of a queue of small operations. Feed
 * parses a line and lets the matching Queue overload append actions, frame requests or waits to
 * ops_; Step later takes them from the front until one needs a frame, fails or quits. Work that
 * depends on engine state sits inside the queued functions, so it sees the effects of earlier
 * commands. Each operation carries its line number, which Fail puts into error_.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/queries.h"
#include "app/script_parser.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/printable.h"
#include "platform/headless/headless_driver.h"

namespace {

// Seconds kept free at the wall clock's end, for the clock moving on with
// the frames that follow a jump.
constexpr double kWallClockMargin = 86400;

}  // namespace

ScriptRunner::ScriptRunner(engine::Engine& engine, std::ostream& out, ScreenshotFn screenshot)
    : engine_(engine), out_(out), screenshot_(std::move(screenshot)) {}

// Always returns Failed, so callers can record the reason and pass the status on in one statement.
ScriptRunner::Status ScriptRunner::Fail(int line, const std::string& why) {
  // The reason may quote script text: shown printable and bounded.
  error_ = "line " + std::to_string(line) + ": " + engine::Printable(why, 300);
  return Status::Failed;
}

void ScriptRunner::Action(int line, std::function<Status(std::string&)> fn) {
  Op op;
  op.kind = Op::Kind::Action;
  op.action = std::move(fn);
  op.line = line;
  ops_.push_back(std::move(op));
}

// Wraps work that cannot fail as an Action that always reports Ok.
void ScriptRunner::Do(int line, std::function<void()> fn) {
  Action(line, [fn = std::move(fn)](std::string&) {
    fn();
    return Status::Ok;
  });
}

void ScriptRunner::Frames(int line, long n) {
  // A request for no frames leaves no operation behind, so "frames 0" has no effect.
  if (n <= 0) return;
  Op op;
  op.kind = Op::Kind::Frames;
  op.frames = n;
  op.line = line;
  ops_.push_back(std::move(op));
}

// Scripts count y from the top, the engine's input from the bottom: on a screen 480 high, y = 100
// becomes 380. Called from inside queued functions, so the height used is the one in force when
// the event is delivered.
engine::Vec2 ScriptRunner::ToScreen(double x, double y) const {
  const auto& s = engine_.screen();
  return {static_cast<float>(x), static_cast<float>(s.height - y)};
}

void ScriptRunner::Pointer(int line, bool pressed, double x, double y) {
  Do(line, [this, pressed, x, y] { engine_.input().PointerEvent(pressed, ToScreen(x, y)); });
}

void ScriptRunner::Move(int line, double x, double y) {
  Do(line, [this, x, y] { engine_.input().PointerMove(ToScreen(x, y)); });
}

void ScriptRunner::Key(int line, engine::Key key, bool down) {
  Do(line, [this, key, down] { engine_.input().KeyEvent(key, down); });
}

// Only queues work; nothing reaches the engine until Step. A parse error is returned at once, even
// if operations from earlier lines are still waiting.
ScriptRunner::Status ScriptRunner::Feed(const std::string& line, int n) {
  script::ParsedLine parsed = script::ParseLine(line);
  if (!parsed.error.empty()) return Fail(n, parsed.error);
  if (parsed.command) std::visit([&](const auto& c) { Queue(n, c); }, *parsed.command);
  return Status::Ok;
}

void ScriptRunner::Queue(int n, const script::cmd::Frames& c) {
  Frames(n, c.count);
}

// The deadline is left open here, because operations ahead in the queue may still let time pass.
// Step sets it when the wait reaches the front.
void ScriptRunner::Queue(int n, const script::cmd::Wait& c) {
  Op op;
  op.kind = Op::Kind::Wait;
  op.seconds = c.seconds;
  op.line = n;
  ops_.push_back(std::move(op));
}

void ScriptRunner::Queue(int n, const script::cmd::Key& c) {
  using A = script::cmd::Key::Action;
  // A press is a down, one frame and an up. The frame between lets the game see the key held;
  // without it both events would fall before the same frame.
  if (c.action != A::Up) Key(n, c.key, true);
  if (c.action == A::Press) Frames(n, 1);
  if (c.action != A::Down) Key(n, c.key, false);
}

void ScriptRunner::Queue(int n, const script::cmd::Pointer& c) {
  using A = script::cmd::Pointer::Action;
  if (c.action == A::Move) {
    Move(n, c.x, c.y);
  } else {
    Pointer(n, c.action == A::Down, c.x, c.y);
  }
}

void ScriptRunner::Queue(int n, const script::cmd::Tap& c) {
  Pointer(n, true, c.x, c.y);
  Frames(n, 1);
  Pointer(n, false, c.x, c.y);
}

// Each step asks for a frame and then moves, so the press is seen at the start point first. From x
// = 0 to 60 in 6 frames the moves go to 10, 20 and so on up to 60. The last move and the release
// follow the same frame, with none between them.
void ScriptRunner::Queue(int n, const script::cmd::Swipe& c) {
  Pointer(n, true, c.x1, c.y1);
  for (long i = 1; i <= c.frames; ++i) {
    Frames(n, 1);
    const double k = static_cast<double>(i) / static_cast<double>(c.frames);
    Move(n, c.x1 + (c.x2 - c.x1) * k, c.y1 + (c.y2 - c.y1) * k);
  }
  Pointer(n, false, c.x2, c.y2);
}

void ScriptRunner::Queue(int n, const script::cmd::Click& c) {
  // Resolved when it runs, so that earlier commands have taken effect.
  auto pos = std::make_shared<engine::Vec2>();
  // The press stores its position in pos, which the release below shares. The pointer therefore
  // goes up where it went down, even if the object moves or disappears during the frame between.
  Action(n, [this, name = c.name, pos](std::string& err) {
    EnsureScene();
    engine::GameObject* o = engine_.scene().Find(name);
    engine::Collider* col = o ? o->Get<engine::Collider>() : nullptr;
    engine::Camera* cam = o ? queries::CameraFor(engine_, *o) : nullptr;
    if (!o || !col || !cam) {
      err = "click: no active object \"" + name + "\" with a collider seen by a camera";
      return Status::Failed;
    }
    // This point goes to the input as it is; ToScreen must not be applied, since it would flip y a
    // second time.
    const engine::Vec3 s = cam->WorldToScreenPoint(col->center());
    *pos = {s.x, s.y};
    engine_.input().PointerEvent(true, *pos);
    return Status::Ok;
  });
  Frames(n, 1);
  Do(n, [this, pos] { engine_.input().PointerEvent(false, *pos); });
}

void ScriptRunner::Queue(int n, const script::cmd::Send& c) {
  Do(n, [this, c] {
    EnsureScene();
    engine_.scene().SendByName(c.object, c.handler, c.arg);
  });
}

void ScriptRunner::Queue(int n, const script::cmd::App& c) {
  Do(n, [this, paused = c.paused] { engine_.ApplicationPause(paused); });
}

void ScriptRunner::Queue(int n, const script::cmd::ClockAdvance& c) {
  // The room left is measured when the action runs, so earlier jumps and elapsed time count
  // against it.
  Action(n, [this, s = c.seconds](std::string& err) {
    // The wall clock is a 64-bit count of ticks: a jump past its last moment
    // is refused, so the clock never wraps around to a time long past.
    using Wall = std::chrono::system_clock;
    const double room =
        std::chrono::duration<double>(Wall::time_point::max() - engine_.time().Now()).count() -
        kWallClockMargin;
    // Written as a negated comparison so that a NaN would be refused too.
    if (!(s <= room)) {
      // When less than the margin is left, room is negative; the message then says 0.
      err = "clock advance: the wall clock can move at most " +
            std::to_string(static_cast<long long>(std::max(room, 0.0))) + " s further";
      return Status::Failed;
    }
    engine_.time().AdvanceWallClock(s);
    return Status::Ok;
  });
}

void ScriptRunner::Queue(int n, const script::cmd::PrefSetInt& c) {
  Do(n, [this, c] { engine_.prefs().SetInt(c.key, c.value); });
}

void ScriptRunner::Queue(int n, const script::cmd::PrefSetString& c) {
  Do(n, [this, c] { engine_.prefs().SetString(c.key, c.value); });
}

void ScriptRunner::Queue(int n, const script::cmd::PrefDelete& c) {
  Do(n, [this, key = c.key] { engine_.prefs().DeleteKey(key); });
}

void ScriptRunner::Queue(int n, const script::cmd::Print& c) {
  Action(n, [this, args = c.what](std::string& err) { return Print(args, err); });
}

void ScriptRunner::Queue(int n, const script::cmd::Screenshot& c) {
  Action(n, [this, path = c.path](std::string& err) {
    EnsureScene();
    if (!screenshot_) {
      err = "screenshot: this build has no renderer";
      return Status::Failed;
    }
    std::string why;
    if (!screenshot_(path, &why)) {
      err = "screenshot: " + why;
      return Status::Failed;
    }
    return Status::Ok;
  });
}

// The Quit status makes Step drop whatever is still queued behind it.
void ScriptRunner::Queue(int n, const script::cmd::Quit&) {
  Action(n, [](std::string&) { return Status::Quit; });
}

// Loads the scene only if none has been loaded yet. Commands such as pref and clock do not call
// this, so a script can set them up before the first load.
void ScriptRunner::EnsureScene() {
  if (engine_.scene().loadCount() == 0) engine_.scene().Load();
}

ScriptRunner::Status ScriptRunner::Print(const std::vector<std::string>& args, std::string& err) {
  // args must not be empty, which ParsePrint ensures. Queries that do not look at the scene are
  // answered without forcing a load.
  if (queries::NeedsScene(args.front())) EnsureScene();
  std::optional<nlohmann::json> answer = queries::Answer(engine_, args, err);
  if (!answer) return Status::Failed;
  // An indent of -1 keeps the answer on one line, so a reader can take one line per query. The
  // replace handler substitutes invalid UTF-8, where the default would throw. The flush after it
  // lets a waiting reader see the answer at once.
  out_ << answer->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
  return Status::Ok;
}

// Runs operations until a frame is needed, the queue is empty, or one fails or quits. Ok with
// wantFrame set asks the caller to run a frame and call again; Ok without it means that nothing is
// left to do.
ScriptRunner::Status ScriptRunner::Step(bool& wantFrame) {
  wantFrame = false;
  while (!ops_.empty()) {
    Op& op = ops_.front();
    switch (op.kind) {
      case Op::Kind::Action: {
        std::string err;
        Status s = op.action(err);
        // op refers to the front element, so its line is copied before pop_front destroys it.
        const int line = op.line;
        ops_.pop_front();
        if (s == Status::Failed) return Fail(line, err);
        if (s == Status::Quit) {
          ops_.clear();
          return Status::Quit;
        }
        break;
      }
      case Op::Kind::Frames:
        if (op.frames <= 0) {
          ops_.pop_front();
          break;
        }
        --op.frames;
        // Returning after each count means the next operation runs only after the caller's frame:
        // "frames 2" takes two calls of Step, and the second one removes the operation.
        if (op.frames == 0) ops_.pop_front();
        wantFrame = true;
        return Status::Ok;
      case Op::Kind::Wait:
        // The deadline is fixed once, on first reaching the front: "wait 0.5" begun at time 2.0
        // ends at 2.5. Later calls only compare against it, asking for a frame each time until it
        // is reached.
        if (!op.started) {
          op.started = true;
          op.until = engine_.time().time() + op.seconds;
        }
        if (!engine::AtLeast(engine_.time().time(), op.until)) {
          wantFrame = true;
          return Status::Ok;
        }
        ops_.pop_front();
        break;
    }
  }
  return Status::Ok;
}
