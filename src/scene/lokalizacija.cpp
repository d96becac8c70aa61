/*
 * Creates the language parser's object and wires the tall-screen adjuster to the scene.
 * BuildLokalizacija leaves the parser in `ctx` for later build steps, while BuildVisokEkran
 * searches the finished scene by object name, sorts the backdrops into the adjuster's fields and
 * gives it a callback for each screen it finds.
 */
#include "scene/lokalizacija.h"

#include "economy/shop_za_coins_ekran_mt.h"
#include "engine/render.h"
#include "localization/xml_parser_mt.h"
#include "screens/glavna_kamera.h"
#include "screens/jezik_ekran_mt.h"
#include "screens/pocetni_ekran_mt.h"
#include "screens/samsung_s8_settings.h"
#include "settings/settings_ekran_mt.h"

xmlParserMT* BuildLokalizacija(SceneContext& ctx) {
  engine::GameObject& o = ctx.scene.Create("XMLParser");
  auto& parser = o.Add<xmlParserMT>();
  if (ctx.mainCamera) ctx.mainCamera->gameObject().Add<GlavnaKamera>().JezikSkripta = &parser;
  ctx.jezikSkripta = &parser;
  return &parser;
}

void BuildVisokEkran(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  auto& s8 = s.Create("SamsungS8Settings").Add<SamsungS8Settings>();
  s8.mainCamera = ctx.mainCamera;
  s8.hudCamera = ctx.hudCamera;
  // Every full-screen backdrop: the themes' ("Pozadina") and the menus' ("...Pozadina").
  for (const auto& o : s.objects()) {
    const std::string& ime = o->name();
    auto* slika = o->Get<engine::SpriteRenderer>();
    if (!slika || !ime.ends_with("Pozadina")) continue;
    // The name alone is not enough: the sprite must also show a backdrop picture, or the object is
    // passed over.
    if (slika->picture() != "ui/pozadina" && !slika->picture().ends_with("/background")) continue;
    if (ime == "SplashPozadina") {
      s8.splash = o.get();
    } else if (!s8.background && ime == "Pozadina") {
      // The first "Pozadina" takes this slot; later ones join the menus' in `ostalePozadine`.
      s8.background = o.get();
    } else {
      s8.ostalePozadine.push_back(o.get());
    }
  }
  // A screen that is not in the scene leaves its callback unset. The callbacks hold bare pointers,
  // so the screens must outlive their use.
  if (engine::GameObject* o = s.FindIncludingInactive("0PocetniEkran")) {
    if (auto* p = o->Get<PocetniEkranMT>()) s8.startScreen = [p] { p->FixObjectsForS8(); };
  }
  if (engine::GameObject* o = s.FindIncludingInactive("SettingsEkran")) {
    if (auto* p = o->Get<SettingsEkranMT>()) s8.settScreen = [p] { p->FixObjectsForS8(); };
  }
  if (engine::GameObject* o = s.FindIncludingInactive("ShopZaCoinsEkran")) {
    if (auto* p = o->Get<ShopZaCoinsEkranMT>()) s8.shopScreen = [p] { p->FixObjectsForS8(); };
  }
  if (engine::GameObject* o = s.FindIncludingInactive("JezikEkran")) {
    if (auto* j = o->Get<JezikEkranMT>()) s8.languageScreen = [j] { j->FixObjectsForS8(); };
  }
}
