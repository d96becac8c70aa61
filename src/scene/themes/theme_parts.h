#pragma once

#include <string>

#include "board/jedna_brojka_mt.h"
#include "board/kontrola_matrice_osnova.h"
#include "board/parce_table_mt.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "scene/scene_context.h"

// Building blocks of every theme's scene content: the theme root with its
// background, the board size, the board object's wiring and its plate, the
// cell pictures, the sprite digits and score digits, the countdown display and
// HUD texts and pictures.

namespace teme {

// Drawing order within the world layer.
constexpr int kRedPozadine = 0;
constexpr int kRedPloce = 1;
constexpr int kRedPolja = 2;
constexpr int kRedHuda = 3;
// The HUD row above every board, level with the pause button.
constexpr float kVisinaHuda = 4.55f;
// Four sprite score digits on the right of the HUD row (themes 0 and 1).
constexpr float kCifreSkoraX = 1.25f;
constexpr float kRazmakCifara = 0.34f;

// Board sizes that fit the screen above the controls with the fixed grid
// origins: 20 x 18 cells for themes 0, 2 and 3.
constexpr int kSirina = 20;
constexpr int kVisina = 18;

// The theme root "Tema<theme + 1>" (inactive until play begins), stored in
// ctx.teme[theme], with the theme's background picture.
engine::GameObject& NapraviKoren(SceneContext& ctx, int theme);

// The board size: the override of the options if given, else the theme's own.
void PostaviVelicinu(const SceneContext& ctx, KontrolaMatriceOsnova& tabla, int sirina = kSirina,
                     int visina = kVisina);

// Wires the board's holder, template, camera and scheme areas.
void PoveziTablu(SceneContext& ctx, engine::GameObject& koren, KontrolaMatriceOsnova& tabla,
                 KontrolaMatriceOsnova::SablonPolja sablon);

// Centre of the board's grid of cells (by the board's own placement, for the
// size the board will clamp to).
engine::Vec2 SredinaTable(const KontrolaMatriceOsnova& tabla);

// Registers the theme's board plate for the board's grid and places it
// behind the cells.
void PostaviPlocu(SceneContext& ctx, engine::GameObject& koren, const KontrolaMatriceOsnova& tabla,
                  int theme, engine::Vec2 korak);

// A sprite object at a local position.
engine::GameObject& Slika(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                          engine::Vec3 p, const std::string& slika, int red, bool aktivan = true);

// A text object at a local position, in the bold digits face.
engine::TextRenderer& Tekst(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vec3 p, const std::string& tekst, float velicina,
                            engine::Color boja, engine::TextAlign poravnanje, int red);

// The countdown display "OdbrojavanjeGame" on the HUD layer, placed each
// time it appears where it hides neither the head nor food: the theme's plate
// "t<theme>/countdown" with its numbers 3, 2, 1 shown one after another.
engine::GameObject& NapraviOdbrojavanje(SceneContext& ctx, engine::GameObject& koren,
                                        KontrolaMatriceOsnova& tabla, int theme);

// The board's state marks (grace step, crash, theme 0's head) and the theme's
// sounds of play (turn, countdown, death): "PrikazStanja" under the theme's
// root, watching its board. Built for every theme by BuildThemes.
void NapraviPrikazStanja(SceneContext& ctx, int theme);

// Gives a cell object its child pictures "<prefiks><slot>" for slots 0..n-1,
// all hidden, and hands them to the cell view. Every theme's template uses it.
void DodajSlikePolja(engine::Scene& scene, engine::GameObject& polje, ParceTableMT& prikaz,
                     const std::string& prefiks, int brojSlotova, int redCrtanja);

// Sprite digit with the ten pictures "<prefiks>0".."<prefiks>9"; `prikazano`
// is the digit shown at first (-1 for none).
JednaBrojkaMT& NapraviCifru(engine::Scene& scene, const std::string& ime,
                            engine::GameObject* roditelj, engine::Vec3 p,
                            const std::string& prefiks, int prikazano, int redCrtanja);

// The board's four score digits, thousands first from `prva` to the right
// `razmak` apart, reading 0000 until the first food.
void NapraviCifreSkora(engine::Scene& scene, engine::GameObject& roditelj,
                       KontrolaMatriceOsnova& tabla, engine::Vec3 prva, float razmak,
                       const std::string& prefiks, int redCrtanja);

// Themes.
void BuildBlocksTheme(SceneContext& ctx);    // theme 0, theme_blocks.cpp
void BuildSteroidsTheme(SceneContext& ctx);  // theme 2, theme_steroids.cpp
void BuildExpertTheme(SceneContext& ctx);    // theme 3, theme_expert.cpp

}  // namespace teme
