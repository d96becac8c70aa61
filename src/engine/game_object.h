#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

// A scene object: a name, its own active flag, a place in the hierarchy, a
// local position and scale, and components. Objects are owned by the scene.

namespace engine {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, uint64_t id, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  uint64_t id() const { return id_; }
  Scene& scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  // Own flag and every ancestor's; kept up to date as flags and parents change.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Changes the own flag; enables or disables the components of the subtree
  // whose activation in the hierarchy changes.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Re-parents, keeping the local position and scale.
  void SetParent(GameObject* parent);

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

  // Raycast and drawing layer (0..31), matched against camera masks.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Kept when the scene is reloaded.
  bool surviveReload() const { return surviveReload_; }
  void SetSurviveReload(bool keep) { surviveReload_ = keep; }
  bool destroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetInChildren() const {
    if (T* t = Get<T>()) return t;
    for (GameObject* c : children_) {
      if (T* t = c->GetInChildren<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  // Recomputes the cached hierarchy state here and, where it changed, below.
  void RefreshActiveInHierarchy();

  Scene& scene_;
  uint64_t id_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool surviveReload_ = false;
  int layer_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
