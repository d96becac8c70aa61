#include "scene/themes/theme_classic.h"

#include "board/jedna_brojka_mt.h"
#include "board/kontrola_specijalki_mt.h"
#include "common/teme.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "scene/art/art.h"
#include "scene/themes/theme_parts.h"
#include "themes/kontrola_matrice_mt.h"

using namespace teme;

namespace {

// The classic board is square: 20 x 20 cells.
constexpr int kKlasicnaSirina = 20;
constexpr int kKlasicnaVisina = 20;
// The special's kind and counter in the middle of the HUD row.
constexpr float kIndikatorX = -0.55f;
constexpr float kBrojacX = 0.14f;
// The HUD labels: the hourglass between the kind and the counter, the cup
// before the score.
constexpr float kPescanikX = -0.14f;
constexpr float kPeharX = kCifreSkoraX - 0.39f;

}  // namespace

engine::GameObject& NapraviKlasicnoPolje(engine::Scene& scene, engine::GameObject* roditelj) {
  engine::GameObject& o = scene.Create("Polje", roditelj);
  DodajSlikePolja(scene, o, o.Add<ParceTableMT>(), tema::Slika(tema::kKlasicna, "cell/"),
                  kBrojSlotova, kRedPolja);
  return o;
}

void BuildClassicTheme(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& koren = NapraviKoren(ctx, tema::kKlasicna);

  engine::GameObject& objekat =
      s.Create(std::string(tema::Tema(tema::kKlasicna).objekatTable), &koren);
  auto& tabla = objekat.Add<KontrolaMatriceMT>();
  PostaviVelicinu(ctx, tabla, kKlasicnaSirina, kKlasicnaVisina);
  PoveziTablu(ctx, koren, tabla, NapraviKlasicnoPolje);
  PostaviPlocu(ctx, koren, tabla, 1, art::kClassicCell);

  NapraviCifreSkora(s, koren, tabla, {kCifreSkoraX, kVisinaHuda, 0}, kRazmakCifara, "digit/lcd/",
                    kRedHuda);

  // The special food's counter and kind, hidden until a special appears.
  tabla.deseticeBroj = &NapraviCifru(s, "DeseticeBroj", &koren, {kBrojacX, kVisinaHuda, 0},
                                     "digit/lcd/", -1, kRedHuda);
  tabla.jediniceBroj =
      &NapraviCifru(s, "JediniceBroj", &koren, {kBrojacX + kRazmakCifara, kVisinaHuda, 0},
                    "digit/lcd/", -1, kRedHuda);
  engine::GameObject& indikatorObjekat = s.Create("KontrolaSpecijalki", &koren);
  indikatorObjekat.SetLocalPosition({kIndikatorX, kVisinaHuda, 0});
  auto& indikator = indikatorObjekat.Add<KontrolaSpecijalkiMT>();
  for (int k = 0; k < 5; ++k) {
    engine::GameObject& ind =
        Slika(s, "Indikator" + std::to_string(k), &indikatorObjekat, {},
              tema::Slika(tema::kKlasicna, "indicator/" + std::to_string(k)), kRedHuda, false);
    // The hourglass between the kind and its counter says the number counts steps.
    Slika(s, "Pescanik", &ind, {kPescanikX - kIndikatorX, 0, 0},
          tema::Slika(tema::kKlasicna, "icon/timer"), kRedHuda);
    indikator.Deca.push_back(&ind);
  }
  tabla.kontrolaSpec = &indikator;
  // The cup before the score tells it from the counter.
  Slika(s, "IkonaSkora", &koren, {kPeharX, kVisinaHuda, 0},
        tema::Slika(tema::kKlasicna, "icon/score"), kRedHuda);

  // The countdown: an LCD panel with its digits 3, 2, 1.
  tabla.odbrojavanjeGame = &NapraviOdbrojavanje(ctx, koren, tabla, 1);
}
