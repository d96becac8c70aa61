#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"
#include "engine/message.h"
#include "engine/routine.h"

// The one scene: owns every object, runs the lifecycle hooks in order,
// delivers name-addressed messages and rebuilds itself on a reload.

namespace engine {

class Engine;

class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  Scheduler& scheduler() { return scheduler_; }
  const Scheduler& scheduler() const { return scheduler_; }

  // Creates an object under `parent` (the root when null).
  GameObject& Create(std::string name, GameObject* parent = nullptr, bool active = true);
  // Marks the object and its subtree; they go at the end of the frame.
  void Destroy(GameObject* object);
  // First active object with this name, in creation order; null if none.
  GameObject* Find(std::string_view name) const;
  // Like Find, but falls back to the first live inactive object of that name,
  // for wiring references to objects that are hidden until later.
  GameObject* FindIncludingInactive(std::string_view name) const;
  // Every live object in creation order.
  std::vector<GameObject*> Objects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

  // Runs `build`; the Awake and OnEnable hooks of everything it creates run
  // after it returns, so that references can be wired first.
  void Construct(const std::function<void()>& build);

  void SetBuilder(Builder builder) { builder_ = std::move(builder); }
  // A builder is set and has not run yet: the next frame builds the scene.
  bool LoadPending() const { return builder_ && loadCount_ == 0; }
  // Builds the scene with the builder.
  void Load();
  // At the end of this frame: destroys every object not marked to survive and builds again.
  void RequestReload() { reloadRequested_ = true; }
  int loadCount() const { return loadCount_; }

  // Delivers to every component of an active target; records on the bus.
  bool Send(GameObject* target, std::string_view handler, const MessageArg& arg = {});
  bool SendByName(std::string_view objectName, std::string_view handler,
                  const MessageArg& arg = {});

  void ApplicationPause(bool paused);
  // Tells every component of every live object, active or not, that the
  // language changed (Component::OnLanguageChanged), in creation order, so a
  // hidden screen's texts are current when it is shown.
  void LanguageChanged();

  // Frame phases, called by the engine.
  void RunStarts();
  void RunUpdates();
  void EndFrame();

  // True when the next frame, given no input, would only pass time: nothing
  // to start, destroy or reload, and every component in the update walk is
  // idle without input. Routines are the scheduler's to answer.
  bool Idle() const;
  // Components in the update walk (started, enabled, active, with an Update).
  size_t updatingCount() const { return updating_.size(); }

  // Counts every change that can alter what is drawn.
  uint64_t revision() const { return revision_; }
  void Touch() { ++revision_; }

 private:
  friend class GameObject;
  friend class Component;
  void QueueStart(Component& c) { pendingStart_.push_back(&c); }
  // Puts the component in the update walk or takes it out, by its state.
  void TrackUpdate(Component& c);
  void Deliver(GameObject* target, std::string_view name, std::string_view handler,
               const MessageArg& arg, bool& delivered);
  void Activated(GameObject& object);
  void Deactivated(GameObject& object);
  void ActivateComponent(Component& c);
  void ComponentAdded(Component& c);
  void Renamed(GameObject& object, const std::string& oldName);
  void SweepDestroyed();
  void DestroyNow(GameObject& object);
  void Unindex(GameObject& object, const std::string& name);

  Engine& engine_;
  // Objects go before the scheduler, so routines are ended while their
  // owners still exist.
  std::vector<std::unique_ptr<GameObject>> objects_;
  Scheduler scheduler_;
  std::vector<Component*> pendingStart_;
  // The update walk in creation order: object creation, then the component's
  // place on its object. Only components that can update are in it.
  struct UpdateOrder {
    bool operator()(const Component* a, const Component* b) const {
      const uint64_t ia = a->object_->id(), ib = b->object_->id();
      return ia != ib ? ia < ib : a->slot_ < b->slot_;
    }
  };
  std::set<Component*, UpdateOrder> updating_;
  // Counts the insertions into and removals from `updating_`.
  uint64_t updatingEdits_ = 0;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
  std::vector<Component*> pendingActivation_;
  int constructDepth_ = 0;
  bool anyDestroyed_ = false;
  bool reloadRequested_ = false;
  int loadCount_ = 0;
  uint64_t nextId_ = 1;
  uint64_t revision_ = 1;
  Builder builder_;
};

}  // namespace engine
