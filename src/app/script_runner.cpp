#include "app/script_runner.h"

#include <cmath>

#include "app/queries.h"
#include "app/script_parser.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/printable.h"
#include "platform/headless/headless_driver.h"

namespace {

using Tokens = std::vector<script::Token>;

// Game seconds that a wait may fall short by through rounding.
constexpr double kWaitTolerance = 1e-9;

bool KeyByName(const std::string& name, engine::Key& key) {
  static const std::pair<const char*, engine::Key> kKeys[] = {
      {"Back", engine::Key::Back}, {"Right", engine::Key::Right}, {"Left", engine::Key::Left},
      {"Up", engine::Key::Up},     {"Down", engine::Key::Down},   {"Z", engine::Key::Z},
      {"X", engine::Key::X},       {"Enter", engine::Key::Enter}};
  for (auto& [n, k] : kKeys) {
    if (name == n) {
      key = k;
      return true;
    }
  }
  return false;
}

std::string Join(const Tokens& t, size_t from) {
  std::string s;
  for (size_t i = from; i < t.size(); ++i) {
    if (!s.empty()) s += ' ';
    s += t[i].text;
  }
  return s;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Engine& engine, std::ostream& out, ScreenshotFn screenshot)
    : engine_(engine), out_(out), screenshot_(std::move(screenshot)) {}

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

void ScriptRunner::Frames(int line, long n) {
  if (n <= 0) return;
  Op op;
  op.kind = Op::Kind::Frames;
  op.frames = n;
  op.line = line;
  ops_.push_back(std::move(op));
}

engine::Vec2 ScriptRunner::ToScreen(double x, double y) const {
  const auto& s = engine_.screen();
  return {static_cast<float>(x), static_cast<float>(s.height - y)};
}

void ScriptRunner::Pointer(int line, bool pressed, double x, double y) {
  Action(line, [this, pressed, x, y](std::string&) {
    engine_.input().PointerEvent(pressed, ToScreen(x, y));
    return Status::Ok;
  });
}

void ScriptRunner::Move(int line, double x, double y) {
  Action(line, [this, x, y](std::string&) {
    engine_.input().PointerMove(ToScreen(x, y));
    return Status::Ok;
  });
}

ScriptRunner::Status ScriptRunner::Feed(const std::string& line, int n) {
  if (line.find('\0') != std::string::npos) return Fail(n, "a NUL byte in the line");
  script::Tokenized tk = script::Tokenize(line);
  if (!tk.error.empty()) return Fail(n, tk.error);
  const Tokens& t = tk.tokens;
  if (t.empty()) return Status::Ok;
  const std::string& cmd = t[0].text;
  auto argc = [&](size_t lo, size_t hi) { return t.size() >= lo + 1 && t.size() <= hi + 1; };
  auto number = [&](size_t i, double& v) {
    auto p = script::ParseNumber(t[i]);
    if (p) v = *p;
    return p.has_value();
  };

  if (cmd == "frames") {
    std::optional<long> f;
    if (!argc(1, 1) || !(f = script::ParseInt(t[1])) || *f < 0) {
      return Fail(n, "usage: frames N (N a whole number >= 0)");
    }
    Frames(n, *f);
  } else if (cmd == "wait") {
    double s = 0;
    if (!argc(1, 1) || !number(1, s) || s < 0) return Fail(n, "usage: wait S (seconds >= 0)");
    Op op;
    op.kind = Op::Kind::Wait;
    op.seconds = s;
    op.line = n;
    ops_.push_back(std::move(op));
  } else if (cmd == "key") {
    engine::Key key;
    if (!argc(2, 2) || !KeyByName(t[2].text, key) || t[2].quoted) {
      return Fail(n, "usage: key down|up|press Back|Right|Left|Up|Down|Z|X|Enter");
    }
    const std::string& what = t[1].text;
    if (what == "down" || what == "up") {
      const bool down = what == "down";
      Action(n, [this, key, down](std::string&) {
        engine_.input().KeyEvent(key, down);
        return Status::Ok;
      });
    } else if (what == "press") {
      Action(n, [this, key](std::string&) {
        engine_.input().KeyEvent(key, true);
        return Status::Ok;
      });
      Frames(n, 1);
      Action(n, [this, key](std::string&) {
        engine_.input().KeyEvent(key, false);
        return Status::Ok;
      });
    } else {
      return Fail(n, "usage: key down|up|press NAME");
    }
  } else if (cmd == "pointer") {
    double x = 0, y = 0;
    if (!argc(3, 3) || !number(2, x) || !number(3, y)) {
      return Fail(n, "usage: pointer down|move|up X Y");
    }
    const std::string& what = t[1].text;
    if (what == "down") {
      Pointer(n, true, x, y);
    } else if (what == "up") {
      Pointer(n, false, x, y);
    } else if (what == "move") {
      Move(n, x, y);
    } else {
      return Fail(n, "usage: pointer down|move|up X Y");
    }
  } else if (cmd == "tap") {
    double x = 0, y = 0;
    if (!argc(2, 2) || !number(1, x) || !number(2, y)) return Fail(n, "usage: tap X Y");
    Pointer(n, true, x, y);
    Frames(n, 1);
    Pointer(n, false, x, y);
  } else if (cmd == "swipe") {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    long f = 6;
    if (!argc(4, 5) || !number(1, x1) || !number(2, y1) || !number(3, x2) || !number(4, y2)) {
      return Fail(n, "usage: swipe X1 Y1 X2 Y2 [F]");
    }
    if (t.size() == 6) {
      auto p = script::ParseInt(t[5]);
      if (!p || *p < 1 || *p > 100000) return Fail(n, "swipe: F must be a whole number >= 1");
      f = *p;
    }
    Pointer(n, true, x1, y1);
    for (long i = 1; i <= f; ++i) {
      Frames(n, 1);
      const double k = static_cast<double>(i) / static_cast<double>(f);
      Move(n, x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
    }
    Pointer(n, false, x2, y2);
  } else if (cmd == "click") {
    if (!argc(1, 1)) return Fail(n, "usage: click NAME");
    const std::string name = t[1].text;
    // Resolved when it runs, so that earlier commands have taken effect.
    auto pos = std::make_shared<engine::Vec2>();
    Action(n, [this, name, pos](std::string& err) {
      EnsureScene();
      engine::GameObject* o = engine_.scene().Find(name);
      engine::Collider* col = o ? o->Get<engine::Collider>() : nullptr;
      engine::Camera* cam = o ? queries::CameraFor(engine_, *o) : nullptr;
      if (!o || !col || !cam) {
        err = "click: no active object \"" + name + "\" with a collider seen by a camera";
        return Status::Failed;
      }
      const engine::Vec3 s = cam->WorldToScreenPoint(col->center());
      *pos = {s.x, s.y};
      engine_.input().PointerEvent(true, *pos);
      return Status::Ok;
    });
    Frames(n, 1);
    Action(n, [this, pos](std::string&) {
      engine_.input().PointerEvent(false, *pos);
      return Status::Ok;
    });
  } else if (cmd == "send") {
    if (!argc(2, 3)) return Fail(n, "usage: send OBJECT HANDLER [ARG]");
    engine::MessageArg arg;
    if (t.size() == 4) {
      if (t[3].quoted) {
        arg = t[3].text;
      } else if (auto v = script::ParseInt(t[3]); v && *v >= INT32_MIN && *v <= INT32_MAX) {
        arg = static_cast<int>(*v);
      } else {
        return Fail(n, "send: ARG must be a whole number or a \"string\"");
      }
    }
    const std::string obj = t[1].text, handler = t[2].text;
    Action(n, [this, obj, handler, arg](std::string&) {
      EnsureScene();
      engine_.scene().SendByName(obj, handler, arg);
      return Status::Ok;
    });
  } else if (cmd == "app") {
    if (!argc(1, 1) || (t[1].text != "pause" && t[1].text != "resume")) {
      return Fail(n, "usage: app pause|resume");
    }
    const bool paused = t[1].text == "pause";
    Action(n, [this, paused](std::string&) {
      engine_.ApplicationPause(paused);
      return Status::Ok;
    });
  } else if (cmd == "clock") {
    double s = 0;
    if (!argc(2, 2) || t[1].text != "advance" || !number(2, s) || s < 0) {
      return Fail(n, "usage: clock advance S (seconds >= 0)");
    }
    Action(n, [this, s](std::string&) {
      engine_.time().AdvanceWallClock(s);
      return Status::Ok;
    });
  } else if (cmd == "pref") {
    if (t.size() >= 3 && t[1].text == "delete" && t.size() == 3) {
      const std::string key = t[2].text;
      Action(n, [this, key](std::string&) {
        engine_.prefs().DeleteKey(key);
        return Status::Ok;
      });
    } else if (t.size() == 5 && t[1].text == "set" && t[3].text == "int" && !t[3].quoted) {
      auto v = script::ParseInt(t[4]);
      if (!v || *v < INT32_MIN || *v > INT32_MAX) return Fail(n, "pref set: not a 32-bit integer");
      const std::string key = t[2].text;
      const int value = static_cast<int>(*v);
      Action(n, [this, key, value](std::string&) {
        engine_.prefs().SetInt(key, value);
        return Status::Ok;
      });
    } else if (t.size() == 5 && t[1].text == "set" && t[3].text == "string" && t[4].quoted) {
      const std::string key = t[2].text, value = t[4].text;
      Action(n, [this, key, value](std::string&) {
        engine_.prefs().SetString(key, value);
        return Status::Ok;
      });
    } else {
      return Fail(n, "usage: pref set KEY int N | pref set KEY string \"S\" | pref delete KEY");
    }
  } else if (cmd == "print") {
    if (t.size() < 2) return Fail(n, "usage: print WHAT");
    std::vector<std::string> args;
    for (size_t i = 1; i < t.size(); ++i) args.push_back(t[i].text);
    Action(n, [this, args](std::string& err) { return Print(args, err); });
  } else if (cmd == "screenshot") {
    if (!argc(1, 1)) return Fail(n, "usage: screenshot PATH");
    const std::string path = t[1].text;
    Action(n, [this, path](std::string& err) {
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
  } else if (cmd == "quit") {
    if (t.size() != 1) return Fail(n, "usage: quit");
    Action(n, [](std::string&) { return Status::Quit; });
  } else {
    return Fail(n, "unknown command \"" + cmd + "\"" + (t.size() > 1 ? " " + Join(t, 1) : ""));
  }
  return Status::Ok;
}

void ScriptRunner::EnsureScene() {
  if (engine_.scene().loadCount() == 0) engine_.scene().Load();
}

ScriptRunner::Status ScriptRunner::Print(const std::vector<std::string>& args, std::string& err) {
  if (queries::NeedsScene(args.front())) EnsureScene();
  std::optional<nlohmann::json> answer = queries::Answer(engine_, args, err);
  if (!answer) return Status::Failed;
  out_ << answer->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
  return Status::Ok;
}

ScriptRunner::Status ScriptRunner::Step(bool& wantFrame) {
  wantFrame = false;
  while (!ops_.empty()) {
    Op& op = ops_.front();
    switch (op.kind) {
      case Op::Kind::Action: {
        std::string err;
        Status s = op.action(err);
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
        if (op.frames == 0) ops_.pop_front();
        wantFrame = true;
        return Status::Ok;
      case Op::Kind::Wait:
        if (!op.started) {
          op.started = true;
          op.until = engine_.time().time() + op.seconds;
        }
        if (engine_.time().time() + kWaitTolerance < op.until) {
          wantFrame = true;
          return Status::Ok;
        }
        ops_.pop_front();
        break;
    }
  }
  return Status::Ok;
}
