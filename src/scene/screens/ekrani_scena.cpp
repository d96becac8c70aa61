// The screens' switcher and the menus' managers, and screens 1 to 5, whose
// own content is built with their subsystems: until then each shows its title
// and a way back.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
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
constexpr ui::Sloj kSloj = ui::kEkran;

struct Ostali {
  const char* ime;
  const char* naslov;
  std::vector<const char*> redovi;
  const char* dugme;
  const char* natpis;
  const char* ikona;
  // The big symbol over the card.
  const char* znak;
  Vrsta boja;
};

engine::GameObject& OstaliEkran(SceneContext& ctx, engine::GameObject& ekrani, const Ostali& o,
                                std::function<void()> nazad) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& e = ui::Objekat(s, o.ime, &ekrani, {0, 0, kSloj.z}, false);
  auto& mt = e.Add<InfoEkranMT>();
  mt.HudCamera = ctx.hudCamera;
  mt.dugmeNazad = o.dugme;
  mt.pocetnoDugme = o.dugme;
  mt.nazad = std::move(nazad);
  Pozadina(ctx, e, kSloj.sortiranje);
  ui::Tekst(s, std::string(o.ime) + "NaslovTekst", &e, {0, 3.9f, 0}, o.naslov, 0.56f, boja::kBela,
            kSloj, 10);
  // A large round badge with the screen's symbol.
  engine::GameObject& znak =
      ui::Slika(s, std::string(o.ime) + "Znak", &e, {0, 2.5f, 0},
                art::ui::Dugme(s.engine().pictures(), o.boja, {1.5f, 1.5f}), kSloj, 8);
  ui::Slika(s, std::string(o.ime) + "ZnakIkona", &znak, {0, 0.07f, 0},
            std::string("ui/ikona/") + o.znak, kSloj, 9)
      .SetLocalScale({1.8f, 1.8f, 1});
  const float h = 1.4f + 0.44f * static_cast<float>(o.redovi.size());
  engine::GameObject* k = nullptr;
  if (!o.redovi.empty()) {
    k = &ui::Slika(s, std::string(o.ime) + "Kartica", &e, {0, 0.6f, 0},
                   art::ui::Kartica(s.engine().pictures(), {4.7f, h}, 0), kSloj, 5);
  }
  for (size_t i = 0; i < o.redovi.size(); ++i) {
    ui::Tekst(s, std::string(o.ime) + "Red" + std::to_string(i + 1) + "Tekst", k,
              {0, (static_cast<float>(o.redovi.size()) - 1) * 0.22f - 0.44f * static_cast<float>(i),
               -0.1f},
              o.redovi[i], 0.28f, boja::kTamno, kSloj, 10, engine::FontRole::Regular)
        .SetBox(4.3f, 2);
  }
  const engine::Vec2 velicina =
      std::string_view(o.natpis).empty() ? engine::Vec2{1.2f, 1.0f} : engine::Vec2{3.4f, 1.0f};
  ui::Dugme(s, o.dugme, &e, {0, -3.4f, 0}, Vrsta::Plava, velicina, o.natpis, o.ikona, kSloj);
  ui::Fokus(s, mt, kSloj);
  return e;
}

void Salji(engine::Scene& s, std::string_view handler) {
  s.SendByName("KontrolaProtokaKrozEkrane", handler);
}

}  // namespace

void Pozadina(SceneContext& ctx, engine::GameObject& ekran, int sortiranje) {
  engine::GameObject& p = ui::Slika(ctx.scene, ekran.name() + "Pozadina", &ekran, {0, 0, 0.9f},
                                    "ui/pozadina", {sortiranje, 0}, 0);
  // The backdrop takes the touches that miss every button.
  p.Add<engine::Collider>(engine::Vec2{kWorldWidth * 3, kWorldHeight * 3});
}

void BuildOstaleEkrane(SceneContext& ctx, engine::GameObject& ekrani) {
  engine::Scene& s = ctx.scene;
  auto pocetni = [&s] { Salji(s, "UpaliPocetniEkran"); };
  // Only texts that the language tables hold: the back buttons show their symbol.
  const Ostali ostali[] = {
      {"SettingsEkran", "SETTINGS", {}, "NazadDugme", "", "back", "settings", Vrsta::Plava},
      {"ReviveEkran",
       "CONTINUE?",
       {"Watch a video to keep playing?"},
       "NoDugme",
       tekst::kNe,
       "close",
       "play",
       Vrsta::Zelena},
      {"KrajEkran",
       "GAME OVER",
       {},
       "HomeDugme",
       tekst::kPocetna,
       "home",
       "achievements",
       Vrsta::Narandzasta},
  };
  const std::function<void()> nazad[] = {
      pocetni,
      [&s] { Salji(s, "UpaliKrajEkran"); },
      [&s] { KontrolaProtokaKrozEkraneMT::PonovoUcitaj(s, true); },
  };
  // The shop (screen 2) has content of its own.
  for (size_t i = 0; i < std::size(ostali); ++i) {
    if (i == 1) BuildShop(ctx, ekrani);
    engine::GameObject& e = OstaliEkran(ctx, ekrani, ostali[i], nazad[i]);
    if (i != 0) continue;
    // Until the settings screen is built, it leads to the language screen.
    auto* mt = e.Get<InfoEkranMT>();
    ui::Dugme(s, "JezikDugme", &e, {0, 0.2f, 0}, Vrsta::Zelena, {3.8f, 1.05f}, "LANGUAGE", "",
              kSloj);
    mt->dugmeDalje = "JezikDugme";
    mt->dalje = [&s] { Salji(s, "UpaliJezikEkran"); };
    mt->pocetnoDugme = "JezikDugme";
  }
}

void BuildScreens(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  art::ui::RegisterUi(s.engine().pictures());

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
  static_cast<TableTema&>(k) = TableTemaScene(ctx);
}
