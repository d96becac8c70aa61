/*
 * Builds the object tree of one theme, under an inactive root kept in ctx.teme[1], and connects
 * its parts to the board controller. The controller receives pointers to the score digits, the
 * special food's counter and indicator, the countdown and the two touch surfaces, plus a function
 * that makes a cell. Those surfaces are looked up by name under ctx.kontroleSve, so BuildControls
 * has to run first or the pointers stay null. The cell and digit builders take a picture prefix,
 * which lets them serve other picture sets too.
 */
#include "scene/classic_theme.h"

#include <algorithm>

#include "board/jedna_brojka_mt.h"
#include "board/kontrola_matrice_mt.h"
#include "board/kontrola_specijalki_mt.h"
#include "board/odbrojavanje.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "scene/art.h"
#include "scene/controls.h"

namespace {

// Default board size in cells, used when the options give none.
constexpr int kSirina = 20;
constexpr int kVisina = 20;
// Drawing order within the world layer.
constexpr int kRedPozadine = 0;
constexpr int kRedPloce = 1;
constexpr int kRedPolja = 2;
constexpr int kRedHuda = 3;
// The HUD row above the board: the special's kind and counter in the middle,
// the score on the right (the pause button is on the left).
constexpr float kVisinaHuda = 4.55f;
constexpr float kRazmakCifara = 0.34f;
constexpr float kScoreX = 1.25f;
constexpr float kIndikatorX = -0.55f;
constexpr float kBrojacX = 0.1f;

// p is relative to the parent. Every sprite made here uses sorting layer 0, so red alone decides
// what covers what.
engine::GameObject& Slika(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                          engine::Vec3 p, const std::string& slika, int red, bool aktivan = true) {
  engine::GameObject& o = s.Create(ime, roditelj, aktivan);
  o.SetLocalPosition(p);
  o.Add<engine::SpriteRenderer>(slika, 0, red);
  return o;
}

}  // namespace

// Fills prikaz.Deca so that index i is the child showing picture prefiks + i; code that picks a
// slot by index depends on this order. All children start inactive, so a new cell shows nothing.
void DodajSlikePolja(engine::Scene& scene, engine::GameObject& polje, ParceTableMT& prikaz,
                     const std::string& prefiks, int brojSlotova, int redCrtanja) {
  prikaz.Deca.clear();
  for (int i = 0; i < brojSlotova; ++i) {
    engine::GameObject& d = scene.Create(std::to_string(i), &polje, false);
    // The layer is copied from the cell at this moment, so polje must already have its final
    // layer.
    d.SetLayer(polje.layer());
    d.Add<engine::SpriteRenderer>(prefiks + std::to_string(i), 0, redCrtanja);
    prikaz.Deca.push_back(&d);
  }
}

engine::GameObject& NapraviKlasicnoPolje(engine::Scene& scene, engine::GameObject* roditelj) {
  engine::GameObject& o = scene.Create("Polje", roditelj);
  DodajSlikePolja(scene, o, o.Add<ParceTableMT>(), "t1/cell/", kBrojSlotova, kRedPolja);
  return o;
}

// Creates ten overlapping children, with Deca[d] holding digit d, and activates only the one equal
// to prikazano. A value outside 0 to 9, such as -1, leaves the whole place blank.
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

// prva is the position of the thousands digit and the rest follow to the right: from 1.25 with a
// spacing of 0.34 they stand at 1.25, 1.59, 1.93 and 2.27.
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

void BuildClassicTheme(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& koren = s.Create("Tema2", nullptr, false);
  ctx.teme[1] = &koren;

  int w = kSirina;
  int h = kVisina;
  if (ctx.options.board) {
    w = ctx.options.board->first;
    h = ctx.options.board->second;
  }

  Slika(s, "Pozadina", &koren, {0, 0, 0}, "t1/background", kRedPozadine);

  engine::GameObject& objekat = s.Create("KontrolaMatrice", &koren);
  auto& tabla = objekat.Add<KontrolaMatriceMT>();
  tabla.sirinaMatrice = w;
  tabla.visinaMatrice = h;
  tabla.drzacTable = &s.Create("DrzacTable", &koren);
  // The controller gets the function itself rather than a finished cell to copy.
  tabla.sablonPolja = NapraviKlasicnoPolje;
  tabla.HudCamera = ctx.hudCamera;
  // The names must match the ones given in BuildControls; a mismatch yields null instead of an
  // error.
  tabla.svajpObjekat = NadjiUPodstablu(ctx.kontroleSve, "SvajpObjekat");
  tabla.randomObjekat = NadjiUPodstablu(ctx.kontroleSve, "RandomObjekat");

  // The plate behind the grid, centred on the cells (first and last cell
  // centres by the board's own placement).
  const int pw =
      std::clamp(w, KontrolaMatriceOsnova::kNajmanjaSirina, KontrolaMatriceOsnova::kNajvecaStrana);
  // The plate is measured with sizes held to the board's limits, while the controller above was
  // given w and h as they came.
  const int ph =
      std::clamp(h, KontrolaMatriceOsnova::kNajmanjaVisina, KontrolaMatriceOsnova::kNajvecaStrana);
  const float sirinaMreze = pw * art::kClassicCell.x;
  const float visinaMreze = ph * art::kClassicCell.y;
  art::RegisterBoardPlate(s.engine().pictures(), 1, sirinaMreze, visinaMreze);
  // Centre of the first cell. For 20 columns x0 is -2.345 + 0.1154 = -2.2296; adding half of the
  // 19 steps to the last cell puts the plate's centre at about -0.002, practically mid-screen. For
  // 20 rows y0 is -0.4702 and the centre about 1.757.
  const float x0 = pw * -0.2345f * 0.5f + 0.0577f + 0.0577f;
  const float y0 = ph * -0.2345f * 0.5f + 1.8748f;
  Slika(s, "PlocaTable", &koren,
        {x0 + (pw - 1) * 0.2345f * 0.5f, y0 + (ph - 1) * 0.2344f * 0.5f, 0}, "t1/board", kRedPloce);

  NapraviCifreSkora(s, koren, tabla, {kScoreX, kVisinaHuda, 0}, kRazmakCifara, "digit/lcd/",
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
  // The index in Deca matches the number in the picture's name, so the order must be kept.
  for (int k = 0; k < 5; ++k) {
    indikator.Deca.push_back(&Slika(s, "Indikator" + std::to_string(k), &indikatorObjekat, {},
                                    "t1/indicator/" + std::to_string(k), kRedHuda, false));
  }
  tabla.kontrolaSpec = &indikator;

  // The countdown: a disc over the board's centre with 3, 2, 1 on it, drawn
  // by the HUD camera above everything.
  const engine::Vec3 centar{x0 + (pw - 1) * 0.2345f * 0.5f, y0 + (ph - 1) * 0.2344f * 0.5f, 0};
  // Inactive until it is needed. The layer is set on the disc and on each digit as well as on this
  // parent.
  engine::GameObject& odbrojavanje = s.Create("OdbrojavanjeGame", &koren, false);
  odbrojavanje.SetLocalPosition(centar);
  odbrojavanje.SetLayer(kLayerUi);
  auto& prikaz = odbrojavanje.Add<Odbrojavanje>();
  Slika(s, "Krug", &odbrojavanje, {}, "hud/countdown", 20).SetLayer(kLayerUi);
  // Counts down so that brojevi[0] is the 3 and brojevi[2] the 1. Order 21 keeps the digits above
  // the disc's 20.
  for (int broj = 3; broj >= 1; --broj) {
    engine::GameObject& b = Slika(s, "Broj" + std::to_string(broj), &odbrojavanje, {},
                                  "digit/lcd/" + std::to_string(broj), 21, false);
    b.SetLayer(kLayerUi);
    b.SetLocalScale({2, 2, 1});
    prikaz.brojevi.push_back(&b);
  }
  tabla.odbrojavanjeGame = &odbrojavanje;
}
