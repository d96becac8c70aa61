/*
 * Builds the pieces that the themes' boards have in common and hangs them under one theme root. A
 * builder makes the root first, since its children take their layer from it, then sets the board's
 * size, links the board to its holder and controls, and adds plate, digits and countdown. The size
 * must be set before the plate and the countdown, because both are measured from the board's
 * dimensions at that moment. Results are handed over as plain pointers stored in the context and
 * on the board.
 */
#include "scene/themes/theme_parts.h"

#include <algorithm>

#include "board/jedna_brojka_mt.h"
#include "board/odbrojavanje.h"
#include "board/polozaj_odbrojavanja.h"
#include "common/teme.h"
#include "engine/engine.h"
#include "scene/art/art.h"
#include "scene/controls.h"

namespace teme {

// The parent's layer is copied once, at creation, so a parent needs its final layer before its
// pictures are added. Without a parent the layer from Create stays.
engine::GameObject& Slika(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                          engine::Vec3 p, const std::string& slika, int red, bool aktivan) {
  engine::GameObject& o = s.Create(ime, roditelj, aktivan);
  o.SetLocalPosition(p);
  if (roditelj) o.SetLayer(roditelj->layer());
  o.Add<engine::SpriteRenderer>(slika, 0, red);
  return o;
}

// Text starts in the Digits font role; a caller that shows words changes it afterwards, as theme
// 3's pop-up does with Bold. The renderer is returned, not the object.
engine::TextRenderer& Tekst(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vec3 p, const std::string& tekst, float velicina,
                            engine::Color boja, engine::TextAlign poravnanje, int red) {
  engine::GameObject& o = s.Create(ime, roditelj);
  o.SetLocalPosition(p);
  if (roditelj) o.SetLayer(roditelj->layer());
  auto& t = o.Add<engine::TextRenderer>(tekst, velicina, boja, poravnanje);
  t.SetRole(engine::FontRole::Digits);
  t.SetSorting(0, red);
  return t;
}

// The root starts inactive, which keeps everything under it hidden until it is switched on. It is
// filed under the number in the theme's description, where other code finds it through ctx.teme.
engine::GameObject& NapraviKoren(SceneContext& ctx, int theme) {
  const tema::OpisTeme& opis = tema::Tema(theme);
  engine::GameObject& koren = ctx.scene.Create(std::string(opis.koren), nullptr, false);
  ctx.teme[opis.broj] = &koren;
  Slika(ctx.scene, "Pozadina", &koren, {0, 0, 0}, tema::Slika(theme, "background"), kRedPozadine);
  return koren;
}

// A board size in the options replaces both dimensions: with 12 and 15 there, the classic 20 x 20
// becomes 12 wide and 15 high. The values are stored unclamped.
void PostaviVelicinu(const SceneContext& ctx, KontrolaMatriceOsnova& tabla, int sirina,
                     int visina) {
  tabla.sirinaMatrice = sirina;
  tabla.visinaMatrice = visina;
  if (ctx.options.board) {
    tabla.sirinaMatrice = ctx.options.board->first;
    tabla.visinaMatrice = ctx.options.board->second;
  }
}

void PoveziTablu(SceneContext& ctx, engine::GameObject& koren, KontrolaMatriceOsnova& tabla,
                 KontrolaMatriceOsnova::SablonPolja sablon) {
  tabla.drzacTable = &ctx.scene.Create("DrzacTable", &koren);
  tabla.sablonPolja = std::move(sablon);
  tabla.HudCamera = ctx.hudCamera;
  // Searched in the control tree, so the controls have to be built before the board is linked.
  tabla.svajpObjekat = NadjiUPodstablu(ctx.kontroleSve, "SvajpObjekat");
  tabla.randomObjekat = NadjiUPodstablu(ctx.kontroleSve, "RandomObjekat");
}

namespace {

// The size the board will play with (it clamps what it is given).
std::pair<int, int> KonacnaVelicina(const KontrolaMatriceOsnova& tabla) {
  // Measuring with the raw size would give a plate and a centre for cells the board does not have
  // whenever the size is out of range.
  return {std::clamp(tabla.sirinaMatrice, KontrolaMatriceOsnova::kNajmanjaSirina,
                     KontrolaMatriceOsnova::kNajvecaStrana),
          std::clamp(tabla.visinaMatrice, KontrolaMatriceOsnova::kNajmanjaVisina,
                     KontrolaMatriceOsnova::kNajvecaStrana)};
}

}  // namespace

// Midpoint of two opposite corner cells, so it holds whichever way the rows run: cells at x = -3
// and x = 5 give 1.
engine::Vec2 SredinaTable(const KontrolaMatriceOsnova& tabla) {
  const auto [w, h] = KonacnaVelicina(tabla);
  const engine::Vec2 prva = tabla.PozicijaPolja(0, 0);
  const engine::Vec2 poslednja = tabla.PozicijaPolja(w - 1, h - 1);
  return {(prva.x + poslednja.x) / 2, (prva.y + poslednja.y) / 2};
}

void PostaviPlocu(SceneContext& ctx, engine::GameObject& koren, const KontrolaMatriceOsnova& tabla,
                  int theme, engine::Vec2 korak) {
  const auto [w, h] = KonacnaVelicina(tabla);
  // Counts whole cells, not the distance between the outer centres: 20 cells with a step of 0.25
  // give 5, while their centres span only 4.75.
  art::RegisterBoardPlate(ctx.scene.engine().pictures(), theme, w * korak.x, h * korak.y);
  const engine::Vec2 c = SredinaTable(tabla);
  Slika(ctx.scene, "PlocaTable", &koren, {c.x, c.y, 0}, tema::Slika(theme, "board"), kRedPloce);
}

engine::GameObject& NapraviOdbrojavanje(SceneContext& ctx, engine::GameObject& koren,
                                        KontrolaMatriceOsnova& tabla, int theme) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& o = s.Create("OdbrojavanjeGame", &koren, false);
  const engine::Vec2 centar = SredinaTable(tabla);
  o.SetLocalPosition({centar.x, centar.y, 0});
  // Set before the plate and digits are made, because Slika copies the layer from this object.
  o.SetLayer(kLayerUi);
  auto& prikaz = o.Add<Odbrojavanje>();
  o.Add<PolozajOdbrojavanja>().tabla = &tabla;
  Slika(s, "Ploca", &o, {}, tema::Slika(theme, "countdown"), 20);
  // Pushed in counting order, so brojevi[0] is the 3 and brojevi[2] the 1. All start hidden, one
  // sorting step above the plate.
  for (int broj = 3; broj >= 1; --broj) {
    const std::string n = std::to_string(broj);
    prikaz.brojevi.push_back(
        &Slika(s, "Broj" + n, &o, {}, tema::Slika(theme, "countdown/" + n), 21, false));
  }
  return o;
}

void DodajSlikePolja(engine::Scene& scene, engine::GameObject& polje, ParceTableMT& prikaz,
                     const std::string& prefiks, int brojSlotova, int redCrtanja) {
  // Index i in Deca must be picture i, so leftovers from an earlier fill would shift every
  // picture.
  prikaz.Deca.clear();
  for (int i = 0; i < brojSlotova; ++i) {
    engine::GameObject& d = scene.Create(std::to_string(i), &polje, false);
    d.SetLayer(polje.layer());
    d.Add<engine::SpriteRenderer>(prefiks + std::to_string(i), 0, redCrtanja);
    prikaz.Deca.push_back(&d);
  }
}

// Deca[d] is the picture of digit d, and only the one equal to prikazano starts active. Passing -1
// matches none, which leaves the digit blank.
JednaBrojkaMT& NapraviCifru(engine::Scene& scene, const std::string& ime,
                            engine::GameObject* roditelj, engine::Vec3 p,
                            const std::string& prefiks, int prikazano, int redCrtanja) {
  engine::GameObject& o = scene.Create(ime, roditelj);
  o.SetLocalPosition(p);
  auto& cifra = o.Add<JednaBrojkaMT>();
  for (int d = 0; d < 10; ++d) {
    cifra.Deca.push_back(&Slika(scene, std::to_string(d), &o, {}, prefiks + std::to_string(d),
                                redCrtanja, d == prikazano));
  }
  return cifra;
}

// Digits run left to right from thousands to units, each showing 0 at first. With prva.x = 1 and
// razmak = 0.3 the units land at 1.9. The order of kImena must match the assignments below.
void NapraviCifreSkora(engine::Scene& scene, engine::GameObject& roditelj,
                       KontrolaMatriceOsnova& tabla, engine::Vec3 prva, float razmak,
                       const std::string& prefiks, int redCrtanja) {
  static const char* kImena[4] = {"HiljadeScore", "StotineScore", "DeseticeScore", "JediniceScore"};
  JednaBrojkaMT* score[4];
  for (int i = 0; i < 4; ++i) {
    score[i] = &NapraviCifru(scene, kImena[i], &roditelj, {prva.x + i * razmak, prva.y, prva.z},
                             prefiks, 0, redCrtanja);
  }
  tabla.hiljadeScore = score[0];
  tabla.stotineScore = score[1];
  tabla.deseticeScore = score[2];
  tabla.jediniceScore = score[3];
}

}  // namespace teme
