// Theme 3's scene content: the root "Tema4" with the daylight background and
// paper plate, the board "KontrolaMatriceExpert" with its tinted cell
// template and the ten food colours, the score text, the special's kind
// indicator and countdown text, and the countdown.
#include "common/teme.h"
#include "engine/engine.h"
#include "scene/art/art.h"
#include "scene/art/palette.h"
#include "scene/themes/theme_parts.h"
#include "themes/kontrola_matrice_expert.h"
#include "themes/natpis_efekta.h"

namespace teme {

namespace {

constexpr int kTema = 3;
// The effect pop-up is written in the theme's ink.
const engine::Color kTinta = art::palette::paper::kInk;
// The effect's pop-up: above the cells and the state marks.
constexpr int kRedNatpisa = kRedPolja + 8;
// The score text ends at the right edge of the HUD row; the special's kind
// and steps left sit in the middle.
constexpr float kScoreX = 2.6f;
constexpr float kIndikatorX = -0.45f;
constexpr float kVremeX = 0.3f;

engine::GameObject& NapraviPoljeBoja(engine::Scene& scene, engine::GameObject* roditelj) {
  engine::GameObject& o = scene.Create("Polje", roditelj);
  auto& prikaz = o.Add<ParceTableExpertMT>();
  const auto boje = art::ExpertColours();
  prikaz.bojeSve.assign(boje.begin(), boje.end());
  DodajSlikePolja(scene, o, prikaz, tema::Slika(kTema, "cell/"), kBrojSlotova, kRedPolja);
  return o;
}

}  // namespace

void BuildExpertTheme(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& koren = NapraviKoren(ctx, kTema);

  engine::GameObject& objekat = s.Create(std::string(tema::Tema(kTema).objekatTable), &koren);
  auto& tabla = objekat.Add<KontrolaMatriceExpert>();
  PostaviVelicinu(ctx, tabla);
  PoveziTablu(ctx, koren, tabla, NapraviPoljeBoja);
  PostaviPlocu(ctx, koren, tabla, kTema, art::kWideCell);

  tabla.scoreText = &Tekst(s, "ScoreText", &koren, {kScoreX, kVisinaHuda, 0}, "0", 0.55f, kTinta,
                           engine::TextAlign::Right, kRedHuda);
  tabla.vremeSpec = &Tekst(s, "VremeSpec", &koren, {kVremeX, kVisinaHuda, 0}, "", 0.42f, kTinta,
                           engine::TextAlign::Left, kRedHuda);

  engine::GameObject& indikatorObjekat = s.Create("SpecijalkeTreca", &koren);
  indikatorObjekat.SetLocalPosition({kIndikatorX, kVisinaHuda, 0});
  auto& indikator = indikatorObjekat.Add<SpecijalkeTreca>();
  for (int k = 0; k < 5; ++k) {
    indikator.Deca.push_back(&Slika(s, "Indikator" + std::to_string(k), &indikatorObjekat, {},
                                    tema::Slika(kTema, "indicator/" + std::to_string(k)), kRedHuda,
                                    false));
  }
  tabla.kontrolaSpec = &indikator;

  tabla.odbrojavanjeGame = &NapraviOdbrojavanje(ctx, koren, tabla, kTema);

  // The pop-up that names a special's effect by the head.
  engine::GameObject& drzac = s.Create("NatpisEfekta", &koren);
  drzac.SetLayer(koren.layer());
  auto& natpis = drzac.Add<NatpisEfekta>();
  natpis.tabla = &tabla;
  natpis.natpis = &Slika(s, "Natpis", &drzac, {}, tema::Slika(kTema, "popup"), kRedNatpisa);
  natpis.pozadina = natpis.natpis->Get<engine::SpriteRenderer>();
  natpis.tekst = &Tekst(s, "NatpisTekst", natpis.natpis, {0, 0, 0}, "", 0.3f, kTinta,
                        engine::TextAlign::Center, kRedNatpisa + 1);
  natpis.tekst->SetRole(engine::FontRole::Bold);
  natpis.tekst->SetBox(2 * NatpisEfekta::kPolaSirine - 0.1f, 1);
}

}  // namespace teme
