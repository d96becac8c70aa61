#pragma once

#include <string>

#include "engine/game_object.h"
#include "scene/scene_context.h"
#include "screens/table_tema.h"

class EkranSaDugmadimaMT;
class PocetniEkranMT;

// The menus' scene content, built after the themes and the controls: the six
// screens under "Ekrani" (the screen switcher), the eight dialogs under
// "Dijalozi" (the dialog switcher), "FinishDialog", the loader "Loader" over
// the splash "Splash", "ScreenshotKontroler", "Bootrap" and, last, the flow
// controller "KontrolaProtokaKrozEkrane", whose scene start runs when the
// build is done.
void BuildScreens(SceneContext& ctx);

// Parts of it, one file each.
engine::GameObject& BuildPocetniEkran(SceneContext& ctx, engine::GameObject& ekrani);
void BuildLoader(SceneContext& ctx, engine::GameObject*& loader, engine::GameObject*& splash);
// The dialogs in index order under `dijalozi`.
void BuildDijalozi(SceneContext& ctx, engine::GameObject& dijalozi);
engine::GameObject& BuildFinishDialog(SceneContext& ctx);
// Screens 1 to 4, in index order, under `ekrani`.
void BuildOstaleEkrane(SceneContext& ctx, engine::GameObject& ekrani);
// The language screen (screen 5) under `ekrani`.
engine::GameObject& BuildJezikEkran(SceneContext& ctx, engine::GameObject& ekrani);
// Screens 1, 3 and 4 with their own content, one file each.
engine::GameObject& BuildSettingsEkran(SceneContext& ctx, engine::GameObject& ekrani);
engine::GameObject& BuildReviveEkran(SceneContext& ctx, engine::GameObject& ekrani);
engine::GameObject& BuildKrajEkran(SceneContext& ctx, engine::GameObject& ekrani);
// The four board engines of the built themes.
TableTema TableTemaScene(const SceneContext& ctx);
// The sheet, the popping card and the focus frame of dialog `d`; returns the card.
engine::GameObject& OkvirDijaloga(SceneContext& ctx, engine::GameObject& d, EkranSaDugmadimaMT& mt,
                                  const std::string& ime, float visina, const std::string& naslov);
// The round close button `ime` in the header of a card of `visina`.
void ZatvaranjeDijaloga(SceneContext& ctx, engine::GameObject& kartica, const std::string& ime,
                        float visina);
// The backdrop of a full screen.
void Pozadina(SceneContext& ctx, engine::GameObject& ekran, int sortiranje);
