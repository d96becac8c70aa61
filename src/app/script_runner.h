#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <string>

#include "app/script_parser.h"
#include "engine/engine.h"

// Runs automation script lines against the engine. A line is parsed into a
// typed command (script_parser.h, one row per command) and becomes a queue
// of small operations: actions that happen between frames, and requests to
// run frames. The driver asks for the next operation with Step and runs a
// frame whenever Step asks for one, so the same runner serves the headless
// loop and the window's frame loop.

class ScriptRunner {
 public:
  enum class Status { Ok, Failed, Quit };
  using ScreenshotFn = std::function<bool(const std::string& path, std::string* error)>;

  ScriptRunner(engine::Engine& engine, std::ostream& out, ScreenshotFn screenshot);

  // Parses one script line and queues what it does.
  Status Feed(const std::string& line, int lineNumber);
  // Performs queued operations until one needs a frame (`wantFrame` set, the
  // caller runs it and calls Step again) or the queue is empty.
  Status Step(bool& wantFrame);
  bool idle() const { return ops_.empty(); }

  // Why the last Feed or Step failed, with the script line number.
  const std::string& error() const { return error_; }

 private:
  struct Op {
    enum class Kind { Action, Frames, Wait } kind = Kind::Action;
    std::function<Status(std::string& error)> action;
    long frames = 0;
    double seconds = 0;
    bool started = false;
    double until = 0;
    int line = 0;
  };

  Status Fail(int line, const std::string& why);
  void Action(int line, std::function<Status(std::string&)> fn);
  // An action that cannot fail.
  void Do(int line, std::function<void()> fn);
  void Frames(int line, long n);
  void Pointer(int line, bool pressed, double x, double y);
  void Move(int line, double x, double y);
  void Key(int line, engine::Key key, bool down);
  // What each command queues: one overload per command of the table.
  void Queue(int line, const script::cmd::Frames& c);
  void Queue(int line, const script::cmd::Wait& c);
  void Queue(int line, const script::cmd::Key& c);
  void Queue(int line, const script::cmd::Pointer& c);
  void Queue(int line, const script::cmd::Tap& c);
  void Queue(int line, const script::cmd::Swipe& c);
  void Queue(int line, const script::cmd::Click& c);
  void Queue(int line, const script::cmd::Send& c);
  void Queue(int line, const script::cmd::App& c);
  void Queue(int line, const script::cmd::ClockAdvance& c);
  void Queue(int line, const script::cmd::PrefSetInt& c);
  void Queue(int line, const script::cmd::PrefSetString& c);
  void Queue(int line, const script::cmd::PrefDelete& c);
  void Queue(int line, const script::cmd::Print& c);
  void Queue(int line, const script::cmd::Screenshot& c);
  void Queue(int line, const script::cmd::Quit& c);
  // Window pixels (origin top left, y down) to the engine's screen (y up).
  engine::Vec2 ToScreen(double x, double y) const;
  Status Print(const std::vector<std::string>& args, std::string& error);
  // Builds the scene if no frame has done so yet: the commands that look at
  // it or act on it need it, the settings store does not.
  void EnsureScene();

  engine::Engine& engine_;
  std::ostream& out_;
  ScreenshotFn screenshot_;
  std::deque<Op> ops_;
  std::string error_;
};
