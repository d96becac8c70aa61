// The splash under the loader, and the loader with its bar and continue button.
#include "engine/render.h"
#include "scene/screens/screens_builder.h"
#include "scene/screens/tekstovi.h"
#include "scene/screens/ui_kit.h"
#include "screens/loader_mt.h"

namespace {
namespace boja = art::ui::boja;
// Builds the splash and the loader as two top-level objects and returns both through the reference
// parameters. Only the splash has a backdrop, so the loader's bar and button are drawn over it and
// the two are meant to be seen together.
constexpr ui::Sloj kSloj = ui::kLoader;
constexpr float kDuzinaTrake = 3.7f;
}  // namespace

void BuildLoader(SceneContext& ctx, engine::GameObject*& loader, engine::GameObject*& splash) {
  engine::Scene& s = ctx.scene;
  // The larger z puts the splash behind the loader.
  engine::GameObject& sp = ui::Objekat(s, "Splash", nullptr, {0, 0, kSloj.z + 0.5f}, false);
  Pozadina(ctx, sp, kSloj.sortiranje);
  engine::GameObject& logo = ui::Slika(s, "SplashLogo", &sp, {0, 1.55f, 0}, "ui/logo", kSloj, 10);
  logo.SetLocalScale({1.05f, 1.05f, 1});
  ui::Tekst(s, "SplashNaslovTekst", &sp, {0, 0.35f, 0}, tekst::kNaslov, 0.72f, boja::kBela, kSloj,
            10);
  ui::Tekst(s, "SplashPodnaslovTekst", &sp, {0, -0.25f, 0}, tekst::kPodnaslov, 0.27f, 0xB8C4F0,
            kSloj, 10, engine::FontRole::Regular)
      .SetBox(kWorldWidth - 1.0f, 1);

  engine::GameObject& l = ui::Objekat(s, "Loader", nullptr, {0, 0, kSloj.z}, false);
  auto& mt = l.Add<LoaderMT>();
  mt.HudCamera = ctx.hudCamera;
  mt.pocetnoDugme = "ContinueDugme";
  ui::Tekst(s, "UcitavanjeTekst", &l, {0, -2.35f, 0}, tekst::kUcitavanje, 0.26f, 0x8FA0D8, kSloj,
            12);
  engine::GameObject& traka =
      ui::Slika(s, "TrakaPozadina", &l, {0, -2.9f, 0}, "ui/traka/pozadina", kSloj, 11);
  // The bar grows from its left end: its parent stands there.
  engine::GameObject& bar = ui::Objekat(s, "StrechBar", &traka, {-kDuzinaTrake / 2, 0, 0});
  // Half a length right of its parent, the full bar is centred on the track. Scaling the parent's
  // x to 0.5 moves this centre from 0 to -0.925, while the left end stays at -1.85.
  ui::Slika(s, "TrakaPuna", &bar, {kDuzinaTrake / 2, 0, 0}, "ui/traka/puna", kSloj, 12);
  mt.strechBar = &bar;
  engine::GameObject& dalje =
      ui::Dugme(s, "ContinueDugme", &l, {0, -2.9f, 0}, art::ui::Vrsta::Zelena, {3.8f, 1.05f},
                tekst::kNastavi, "", kSloj);
  // The button takes the bar's place at -2.9, so it starts hidden; dugmeContinue lets the
  // component show it.
  dalje.SetActive(false);
  mt.dugmeContinue = &dalje;
  ui::Fokus(s, mt, kSloj);
  loader = &l;
  splash = &sp;
}
