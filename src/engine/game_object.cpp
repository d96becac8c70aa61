/*
 * Keeps an object's place in the hierarchy, its active state and its transform, and tells the
 * scene when they change. World position and scale are computed on demand by walking up the
 * parents, while the active state is cached and pushed down to the children. The cache is
 * refreshed before the scene's Activated or Deactivated is called, so whatever runs from there
 * sees the new state.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, uint64_t id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)) {}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  scene_.Renamed(*this, old);
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Unchanged here means unchanged in the whole subtree.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (GameObject* c : children_) c->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || destroyed_) return;
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  scene_.Touch();
  // Under an inactive parent only the own flag changes; nothing in the subtree became active or
  // inactive.
  if (!parentActive) return;
  if (active) {
    scene_.Activated(*this);
  } else {
    scene_.Deactivated(*this);
  }
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  // The walks up the parents in position and lossyScale would never end in a cycle, so such a move
  // is ignored.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  const bool wasActive = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  RefreshActiveInHierarchy();
  const bool nowActive = activeInHierarchy();
  scene_.Touch();
  // A move between two active parents, or two inactive ones, triggers neither call.
  if (wasActive && !nowActive) {
    scene_.Deactivated(*this);
  } else if (!wasActive && nowActive) {
    scene_.Activated(*this);
  }
  // Moved under an object marked for destruction: it goes with it.
  if (parent_ && parent_->destroyed_) scene_.Destroy(this);
}

void GameObject::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  scene_.Touch();
}

void GameObject::SetLocalScale(Vec3 s) {
  localScale_ = s;
  scene_.Touch();
}

Vec3 GameObject::position() const {
  Vec3 p = localPosition_;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    // Each step goes one parent up, scaling before shifting: local x 1 under a parent at 10 with
    // scale 2 gives 12.
    p = Scale(p, o->localScale_) + o->localPosition_;
  }
  return p;
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  const Vec3 pp = parent_->position();
  const Vec3 ps = parent_->lossyScale();
  // A parent scale of 0 cannot be undone, so that axis is divided by 1 instead.
  auto safe = [](float v) { return v == 0 ? 1.0f : v; };
  SetLocalPosition({(world.x - pp.x) / safe(ps.x), (world.y - pp.y) / safe(ps.y),
                    (world.z - pp.z) / safe(ps.z)});
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* o = parent_; o; o = o->parent_) s = Scale(s, o->localScale_);
  return s;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Taken before the push, so it equals the component's index in components_.
  component->slot_ = components_.size();
  // The pointer is empty after the move, so the reference is taken first.
  Component& ref = *component;
  components_.push_back(std::move(component));
  scene_.ComponentAdded(ref);
}

}  // namespace engine
