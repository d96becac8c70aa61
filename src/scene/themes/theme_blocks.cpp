// Theme 0's scene content: the root "Tema1" with the brick-game background
// and plate, the board "KontrolaMatriceTetris" with its two-picture cell
// template, the score on four block digits and the countdown.
#include "board/jedna_brojka_mt.h"
#include "common/teme.h"
#include "engine/engine.h"
#include "scene/art/art.h"
#include "scene/themes/theme_parts.h"
#include "themes/kontrola_matrice_tetris_mt.h"
#include "themes/parce_table_tetris.h"

namespace teme {

namespace {

constexpr int kTema = 0;

engine::GameObject& NapraviPoljeBlokova(engine::Scene& scene, engine::GameObject* roditelj) {
  engine::GameObject& o = scene.Create("Polje", roditelj);
  DodajSlikePolja(scene, o, o.Add<ParceTableTetris>(), tema::Slika(kTema, "cell/"), 2, kRedPolja);
  return o;
}

}  // namespace

void BuildBlocksTheme(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& koren = NapraviKoren(ctx, kTema);

  engine::GameObject& objekat = s.Create(std::string(tema::Tema(kTema).objekatTable), &koren);
  auto& tabla = objekat.Add<KontrolaMatriceTetrisMT>();
  PostaviVelicinu(ctx, tabla);
  PoveziTablu(ctx, koren, tabla, NapraviPoljeBlokova);
  PostaviPlocu(ctx, koren, tabla, kTema, art::kBlockCell);

  NapraviCifreSkora(s, koren, tabla, {kCifreSkoraX, kVisinaHuda, 0}, kRazmakCifara, "digit/block/",
                    kRedHuda);

  tabla.odbrojavanjeGame = &NapraviOdbrojavanje(ctx, koren, tabla, kTema);
}

}  // namespace teme
