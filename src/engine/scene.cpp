/*
 * Owns the scene's objects and takes their components through awake, enable, start, update,
 * disable and destroy. ActivateComponent wakes a component and queues its start, RunStarts runs it
 * later, and TrackUpdate keeps updating_ to the components RunUpdates has to visit. Destroy only
 * marks a subtree; EndFrame runs the closing hooks, frees the objects and rebuilds the scene if a
 * reload was requested. Hooks may create, enable or destroy, so the walks that call them go by
 * index, over a swapped-out batch or from a bookmark.
 */
#include "engine/scene.h"

#include <algorithm>
#include <iterator>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

namespace {

// Visits the object and every descendant that is active itself, parents first.
template <class F>
void ForActiveSubtree(GameObject& root, F&& visit) {
  // The root is visited whatever its own flag says; only children are tested.
  visit(root);
  const auto children = root.children();
  for (GameObject* c : children) {
    if (c->activeSelf()) ForActiveSubtree(*c, visit);
  }
}

template <class F>
void ForSubtree(GameObject& root, F&& visit) {
  visit(root);
  const auto children = root.children();
  for (GameObject* c : children) ForSubtree(*c, visit);
}

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine), scheduler_(engine.time()) {}

Scene::~Scene() {
  // Coroutines are destroyed while the components still exist, because destructors of their locals
  // may reach them. OnDisable and OnDestroy are not called here.
  for (auto& o : objects_) {
    for (auto& c : o->components()) scheduler_.StopAll(c.get(), true);
  }
}

GameObject& Scene::Create(std::string name, GameObject* parent, bool active) {
  auto owned = std::make_unique<GameObject>(*this, nextId_++, std::move(name));
  GameObject& o = *owned;
  o.activeSelf_ = active;
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  }
  // The parent's flag already covers its own ancestors, so one level is enough: an active child of
  // an inactive parent gets false.
  o.activeInHierarchy_ = active && (!parent || parent->activeInHierarchy_);
  byName_[o.name()].push_back(&o);
  objects_.push_back(std::move(owned));
  Touch();
  // A child made under an object marked for destruction goes with it.
  if (parent && parent->destroyed_) Destroy(&o);
  return o;
}

void Scene::Renamed(GameObject& object, const std::string& oldName) {
  // The object must carry its new name by now, while its index entry still sits under the old one.
  Unindex(object, oldName);
  // Each list is sorted by id: object 5 renamed to a name held by 3 and 9 goes between them, and
  // Find still prefers the oldest active one.
  auto& list = byName_[object.name()];
  // Keep creation order within one name.
  list.insert(std::upper_bound(list.begin(), list.end(), &object,
                               [](GameObject* a, GameObject* b) { return a->id() < b->id(); }),
              &object);
}

void Scene::Unindex(GameObject& object, const std::string& name) {
  auto it = byName_.find(name);
  if (it == byName_.end()) return;
  std::erase(it->second, &object);
  if (it->second.empty()) byName_.erase(it);
}

GameObject* Scene::Find(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second) {
    if (!o->destroyed_ && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
  // An active object wins over an older inactive one: with 2 inactive and 7 active under the name,
  // 7 is returned.
  if (GameObject* o = Find(name)) return o;
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second) {
    if (!o->destroyed_) return o;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_) out.push_back(o.get());
  return out;
}

void Scene::Construct(const std::function<void()>& build) {
  ++constructDepth_;
  build();
  --constructDepth_;
  // Only the outermost call activates, so no Awake run from here sees a half-built scene.
  if (constructDepth_ > 0) return;
  std::vector<Component*> pending;
  // Swapped out first, because a hook may call Construct again and refill the list. A component
  // listed twice does no harm: its flags let Awake and OnEnable run once.
  pending.swap(pendingActivation_);
  for (Component* c : pending) {
    if (c->object_->activeInHierarchy()) ActivateComponent(*c);
  }
}

void Scene::ComponentAdded(Component& c) {
  if (constructDepth_ > 0) {
    pendingActivation_.push_back(&c);
  } else if (c.object_->activeInHierarchy()) {
    ActivateComponent(c);
  }
}

void Scene::ActivateComponent(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // Set before the hook, so that a nested activation from inside Awake does not run it again.
    c.awoken_ = true;
    c.Awake();
  }
  // Checked after Awake, which may itself have disabled the component, deactivated its object or
  // destroyed it.
  if (c.enabled_ && !c.onEnableCalled_ && c.object_->activeInHierarchy() && !c.destroyed_) {
    c.onEnableCalled_ = true;
    c.OnEnable();
  }
  TrackUpdate(c);
  if (!c.started_) QueueStart(c);
}

// Has to be called after a change to any of the flags tested here. listed_ mirrors membership in
// updating_, and updatingEdits_ tells RunUpdates that its iterator may be stale.
void Scene::TrackUpdate(Component& c) {
  const bool want = c.started_ && c.onEnableCalled_ && !c.destroyed_ && c.hasUpdate_;
  if (want == c.listed_) return;
  c.listed_ = want;
  ++updatingEdits_;
  if (want) {
    updating_.insert(&c);
  } else {
    updating_.erase(&c);
  }
}

void Scene::Activated(GameObject& object) {
  ForActiveSubtree(object, [&](GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (constructDepth_ > 0) {
        pendingActivation_.push_back(&c);
      } else if (o.activeInHierarchy()) {
        ActivateComponent(c);
      }
    }
  });
}

void Scene::Deactivated(GameObject& object) {
  ForActiveSubtree(object, [&](GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // Passing false spares delayed calls, which outlive a deactivation.
      scheduler_.StopAll(&c, false);
      if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
      }
      TrackUpdate(c);
    }
  });
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  // The whole subtree is marked, so a destroyed parent implies destroyed children; SweepDestroyed
  // relies on this when it looks only for topmost objects. Memory stays valid until the sweep.
  ForSubtree(*object, [](GameObject& o) { o.destroyed_ = true; });
  anyDestroyed_ = true;
}

void Scene::DestroyNow(GameObject& object) {
  ForSubtree(object, [&](GameObject& o) {
    o.destroyed_ = true;
    // By index: a hook may add components to the object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      scheduler_.StopAll(&c, true);
      if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
      }
      // A component that never awoke gets no OnDestroy, but is still marked below so that the
      // sweep drops it from the pending lists.
      if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        c.OnDestroy();
      }
      c.destroyed_ = true;
      TrackUpdate(c);
      // The hooks may have started routines or delayed calls: they end with the component.
      scheduler_.StopAll(&c, true);
    }
  });
}

void Scene::SweepDestroyed() {
  if (!anyDestroyed_) return;
  // Hooks first, for the topmost destroyed objects, then removal. The hooks may
  // destroy more objects anywhere in the list, so repeat until a pass destroys
  // nothing new; DestroyNow runs each hook at most once.
  while (anyDestroyed_) {
    anyDestroyed_ = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject& o = *objects_[i];
      if (o.destroyed_ && (!o.parent_ || !o.parent_->destroyed_)) DestroyNow(o);
    }
  }
  for (auto& o : objects_) {
    if (!o->destroyed_) continue;
    // The index holds bare pointers, so they have to go before the objects are freed.
    Unindex(*o, o->name_);
    // A parent that is going too needs no update of its child list.
    if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
  }
  // Both lists point into components owned by the objects, so they are purged before objects_ is.
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingActivation_, [](Component* c) { return c->destroyed_; });
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
  Touch();
}

void Scene::Load() {
  if (!builder_) return;
  Construct([&] { builder_(*this); });
  ++loadCount_;
}

bool Scene::Send(GameObject* target, std::string_view handler, const MessageArg& arg) {
  bool delivered = false;
  Deliver(target, target ? std::string_view(target->name()) : std::string_view(), handler, arg,
          delivered);
  return delivered;
}

bool Scene::SendByName(std::string_view objectName, std::string_view handler,
                       const MessageArg& arg) {
  bool delivered = false;
  Deliver(Find(objectName), objectName, handler, arg, delivered);
  return delivered;
}

void Scene::Deliver(GameObject* target, std::string_view name, std::string_view handler,
                    const MessageArg& arg, bool& delivered) {
  MessageBus& bus = engine_.bus();
  // Recorded as undelivered before any handler runs, so a message without a receiver is still
  // logged and one sent by a handler comes after it.
  const long index = bus.Record({std::string(name), std::string(handler), arg, false});
  delivered = false;
  if (target && !target->destroyed_ && target->activeInHierarchy()) {
    // Every component is offered the message, even after one has taken it.
    for (size_t i = 0; i < target->components_.size(); ++i) {
      if (target->components_[i]->Receive(handler, arg) == Component::Dispatch::Delivered) {
        delivered = true;
      }
    }
  }
  bus.SetDelivered(index, delivered);
}

void Scene::ApplicationPause(bool paused) {
  // Objects created by the hooks lie beyond this count and are not notified.
  const size_t count = objects_.size();
  for (size_t i = 0; i < count && i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    for (size_t j = 0; j < o->components_.size(); ++j) {
      Component& c = *o->components_[j];
      if (c.isActiveAndEnabled() && c.awoken_) c.OnApplicationPause(paused);
    }
  }
}

void Scene::LanguageChanged() {
  // Objects made by a hook are built in the new language already.
  const size_t count = objects_.size();
  for (size_t i = 0; i < count && i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    for (size_t j = 0; j < o->components_.size() && !o->destroyed_; ++j) {
      Component& c = *o->components_[j];
      // Unlike ApplicationPause, this also reaches inactive objects and components that have not
      // awoken, so the hook cannot count on Awake having run.
      if (!c.destroyed_) c.OnLanguageChanged();
    }
  }
  Touch();
}

void Scene::RunStarts() {
  // A start may queue further starts, which run in the next round. After 16 rounds the rest wait
  // for the next call, so a chain that keeps adding components cannot hang the frame.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      // Like updates, starts skip objects marked for destruction.
      if (c->started_ || !c->onEnableCalled_ || !c->isActiveAndEnabled() ||
          c->object_->destroyed_) {
        // Dropped, not queued again: ActivateComponent queues it once more when it is next
        // activated.
        continue;
      }
      c->started_ = true;
      TrackUpdate(*c);
      c->Start();
    }
  }
}

void Scene::RunUpdates() {
  // Updates may enable and disable components: the walk goes on from the
  // last one it visited, so one enabled further on still updates this frame
  // and one earlier in the order waits for the next. Nothing is freed before
  // the end of the frame, so the visited one stays valid as a bookmark. An
  // update that changed nothing in the order lets the walk simply step on.
  for (auto it = updating_.begin(); it != updating_.end();) {
    Component& c = **it;
    const uint64_t edits = updatingEdits_;
    GameObject* o = c.object_;
    if (!o->destroyed_ && o->activeInHierarchy() && c.started_ && c.onEnableCalled_ && c.enabled_ &&
        !c.destroyed_) {
      c.Update();
      if (!c.hasUpdate_) TrackUpdate(c);
    }
    // upper_bound works even if the visited component has left the set. If the second component
    // enables one that sorts between it and the third, that one is visited next.
    it = edits == updatingEdits_ ? std::next(it) : updating_.upper_bound(&c);
  }
}

bool Scene::Idle() const {
  if (!pendingStart_.empty() || !pendingActivation_.empty() || anyDestroyed_ || reloadRequested_) {
    return false;
  }
  // Waiting routines are not considered here; the scheduler reports them through NextWakeTime.
  for (const Component* c : updating_) {
    if (c->object_->destroyed_ || !c->enabled_) continue;
    if (!c->IdleWithoutInput()) return false;
  }
  return true;
}

void Scene::EndFrame() {
  SweepDestroyed();
  if (!reloadRequested_) return;
  // Cleared before the hooks and the builder run, so a reload they request is kept for the next
  // frame.
  reloadRequested_ = false;
  for (auto& o : objects_) {
    // Only roots are tested: a child shares its root's fate whatever its own surviveReload_ says.
    if (!o->parent_ && !o->surviveReload_) Destroy(o.get());
  }
  // The old objects are gone before the builder runs, so its lookups by name cannot find them.
  SweepDestroyed();
  Load();
}

}  // namespace engine
