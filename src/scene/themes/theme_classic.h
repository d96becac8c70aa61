#pragma once

#include <string>

#include "board/parce_table_mt.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/scene_context.h"

// The classic theme's scene content (ctx.teme[1]): the theme root "Tema2"
// (inactive until play begins) with the background, the board plate, the
// board object "KontrolaMatrice" with its holder and cell template, the score
// and special-counter digits, the special-kind indicator and the countdown
// display. Built after BuildControls, whose scheme areas the board refers to.
void BuildClassicTheme(SceneContext& ctx);

// Gives a cell object its child pictures "<prefiks><slot>" for slots 0..n-1,
// all hidden, and hands them to the cell view. Every theme's template uses it.
void DodajSlikePolja(engine::Scene& scene, engine::GameObject& polje, ParceTableMT& prikaz,
                     const std::string& prefiks, int brojSlotova, int redCrtanja);

// The classic cell template: a "Polje" with its ParceTableMT and the 39
// classic pictures.
engine::GameObject& NapraviKlasicnoPolje(engine::Scene& scene, engine::GameObject* roditelj);

// Sprite digit with the ten pictures "<prefiks>0".."<prefiks>9"; `prikazano`
// is the digit shown at first (-1 for none).
class JednaBrojkaMT;
JednaBrojkaMT& NapraviCifru(engine::Scene& scene, const std::string& ime,
                            engine::GameObject* roditelj, engine::Vec3 p,
                            const std::string& prefiks, int prikazano, int redCrtanja);

// The board's four score digits, thousands first from `prva` to the right
// `razmak` apart, reading 0000 until the first food.
class KontrolaMatriceOsnova;
void NapraviCifreSkora(engine::Scene& scene, engine::GameObject& roditelj,
                       KontrolaMatriceOsnova& tabla, engine::Vec3 prva, float razmak,
                       const std::string& prefiks, int redCrtanja);
