#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coroutine.h"

// Timed routines as C++20 coroutines. A routine belongs to a component, has a
// name, and suspends with `co_await Wait{seconds}` or `co_await NextFrame{}`.
// The scheduler resumes due routines once per frame, after the updates.
// Starting a routine runs it at once up to its first suspension.

namespace engine {

class Component;
class Scheduler;
class Time;
struct RoutineEntry;

class Routine {
 public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    Scheduler* scheduler = nullptr;
    bool failed = false;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Suspends the routine for at least `seconds` of game time (and at least one frame).
struct Wait {
  double seconds = 0;
  explicit Wait(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends the routine until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct RoutineEntry {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::string name;
  Routine::Handle handle;
  double wakeTime = 0;
  int64_t wakeFrame = 0;
  bool stopped = false;
  bool running = false;
  // Survives the owner's deactivation (delayed calls); ends only with the owner.
  bool survivesDeactivation = false;
};

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Registers the routine and runs it up to its first suspension.
  void Start(Component* owner, std::string name, Routine routine,
             bool survivesDeactivation = false);
  // Stops every routine of `owner` with this name.
  void Stop(const Component* owner, std::string_view name);
  // Stops the owner's routines; delayed calls too when `all` is set.
  void StopAll(const Component* owner, bool all);
  bool IsRunning(const Component* owner, std::string_view name) const;
  // Resumes every routine that is due in this frame. Routines started while
  // this runs are first resumed in a later frame.
  void RunDue();
  size_t size() const;
  // The first frame whose game time reaches this resumes a routine;
  // infinity when none waits.
  double NextWakeTime() const;

  const Time& time() const { return time_; }

 private:
  void Resume(RoutineEntry& entry);
  void Kill(RoutineEntry& entry);
  void Sweep();

  const Time& time_;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  uint64_t nextId_ = 1;
  bool iterating_ = false;
};

}  // namespace engine
