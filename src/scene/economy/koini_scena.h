#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "scene/scene_context.h"
#include "scene/screens/ui_kit.h"

// The economy's scene content: the wallet "CoinsKontroler" and every coin
// counter it drives (start screen, shop, and the HUD of each theme in play),
// the purchase confirmation and the not-enough dialog, and the shop screen.

// A coin counter "<ime>": a dark pill with a coin and the balance as text
// "<ime>Tekst"; returns the text.
engine::TextRenderer& BrojacKoina(SceneContext& ctx, const std::string& ime,
                                  engine::GameObject* roditelj, engine::Vec3 p, ui::Sloj sloj);

// Dialogs 3 and 4, under the dialog switcher's object, in that order.
void BuildConfirmDijalog(SceneContext& ctx, engine::GameObject& dijalozi);
void BuildNotEnoughDijalog(SceneContext& ctx, engine::GameObject& dijalozi);

// Screen 2, "ShopZaCoinsEkran", under the screen switcher's object.
engine::GameObject& BuildShop(SceneContext& ctx, engine::GameObject& ekrani);

// The wallet, wired to the counters of the start screen, the shop and the
// themes; built after the screens and the themes.
void BuildNovcanik(SceneContext& ctx);
