/*
 * Runs coroutines as named routines owned by components. Start takes the handle into an entry,
 * links the promise to it and resumes at once; awaiting Wait or NextFrame writes the next wake
 * time and frame into that entry, and RunDue resumes what is due. Stopping destroys the coroutine
 * but leaves its entry in the list until Sweep, so indexes hold while routines start or stop
 * others.
 */
#include "engine/routine.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {

// The exception ends here: the coroutine goes on to its final suspension, done() becomes true and
// Resume retires the entry as after a normal return.
void Routine::promise_type::unhandled_exception() noexcept {
  failed = true;
  Log::Error("a timed routine failed with an exception and was ended");
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  if (!p.entry || !p.scheduler) return;
  const Time& t = p.scheduler->time();
  p.entry->wakeTime = t.time() + seconds;
  // The extra frame holds even for a wait of 0 seconds. Wait{0.5} at time 2.0 in frame 120 gives
  // wake time 2.5 and wake frame 121.
  p.entry->wakeFrame = t.frameCount() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  if (!p.entry || !p.scheduler) return;
  const Time& t = p.scheduler->time();
  p.entry->wakeTime = t.time();
  p.entry->wakeFrame = t.frameCount() + 1;
}

// Destroying a routine runs its locals' destructors, which may start or stop
// routines. So every walk that destroys goes by index over the entries, and
// holds off sweeping (iterating_) until it is done.

Scheduler::~Scheduler() {
  iterating_ = true;
  // The size is read on each pass, so routines started by the destructors run here are destroyed
  // too.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (Routine::Handle h = std::exchange(entries_[i]->handle, nullptr)) h.destroy();
  }
}

void Scheduler::Start(Component* owner, std::string name, Routine routine,
                      bool survivesDeactivation) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->name = std::move(name);
  entry->handle = h;
  entry->survivesDeactivation = survivesDeactivation;
  // Linked before the first resume, because the first co_await already writes its wake values
  // through these pointers.
  h.promise().entry = entry.get();
  h.promise().scheduler = this;
  RoutineEntry* raw = entry.get();
  entries_.push_back(std::move(entry));
  Resume(*raw);
  // Inside another walk, erasing would shift entries under its index, so removal is left to a
  // later Sweep.
  if (!iterating_) Sweep();
}

void Scheduler::Resume(RoutineEntry& entry) {
  entry.running = true;
  entry.handle.resume();
  // Cleared before Kill, which only marks a running entry and would leave the coroutine
  // undestroyed.
  entry.running = false;
  if (entry.handle.done() || entry.stopped) Kill(entry);
}

void Scheduler::Kill(RoutineEntry& entry) {
  entry.stopped = true;
  // A routine that is on the stack (it stopped itself, or something it called
  // stopped it) is destroyed once it has suspended or finished.
  if (!entry.running && entry.handle) {
    entry.handle.destroy();
    entry.handle = nullptr;
  }
}

void Scheduler::Stop(const Component* owner, std::string_view name) {
  const bool wasIterating = std::exchange(iterating_, true);
  // Fixed up front: a routine that a destructor starts during this walk is not stopped by it.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.owner == owner && !e.stopped && e.name == name) Kill(e);
  }
  iterating_ = wasIterating;
}

void Scheduler::StopAll(const Component* owner, bool all) {
  const bool wasIterating = std::exchange(iterating_, true);
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.owner == owner && !e.stopped && (all || !e.survivesDeactivation)) Kill(e);
  }
  iterating_ = wasIterating;
}

bool Scheduler::IsRunning(const Component* owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->owner == owner && !e->stopped && e->name == name;
  });
}

void Scheduler::RunDue() {
  iterating_ = true;
  const size_t count = entries_.size();
  const double now = time_.time();
  const int64_t frame = time_.frameCount();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* e = entries_[i].get();
    if (e->stopped || e->running) continue;
    // Both frame and time must be reached; the tolerance accepts a clock that rounding left just
    // short of wakeTime.
    if (frame < e->wakeFrame || now + kTimeTolerance < e->wakeTime) continue;
    Resume(*e);
  }
  iterating_ = false;
  Sweep();
}

void Scheduler::Sweep() {
  const bool wasIterating = std::exchange(iterating_, true);
  for (size_t i = 0; i < entries_.size(); ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.stopped && !e.running && e.handle) {
      e.handle.destroy();
      e.handle = nullptr;
    }
  }
  iterating_ = wasIterating;
  // By now the handles are gone, so erasing runs no routine's destructors. Entries still on the
  // stack stay for a later sweep.
  std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running && !e->handle; });
}

double Scheduler::NextWakeTime() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& e : entries_) {
    // Less the tolerance, to agree with the test in RunDue.
    if (!e->stopped) next = std::min(next, e->wakeTime - kTimeTolerance);
  }
  return next;
}

size_t Scheduler::size() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
