// The screens' switcher and the menus' managers, and screens 1 to 5, whose
// own content is built with their subsystems: until then each shows its title
// and a way back.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "scene/art/art_ekrani.h"
#include "scene/art/art_ui.h"
#include "scene/economy/koini_scena.h"
#include "scene/screens/screens_builder.h"
#include "scene/screens/tekstovi.h"
#include "scene/screens/ui_kit.h"
#include "screens/bootrap.h"
#include "screens/info_ekran_mt.h"
#include "screens/kontrola_dijaloga_mt.h"
#include "screens/kontrola_ekrana_mt.h"
#include "screens/kontrola_protoka_mt.h"
#include "screens/pracenje_unosa.h"
#include "services/screenshot_kontroler.h"

namespace {

using art::ui::Vrsta;
namespace boja = art::ui::boja;

}  // namespace

void Pozadina(SceneContext& ctx, engine::GameObject& ekran, int sortiranje) {
  engine::GameObject& p = ui::Slika(ctx.scene, ekran.name() + "Pozadina", &ekran, {0, 0, 0.9f},
                                    "ui/pozadina", {sortiranje, 0}, 0);
  // The backdrop takes the touches that miss every button.
  p.Add<engine::Collider>(engine::Vec2{kWorldWidth * 3, kWorldHeight * 3});
}

void BuildOstaleEkrane(SceneContext& ctx, engine::GameObject& ekrani) {
  // Screens 1 to 4 have their own content; the language screen (5) follows.
  BuildSettingsEkran(ctx, ekrani);
  BuildShop(ctx, ekrani);
  BuildReviveEkran(ctx, ekrani);
  BuildKrajEkran(ctx, ekrani);
}

void BuildScreens(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  art::ui::RegisterUi(s.engine().pictures());
  art::ui::RegisterEkrani(s.engine().pictures());

  engine::GameObject& ekraniObj = ui::Objekat(s, "Ekrani", nullptr, {});
  auto& ekrani = ekraniObj.Add<KontrolaEkranaMT>();
  ekrani.Ekrani.push_back(&BuildPocetniEkran(ctx, ekraniObj));
  BuildOstaleEkrane(ctx, ekraniObj);
  BuildJezikEkran(ctx, ekraniObj);
  for (size_t i = 1; i < ekraniObj.children().size(); ++i) {
    ekrani.Ekrani.push_back(ekraniObj.children()[i]);
  }

  engine::GameObject& dijaloziObj = ui::Objekat(s, "Dijalozi", nullptr, {});
  auto& dijalozi = dijaloziObj.Add<KontrolaDijalogaMT>();
  BuildDijalozi(ctx, dijaloziObj);
  dijalozi.dijaloziSvi = dijaloziObj.children();

  engine::GameObject& finish = BuildFinishDialog(ctx);
  engine::GameObject* loader = nullptr;
  engine::GameObject* splash = nullptr;
  BuildLoader(ctx, loader, splash);

  engine::GameObject& sk = s.Create("ScreenshotKontroler");
  auto& screenshot = sk.Add<ScreenshotKontroler>();
  screenshot.finishDialog = &finish;

  BuildNovcanik(ctx);
  s.Create("Bootrap").Add<Bootrap>();
  s.Create("PracenjeUnosa").Add<PracenjeUnosa>();

  // Last, so that every other manager has its handlers when the scene start runs.
  engine::GameObject& tok = s.Create("KontrolaProtokaKrozEkrane");
  auto& k = tok.Add<KontrolaProtokaKrozEkraneMT>();
  k.teme = ctx.teme;
  k.kontroleSve = ctx.kontroleSve;
  k.ekrani = &ekrani;
  k.dijalozi = &dijalozi;
  k.loader = loader;
  k.splash = splash;
  k.Muzika = ctx.muzika;
  k.screenshot = &screenshot;
  static_cast<TableTema&>(k) = TableTemaScene(ctx);
}
