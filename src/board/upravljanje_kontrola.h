#pragma once

#include <vector>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"

// Activates the control scheme stored under "tipKontrola" when its object
// starts: index 0 the swipe area, 1 the tap area, 2 the four direction
// buttons. A stored value outside 0..2 plays with scheme 2, the scheme the
// settings screen shows for it. The other schemes keep their scene state.
class Upravljanjekontrola : public engine::Component {
 public:
  std::vector<engine::GameObject*> tipoviKontrola;

  // The scheme index a stored value selects.
  static int IzaberiTip(int sacuvano, int brojTipova);

 protected:
  void Start() override;
};

// Moves its object horizontally onto the screen's right edge when it is
// created, keeping y and z.
class DesnoNew : public engine::Component {
 public:
  engine::Camera* HudKamera = nullptr;

 protected:
  void Awake() override;
};

// Moves its object horizontally onto the screen's left edge when it is created.
class LevoNew : public engine::Component {
 public:
  engine::Camera* HudKamera = nullptr;

 protected:
  void Awake() override;
};

// Moves its object horizontally onto the screen's left edge when it starts.
class DugmiciLevo : public engine::Component {
 public:
  engine::Camera* HUDCamera = nullptr;

 protected:
  void Start() override;
};
