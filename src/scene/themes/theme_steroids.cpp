// Theme 2's scene content: the root "Tema3" with the neon night background
// and plate, the board "KontrolaMatriceSteroids" with its cell template (slot
// 28 the berry worth 5, slots 29 and 30 the star worth 8 and the gem worth
// 10), the score text, a legend of the three foods and their points, and the
// countdown.
#include "common/teme.h"
#include "engine/engine.h"
#include "scene/art/art.h"
#include "scene/themes/theme_parts.h"
#include "themes/kontrola_matrice_steroids_mt.h"

namespace teme {

namespace {

constexpr int kTema = 2;
const engine::Color kNeonLime = engine::Rgb(0xC6FF6A);
const engine::Color kNeonTekst = engine::Rgb(0xF4E9FF);
// The score text ends at the right edge of the HUD row.
constexpr float kScoreX = 2.6f;
// The legend in the middle of the HUD row: food picture, then its points.
constexpr float kLegendaX = -1.35f;
constexpr float kRazmakLegende = 0.95f;

engine::GameObject& NapraviPoljeTriHrane(engine::Scene& scene, engine::GameObject* roditelj) {
  engine::GameObject& o = scene.Create("Polje", roditelj);
  DodajSlikePolja(scene, o, o.Add<ParceTableMT>(), tema::Slika(kTema, "cell/"), kBrojSlotova,
                  kRedPolja);
  return o;
}

}  // namespace

void BuildSteroidsTheme(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& koren = NapraviKoren(ctx, kTema);

  engine::GameObject& objekat = s.Create(std::string(tema::Tema(kTema).objekatTable), &koren);
  auto& tabla = objekat.Add<KontrolaMatriceSteroidsMT>();
  PostaviVelicinu(ctx, tabla);
  PoveziTablu(ctx, koren, tabla, NapraviPoljeTriHrane);
  PostaviPlocu(ctx, koren, tabla, kTema, art::kWideCell);

  tabla.scoreText = &Tekst(s, "ScoreText", &koren, {kScoreX, kVisinaHuda, 0}, "0", 0.55f, kNeonLime,
                           engine::TextAlign::Right, kRedHuda);

  // What each food is worth, so that the three kinds read apart at once.
  const struct {
    int slot;
    const char* poeni;
  } legenda[] = {{28, "5"}, {29, "8"}, {30, "10"}};
  for (int i = 0; i < 3; ++i) {
    const float x = kLegendaX + i * kRazmakLegende;
    const std::string ime = "Legenda" + std::to_string(i);
    Slika(s, ime, &koren, {x, kVisinaHuda, 0},
          tema::Slika(kTema, "cell/" + std::to_string(legenda[i].slot)), kRedHuda)
        .SetLocalScale({1.4f, 1.4f, 1});
    Tekst(s, ime + "Poeni", &koren, {x + 0.24f, kVisinaHuda, 0}, legenda[i].poeni, 0.3f, kNeonTekst,
          engine::TextAlign::Left, kRedHuda);
  }

  tabla.odbrojavanjeGame = &NapraviOdbrojavanje(ctx, koren, tabla, kTema);
}

}  // namespace teme
