#pragma once

#include <string_view>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "scene/scene_context.h"

// The in-game controls on the HUD layer: the control root "KontroleSve"
// (ctx.kontroleSve, inactive until play begins), the scheme selector
// "Upravljanjekontrola" with its three schemes (0 "SvajpKontrola" with the
// swipe area "SvajpObjekat", 1 "RandomKontrola" with the tap area
// "RandomObjekat", 2 "DugmiciKontrola" with the buttons "Desno", "Levo",
// "Gore", "Dole"), and the pause button "PauzaDugme" shown in every scheme.
// The areas have no colliders: a touch that hits nothing is a swipe or a tap.
void BuildControls(SceneContext& ctx);

// Gives a button's animator the pressed look of the button convention: drawn
// at 92 % of its size while the flag "Kliknuo" is set.
void PodesiIzgledPritiska(engine::Animator& animator);

// Any object named `ime` in the subtree of `koren`, active or not; null if none.
engine::GameObject* NadjiUPodstablu(engine::GameObject* koren, std::string_view ime);

// The pressed look of a HUD button: the animator flag "Kliknuo" is set while
// the pointer is held over the button's collider.
class PritisnutIzgled : public engine::Component {
 public:
  engine::Camera* kamera = nullptr;

 protected:
  void Update() override;
  void OnDisable() override;
  // With the pointer up, Update only clears a flag that is already clear.
  bool IdleWithoutInput() const override;

 private:
  // The object's animator and collider, found once (components stay with
  // their object until it is destroyed); looked for again while missing.
  engine::Animator* Animator() const;
  engine::Collider* Collider() const;
  mutable engine::Animator* animator_ = nullptr;
  mutable engine::Collider* collider_ = nullptr;
};
