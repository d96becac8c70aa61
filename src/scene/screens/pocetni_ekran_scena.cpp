// The start screen's content: title, the four theme tiles, Play, and the row
// of round buttons, with its entry and exit animations.
#include <string>

#include "common/poruke.h"
#include "common/teme.h"
#include "engine/render.h"
#include "scene/screens/prelaz.h"
#include "scene/screens/screens_builder.h"
#include "scene/screens/tekstovi.h"
#include "scene/screens/ui_kit.h"
#include "screens/pocetni_ekran_mt.h"

namespace {

using art::ui::Vrsta;
namespace boja = art::ui::boja;

// Builds the start screen in three groups, title, theme tiles and buttons, so that each can move
// as one piece. The screen's component collects the tile controllers in theme order and the groups
// at the top and bottom edges. PrelazEkrana gets the same three groups with their offsets for
// entry and exits. The focus frame is added after all the buttons.
constexpr ui::Sloj kSloj = ui::kEkran;
constexpr float kTemaX = 1.3f;
constexpr float kTemaGore = 0.95f, kTemaDole = -1.35f;
constexpr float kIspodTeme = -1.0f;

// `broj` counts from 1 to 4, while the theme tables and the picture names count from 0, hence the
// `broj - 1` below.
TemaKontrolaMT& TemaDugme(SceneContext& ctx, engine::GameObject& roditelj, int broj, engine::Vec3 p,
                          int cena) {
  engine::Scene& s = ctx.scene;
  const std::string ime(tema::Tema(broj - 1).dugme);
  engine::GameObject& d = ui::Objekat(s, ime, &roditelj, p);
  // The tile and its name below it answer the touch.
  d.Add<engine::Collider>(engine::Vec2{2.3f, 2.15f}, engine::Vec2{0, -0.2f});
  d.Add<engine::Animator>().SetPressedLook(std::string(poruke::kKliknuo), 0.95f);
  auto& t = d.Add<TemaKontrolaMT>();
  t.tema = broj;
  // Both backgrounds share order 18, under the picture (19) and the name (20). The lock (21), its
  // price (22) and the corner mark (23) lie above those.
  t.neaktivan = &ui::Slika(s, ime + "Neaktivan", &d, {}, "ui/tema/neaktivan", kSloj, 18);
  t.aktivan = &ui::Slika(s, ime + "Aktivan", &d, {}, "ui/tema/aktivan", kSloj, 18);
  ui::Slika(s, ime + "Slika", &d, {}, "ui/tema/" + std::to_string(broj - 1), kSloj, 19);
  t.katanac = &ui::Slika(s, ime + "Katanac", &d, {}, "ui/tema/katanac", kSloj, 21);
  // A child of the lock, not of the tile, so the price appears and disappears with the lock.
  ui::Tekst(s, ime + "CenaTekst", t.katanac, {0, -0.42f, 0}, std::to_string(cena), 0.3f,
            boja::kZlatna, kSloj, 22);
  t.slika = &ui::Slika(s, ime + "Oznaka", &d, {0.93f, 0.68f, -0.01f}, "ui/tema/oznaka", kSloj, 23);
  ui::Tekst(s, ime + "Tekst", &d, {0, kIspodTeme, 0}, tekst::kTeme[broj - 1], 0.27f, boja::kBela,
            kSloj, 20);
  return t;
}

}  // namespace

engine::GameObject& BuildPocetniEkran(SceneContext& ctx, engine::GameObject& ekrani) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& e = ui::Objekat(s, "0PocetniEkran", &ekrani, {0, 0, 0}, false);
  auto& ekran = e.Add<PocetniEkranMT>();
  ekran.HudCamera = ctx.hudCamera;
  ekran.pocetnoDugme = "PlayDugme";
  e.Add<engine::Animator>();
  Pozadina(ctx, e, kSloj.sortiranje);

  // Title.
  engine::GameObject& gore = ui::Objekat(s, "PocetniGore", &e, {0, 3.4f, 0});
  engine::GameObject& logo = ui::Slika(s, "Logo", &gore, {0, 0.62f, 0}, "ui/logo", kSloj, 10);
  logo.SetLocalScale({0.85f, 0.85f, 1});
  ui::Tekst(s, "NaslovTekst", &gore, {0, -0.3f, 0}, tekst::kNaslov, 0.62f, boja::kBela, kSloj, 10);
  ui::Tekst(s, "PodnaslovTekst", &gore, {0, -0.8f, 0}, tekst::kPodnaslov, 0.25f, 0xB8C4F0, kSloj,
            10, engine::FontRole::Regular)
      .SetBox(kWorldWidth - 1.0f, 1);

  // The themes.
  engine::GameObject& sredina = ui::Objekat(s, "PocetniSredina", &e, {0, 0, 0});
  ui::Tekst(s, "IzaberiTemuTekst", &sredina, {0, 1.98f, 0}, tekst::kIzaberiTemu, 0.26f, 0x8FA0D8,
            kSloj, 10);
  // Left to right, then down, in theme order.
  const engine::Vec3 mesta[4] = {{-kTemaX, kTemaGore, 0},
                                 {kTemaX, kTemaGore, 0},
                                 {-kTemaX, kTemaDole, 0},
                                 {kTemaX, kTemaDole, 0}};
  for (int i = 0; i < 4; ++i) {
    // The position in temeKontrola is the theme's index, one less than the `tema` stored in the
    // tile.
    ekran.temeKontrola.push_back(&TemaDugme(ctx, sredina, i + 1, mesta[i], tema::kTeme[i].cena));
  }

  // Play and the round buttons.
  engine::GameObject& dole = ui::Objekat(s, "PocetniDole", &e, {0, -3.6f, 0});
  ui::Dugme(s, "PlayDugme", &dole, {0, 0.5f, 0}, Vrsta::Zelena, {3.4f, 1.05f}, tekst::kIgraj,
            "play", kSloj);
  // What differs between the round buttons: object name, symbol and colour.
  struct Okruglo {
    const char* ime;
    const char* ikona;
    Vrsta vrsta;
  };
  const Okruglo okrugla[] = {{"SettingsDugme", "settings", Vrsta::Plava},
                             {"ShopDugme", "shop", Vrsta::Narandzasta},
                             {"LeaderboardDugme", "leaderboard", Vrsta::Plava},
                             {"AchievementsDugme", "achievements", Vrsta::Plava},
                             {"MoreGamesDugme", "more", Vrsta::Plava}};
  for (int i = 0; i < 5; ++i) {
    // The centres run from -2.1 to 2.1 in steps of 1.05, leaving 0.19 between buttons 0.86 wide. A
    // sixth would stand at 3.15, past the reference screen's edge at 2.81.
    ui::Dugme(s, okrugla[i].ime, &dole, {-2.1f + 1.05f * static_cast<float>(i), -0.72f, 0},
              okrugla[i].vrsta, {0.86f, 0.86f}, "", okrugla[i].ikona, kSloj);
  }
  // The tiles' group is in neither list, as it belongs to neither edge.
  ekran.objectsTop = {&gore};
  ekran.objectsBottom = {&dole};

  // The exits fire "IdiPlay", "idiUSettings" and "IdiUShop".
  auto& prelaz = e.Add<PrelazEkrana>();
  // Order matters: the three offsets in each row below match these names by position. Play sends
  // the title up by 3.5 and the buttons down by 3.5, settings moves all three groups 6.5 to the
  // left, and the shop 6.5 to the right, more than the 5.625 screen width.
  prelaz.okidaci = {"IdiPlay", "idiUSettings", "IdiUShop"};
  prelaz.delovi = {
      {&gore, {0, 1.2f, 0}, {{0, 3.5f, 0}, {-6.5f, 0, 0}, {6.5f, 0, 0}}, {}},
      {&sredina, {0, -0.5f, 0}, {{0, 0.3f, 0}, {-6.5f, 0, 0}, {6.5f, 0, 0}}, {0.02f, 1, 1}},
      {&dole, {0, -1.6f, 0}, {{0, -3.5f, 0}, {-6.5f, 0, 0}, {6.5f, 0, 0}}, {}},
  };
  ui::Fokus(s, ekran, kSloj);
  return e;
}
