#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "scene/art/art_ui.h"
#include "scene/scene_context.h"

class EkranSaDugmadimaMT;

// Building blocks of the menus' scene content. Everything goes on the HUD
// layer, hit-tested and drawn by the HUD camera. Screens, dialogs and the
// loader draw on their own sorting layers, and stand at their own depth so
// that a dialog's colliders are met before those of the screen below it.
namespace ui {

struct Sloj {
  int sortiranje;  // sorting layer of every picture and text
  float z;         // depth of the root (nearer the camera is smaller)
};
inline constexpr Sloj kEkran{2, -1};
inline constexpr Sloj kDijalog{4, -3};
inline constexpr Sloj kLoader{6, -5};

// An object on the HUD layer at local position `p`.
engine::GameObject& Objekat(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vec3 p, bool aktivan = true);
// An object showing picture `slika`.
engine::GameObject& Slika(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                          engine::Vec3 p, const std::string& slika, Sloj sloj, int red);
// A text object "<ime>" (names end in "Tekst").
engine::TextRenderer& Tekst(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vec3 p, const std::string& tekst, float velicina, unsigned boja,
                            Sloj sloj, int red, engine::FontRole font = engine::FontRole::Bold);

// A pill button "<ime>" (a name with "Dugme") of `velicina`: picture,
// collider, animator with the pressed look ("Kliknuo": drawn at 92 %), a label "<ime>Tekst" when
// `natpis` is not empty and a symbol "<ime>Ikona" when `ikona` is not empty (on the left of a
// label, centred without one).
engine::GameObject& Dugme(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                          engine::Vec3 p, art::ui::Vrsta vrsta, engine::Vec2 velicina,
                          const std::string& natpis, const std::string& ikona, Sloj sloj);

// The keyboard focus frame of a screen: four gold sides fitted round the
// focused button, hidden until an arrow key is used.
void Fokus(engine::Scene& s, EkranSaDugmadimaMT& ekran, Sloj sloj);

// The translucent sheet under a dialog "<ime>": it covers the whole screen and
// has a collider, so that the screen below gets no touches.
engine::GameObject& Zastor(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                           Sloj sloj, float providnost);

// A card "<ime>" with a coloured header and its title "<ime>NaslovTekst".
engine::GameObject& Kartica(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vec3 p, engine::Vec2 velicina, const std::string& naslov,
                            Sloj sloj);

}  // namespace ui
