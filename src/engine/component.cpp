/*
 * Links a component to the rest of the engine: it switches the component on and off, dispatches
 * messages by name, and forwards routines, delayed calls and service lookups. Routines, outgoing
 * messages and services are reached through object_, which GameObject::Attach sets, so they need
 * an attached component; SetEnabled and Changed also work before that. Delayed calls join two of
 * these parts: a scheduler routine whose body calls Receive.
 */
#include "engine/component.h"

#include <optional>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

Scene& Component::scene() const {
  return object_->scene();
}
Engine& Component::engine() const {
  return object_->scene().engine();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Not yet awoken (deferred inside Scene::Construct, or the object was never
  // active): the activation runs Awake and then OnEnable if still enabled.
  if (!object_ || !awoken_ || !object_->activeInHierarchy() || destroyed_) return;
  if (on) {
    // onEnableCalled_ keeps OnEnable and OnDisable strictly paired. It is set before the hook
    // runs, so an OnEnable that calls SetEnabled(false) gets its OnDisable from the nested call.
    if (!onEnableCalled_) {
      onEnableCalled_ = true;
      OnEnable();
      // Once started_ is set, enabling again no longer queues Start.
      if (!started_) scene().QueueStart(*this);
    }
  } else if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
  scene().TrackUpdate(*this);
  Changed();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !destroyed_;
}

void Component::Changed() const {
  if (object_) object_->scene().Touch();
}

void Component::On(std::string name, std::function<void()> fn) {
  handlers_.emplace_back(std::move(name), std::move(fn));
}

void Component::OnInt(std::string name, std::function<void(int)> fn) {
  handlers_.emplace_back(std::move(name), std::move(fn));
}

void Component::OnString(std::string name, std::function<void(const std::string&)> fn) {
  handlers_.emplace_back(std::move(name), std::move(fn));
}

bool Component::HasHandler(std::string_view handler) const {
  for (auto& h : handlers_) {
    if (h.first == handler) return true;
  }
  return false;
}

Component::Dispatch Component::Receive(std::string_view handler, const MessageArg& arg) {
  // A name may be registered for several argument types: the one that fits runs.
  std::optional<ArgType> wanted;
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (handlers_[i].first != handler) continue;
    // The cast needs ArgType to list its values in the order of the Handler alternatives: no
    // argument, int, string. The std::get calls below rely on the same match.
    const ArgType want = static_cast<ArgType>(handlers_[i].second.index());
    if (want != TypeOf(arg)) {
      // Only the first mismatch is remembered for the error text; the search goes on, since a
      // later entry of the same name may fit.
      if (!wanted) wanted = want;
      continue;
    }
    // Copy: the handler may register further handlers while it runs.
    Handler h = handlers_[i].second;
    switch (h.index()) {
      case 0:
        std::get<0>(h)();
        break;
      case 1:
        std::get<1>(h)(std::get<int>(arg));
        break;
      default:
        std::get<2>(h)(std::get<std::string>(arg));
        break;
    }
    return Dispatch::Delivered;
  }
  if (!wanted) return Dispatch::NoHandler;
  Log::Error("message " + std::string(handler) + " to " + object_->name() + " wants " +
             ArgTypeName(*wanted) + " but got " + ArgTypeName(TypeOf(arg)) + "; not delivered");
  return Dispatch::WrongType;
}

void Component::StartRoutine(std::string name, Routine routine) {
  // Only the object's state is checked, not enabled_, so a disabled component on an active object
  // can still start routines.
  if (!object_->activeInHierarchy() || destroyed_) {
    Log::Warning("routine " + name + " not started: " + object_->name() + " is inactive");
    return;
  }
  scene().scheduler().Start(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  scene().scheduler().Stop(this, name);
}

void Component::StopAllRoutines() {
  scene().scheduler().StopAll(this, false);
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return scene().scheduler().IsRunning(this, name);
}

namespace {
// The prefix keeps delayed calls apart from ordinary routines: CancelInvoke("Fire") stops
// "invoke:Fire" and leaves a routine named "Fire" running.
std::string InvokeName(std::string_view handler) {
  return "invoke:" + std::string(handler);
}
}  // namespace

// Waits, calls the handler, then ends if `rate` is negative or repeats after each `rate` seconds.
// The handler name is taken by value because the coroutine outlives the call that created it. A
// missing handler is logged but does not end a repeating loop, so a handler registered later is
// still found.
Routine Component::InvokeLoop(std::string handler, double delay, double rate) {
  co_await Wait(delay);
  for (;;) {
    if (Receive(handler, {}) == Dispatch::NoHandler) {
      Log::Error("delayed call of " + handler + " on " + object_->name() + ": no such handler");
    }
    if (rate < 0) co_return;
    co_await Wait(rate);
  }
}

void Component::Invoke(std::string handler, double delay) {
  // Built before `handler` is moved from: arguments of one call are evaluated in no fixed order,
  // so building it inside the call could read an emptied string.
  std::string name = InvokeName(handler);
  scene().scheduler().Start(this, std::move(name), InvokeLoop(std::move(handler), delay, -1), true);
}

void Component::InvokeRepeating(std::string handler, double delay, double rate) {
  // A negative rate would tell InvokeLoop to run once; -2 becomes 0 here and the call still
  // repeats.
  if (rate <= 0) rate = 0;
  std::string name = InvokeName(handler);
  scene().scheduler().Start(this, std::move(name), InvokeLoop(std::move(handler), delay, rate),
                            true);
}

void Component::CancelInvoke(std::string_view handler) {
  scene().scheduler().Stop(this, InvokeName(handler));
}

bool Component::IsInvoking(std::string_view handler) const {
  return scene().scheduler().IsRunning(this, InvokeName(handler));
}

GameObject* Component::Find(std::string_view name) const {
  return scene().Find(name);
}

void Component::SendMessage(std::string_view objectName, std::string_view handler,
                            MessageArg arg) const {
  scene().SendByName(objectName, handler, arg);
}

void Component::SendMessage(GameObject* target, std::string_view handler, MessageArg arg) const {
  scene().Send(target, handler, arg);
}

Time& Component::time() const {
  return engine().time();
}
Input& Component::input() const {
  return engine().input();
}
Random& Component::random() const {
  return engine().random();
}
Prefs& Component::prefs() const {
  return engine().prefs();
}
Audio& Component::audio() const {
  return engine().audio();
}

}  // namespace engine
