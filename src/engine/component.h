#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/message.h"
#include "engine/routine.h"

// The base of every behaviour on a scene object. Hooks are virtual with empty
// defaults and run in this order: Awake (once, when first active), OnEnable,
// Start (once, before the first Update), Update (every frame), OnDisable,
// OnApplicationPause, OnDestroy. The engine alone moves a component between
// these states.

namespace engine {

class Audio;
class Engine;
class GameObject;
class Input;
class Prefs;
class Random;
class Scene;
class Time;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  bool attached() const { return object_ != nullptr; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Active in the hierarchy and enabled.
  bool isActiveAndEnabled() const;

  enum class Dispatch { NoHandler, WrongType, Delivered };
  // Runs the named handler if this component has it and the argument fits.
  Dispatch Receive(std::string_view handler, const MessageArg& arg);
  bool HasHandler(std::string_view handler) const;

  // What drawing takes the component for: the draw list is built every frame
  // from every component of the scene, and one virtual call is far cheaper
  // than a cast per kind.
  enum class DrawRole { None, Sprite, Text, Camera, Animator };
  virtual DrawRole drawRole() const { return DrawRole::None; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base version only notes that the component has no Update of its own:
  // the scene then stops calling it, so components without one cost nothing
  // per frame.
  virtual void Update() { hasUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The language of the texts changed (Scene::LanguageChanged); comes to
  // inactive objects too, and to components that have not woken yet.
  virtual void OnLanguageChanged() {}
  virtual void OnDestroy() {}
  // True when Update, run now with no input at all (nothing pressed, held,
  // released or moved), would change nothing. A driver may then let frames
  // pass without running them (an idle window sleeps). Components whose
  // Update only reacts to input say so here.
  virtual bool IdleWithoutInput() const { return false; }

  // Message handlers by name, with no argument, an int or a string.
  void On(std::string name, std::function<void()> fn);
  void OnInt(std::string name, std::function<void(int)> fn);
  void OnString(std::string name, std::function<void(const std::string&)> fn);

  // Timed routines owned by this component.
  void StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;
  // Delayed and repeating calls of a no-argument handler of this component.
  void Invoke(std::string handler, double delay);
  void InvokeRepeating(std::string handler, double delay, double rate);
  void CancelInvoke(std::string_view handler);
  bool IsInvoking(std::string_view handler) const;

  // Name lookup of active objects and name-addressed messages.
  GameObject* Find(std::string_view name) const;
  void SendMessage(std::string_view objectName, std::string_view handler,
                   MessageArg arg = {}) const;
  void SendMessage(GameObject* target, std::string_view handler, MessageArg arg = {}) const;

  // Marks the scene as changed (what is drawn may differ).
  void Changed() const;

  Time& time() const;
  Input& input() const;
  Random& random() const;
  Prefs& prefs() const;
  Audio& audio() const;

 private:
  friend class GameObject;
  friend class Scene;
  using Handler = std::variant<std::function<void()>, std::function<void(int)>,
                               std::function<void(const std::string&)>>;
  Routine InvokeLoop(std::string handler, double delay, double rate);

  GameObject* object_ = nullptr;
  std::vector<std::pair<std::string, Handler>> handlers_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool destroyed_ = false;
  // Cleared by the base Update: the component is left out of the update walk.
  bool hasUpdate_ = true;
  // In the scene's update list.
  bool listed_ = false;
  // Index among its object's components: with the object's id, its place in
  // the update order (creation order).
  size_t slot_ = 0;
};

}  // namespace engine
