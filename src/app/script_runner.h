#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <string>

#include "engine/engine.h"

// Runs automation script lines against the engine. A line becomes a queue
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
  void Frames(int line, long n);
  void Pointer(int line, bool pressed, double x, double y);
  void Move(int line, double x, double y);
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
