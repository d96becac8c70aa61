// The themes' scene content: each theme's root, board object and cell
// template, its score display and indicators, its grid on screen above the
// controls, pictures that exist, and the board report with the theme's own
// fields; the board size override; play straight into any theme.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "board/jedna_brojka_mt.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "platform/headless/headless_driver.h"
#include "scene/art/art.h"
#include "scene/scene_builder.h"
#include "screens/pocetni_ekran_mt.h"
#include "themes/kontrola_matrice_expert.h"
#include "themes/kontrola_matrice_mt.h"
#include "themes/kontrola_matrice_steroids_mt.h"
#include "themes/kontrola_matrice_tetris_mt.h"
#include "themes/parce_table_tetris.h"

namespace {

// Indexed by theme number: Izgradi looks the board up as kImeTable[tema], so the order must match
// the themes, with the plain "KontrolaMatrice" second, at theme 1.
const char* const kImeTable[4] = {"KontrolaMatriceTetris", "KontrolaMatrice",
                                  "KontrolaMatriceSteroids", "KontrolaMatriceExpert"};

// Holds one built scene at a time. A test may call Izgradi again for the next theme, which
// replaces the engine, so board, cell and component pointers taken from the previous scene must
// not be kept across that call.
class ScenaTemaTest : public ::testing::Test {
 protected:
  void Izgradi(int tema, std::optional<std::pair<int, int>> velicina = std::nullopt,
               int tipKontrola = 2) {
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{3, "data"});
    // Set before Load and the first frame, so everything the builder creates finds the preference
    // already in place.
    eng->prefs().SetInt("tipKontrola", tipKontrola);
    const SceneOptions opcije{tema, velicina};
    // The options are captured by value because the scene keeps the builder, while opcije ends
    // with this function.
    eng->scene().SetBuilder([opcije](engine::Scene& s) { BuildScene(s, opcije); });
    eng->scene().Load();
    driver = std::make_unique<HeadlessDriver>(*eng);
    // The board starts in its first frame, so one frame has to run before its cells, head and
    // displays can be read.
    driver->RunFrames(1);
    engine::GameObject* o = eng->scene().Find(kImeTable[tema]);
    ASSERT_NE(o, nullptr) << kImeTable[tema];
    // Asked for by the base type, so one lookup serves all four themes; tests that need a theme's
    // own fields cast the result down.
    tabla = o->Get<KontrolaMatriceOsnova>();
    ASSERT_NE(tabla, nullptr);
  }
  // Walks the object list itself because the roots of the other three themes are inactive and must
  // still be returned. Names count from one, so theme 3 is "Tema4"; an object of that name with a
  // parent is passed over.
  engine::GameObject* Koren(int tema) const {
    for (auto& o : eng->scene().objects()) {
      if (o->name() == "Tema" + std::to_string(tema + 1) && !o->parent()) return o.get();
    }
    return nullptr;
  }
  template <class T>
  T* Komponenta(const char* ime) const {
    engine::GameObject* o = eng->scene().Find(ime);
    return o ? o->Get<T>() : nullptr;
  }

  // Declared before driver, which is built on it: members are destroyed in reverse order, so the
  // driver goes first.
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<HeadlessDriver> driver;
  KontrolaMatriceOsnova* tabla = nullptr;
};

TEST_F(ScenaTemaTest, EachThemeStartsAtOnceWithOnlyItsRootActive) {
  for (int tema = 0; tema < 4; ++tema) {
    SCOPED_TRACE(tema);
    Izgradi(tema);
    EXPECT_EQ(PocetniEkranMT::temaBroj, tema);
    EXPECT_EQ(tabla->pravila().brojTeme, tema);
    for (int druga = 0; druga < 4; ++druga) {
      ASSERT_NE(Koren(druga), nullptr) << druga;
      EXPECT_EQ(Koren(druga)->activeSelf(), druga == tema) << druga;
    }
    const BoardReport r = tabla->Izvestaj();
    EXPECT_EQ(r.theme, tema);
    EXPECT_EQ(r.W, 20);
    EXPECT_EQ(r.H, tema == 1 ? 20 : 18);
    EXPECT_TRUE(tabla->odbrojavanjeGame && tabla->odbrojavanjeGame->activeSelf());
    // The countdown runs its first step and the board plays on its timer.
    driver->RunSeconds(1.5);
    EXPECT_TRUE(tabla->poceoIgru);
    EXPECT_FALSE(tabla->krajIgre);
  }
}

TEST_F(ScenaTemaTest, GridsLieOnScreenAboveTheControlsAndBelowTheHud) {
  // Theme 1 is left out: its board is 20 by 20, so neither the 360 cells (20 * 18) nor these
  // extents apply to it.
  for (int tema : {0, 2, 3}) {
    SCOPED_TRACE(tema);
    Izgradi(tema);
    ASSERT_EQ(tabla->matricaObjekata.size(), 360u);
    // Added on both sides of a cell's centre, so the cell's edges are tested and not just its
    // middle. For theme 0 a centre must lie between -0.873 and 4.073 in y.
    const float pola = tema == 0 ? 0.127f : 0.12225f;
    for (auto* o : tabla->matricaObjekata) {
      const engine::Vec3 p = o->position();
      ASSERT_TRUE(p.x - pola > -kWorldWidth / 2 && p.x + pola < kWorldWidth / 2 &&
                  p.y - pola > -1 && p.y + pola < 4.2f)
          << p.x << ", " << p.y;
    }
    // The direction buttons below stay hit-testable.
    for (const char* ime : {"Gore", "Dole", "Levo", "Desno", "PauzaDugme"}) {
      // RaycastFunct2DCamera is given screen coordinates, so the button's world position first
      // goes through the HUD camera. Getting the button's own name back shows that nothing else
      // takes the hit at its centre.
      const engine::Vec3 e = eng->scene()
                                 .Find("HudCamera")
                                 ->Get<engine::Camera>()
                                 ->WorldToScreenPoint(eng->scene().Find(ime)->position());
      EXPECT_EQ(tabla->RaycastFunct2DCamera({e.x, e.y}), ime);
    }
  }
}

TEST_F(ScenaTemaTest, EveryPictureOfTheThemeExists) {
  for (int tema : {0, 2, 3}) {
    SCOPED_TRACE(tema);
    Izgradi(tema);
    // A set, so a missing picture used by many cells is reported once.
    std::set<std::string> nema;
    // Used as a stack: each object taken off the back pushes its children, so the whole tree under
    // the root is visited without recursion.
    std::vector<engine::GameObject*> red{Koren(tema)};
    while (!red.empty()) {
      engine::GameObject* o = red.back();
      red.pop_back();
      for (engine::GameObject* c : o->children()) red.push_back(c);
      if (auto* s = o->Get<engine::SpriteRenderer>(); s && !s->resolved())
        nema.insert(s->picture());
    }
    // The message is evaluated only when the expectation fails, and then the set has a first
    // element to read.
    EXPECT_TRUE(nema.empty()) << *nema.begin();
  }
}

TEST_F(ScenaTemaTest, PlainBlocksShowTwoPicturesAndFourBlockDigits) {
  Izgradi(0);
  auto* prikaz = dynamic_cast<ParceTableTetris*>(
      tabla->PrikazPolja(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY));
  ASSERT_NE(prikaz, nullptr);
  ASSERT_EQ(prikaz->Deca.size(), 2u);
  EXPECT_EQ(prikaz->Deca[0]->Get<engine::SpriteRenderer>()->picture(), "t0/cell/0");
  EXPECT_EQ(prikaz->Deca[1]->Get<engine::SpriteRenderer>()->picture(), "t0/cell/1");
  EXPECT_EQ(prikaz->prethodnoUkljuceno, 0);
  for (auto* c :
       {tabla->hiljadeScore, tabla->stotineScore, tabla->deseticeScore, tabla->jediniceScore}) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Prikazano(), 0);
    EXPECT_EQ(c->Deca[0]->Get<engine::SpriteRenderer>()->picture(), "digit/block/0");
  }
  const BoardReport r = tabla->Izvestaj();
  // Tests whether the optionals are present, not what they hold: an empty text or an empty colour
  // list would fail here too.
  EXPECT_FALSE(r.scoreText || r.specijalka || r.pravaBrzina || r.bojeRepova);
}

TEST_F(ScenaTemaTest, ThreeFoodsShowTheirKindsAndTheScoreAsText) {
  Izgradi(2);
  auto* t = static_cast<KontrolaMatriceSteroidsMT*>(tabla);
  ASSERT_NE(t->scoreText, nullptr);
  EXPECT_EQ(t->scoreText->text(), "0");
  int hrane = 0;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 18; ++y) {
      const int c = t->Polje(x, y);
      // Only lower codes are skipped. A code above 73 is still counted and then fails the range
      // check below.
      if (c < 71) continue;
      ++hrane;
      EXPECT_TRUE(c <= 73) << c;
      const int slot = t->PrikazPolja(x, y)->prethodnoUkljuceno;
      // Pictures follow the codes from 28 up: code 72 gives 28 + 72 - 71 = 29, so "t2/cell/29".
      // The slot comes from the cell's view, so this compares what is shown with what the board
      // holds.
      EXPECT_EQ(t->PrikazPolja(x, y)->Deca[slot]->Get<engine::SpriteRenderer>()->picture(),
                "t2/cell/" + std::to_string(28 + c - 71));
    }
  }
  EXPECT_EQ(hrane, 3);
  const BoardReport r = t->Izvestaj();
  EXPECT_EQ(r.scoreText, std::optional<std::string>("0"));
  EXPECT_FALSE(r.specijalka || r.pravaBrzina || r.bojeRepova);
}

TEST_F(ScenaTemaTest, ColouredBoardTintsWithTheTenColoursAndReportsItsFields) {
  Izgradi(3);
  auto* t = static_cast<KontrolaMatriceExpert*>(tabla);
  ASSERT_NE(t->scoreText, nullptr);
  ASSERT_NE(t->vremeSpec, nullptr);
  ASSERT_NE(t->kontrolaSpec, nullptr);
  EXPECT_EQ(t->scoreText->text(), "0");
  EXPECT_EQ(t->vremeSpec->text(), "");
  EXPECT_EQ(t->kontrolaSpec->Deca.size(), 5u);
  EXPECT_EQ(t->kontrolaSpec->Prikazano(), -1);
  auto* vrat = dynamic_cast<ParceTableExpertMT*>(t->PrikazPolja(t->tail[0].x, t->tail[0].y));
  ASSERT_NE(vrat, nullptr);
  const auto boje = art::ExpertColours();
  ASSERT_EQ(vrat->bojeSve.size(), boje.size());
  // bojeRepova runs parallel to tail: entry 0 is the colour index of the cell at tail[0], and the
  // shown picture must carry that colour of the table.
  EXPECT_EQ(vrat->Deca[vrat->prethodnoUkljuceno]->Get<engine::SpriteRenderer>()->tint(),
            boje[t->bojeRepova[0]]);
  const BoardReport r = t->Izvestaj();
  // An exact comparison: 0.175f is a different float and would fail, so even a reordering of the
  // speed arithmetic can break this line.
  EXPECT_EQ(r.pravaBrzina, std::optional<float>(0.17500001f));
  EXPECT_EQ(r.brojkaHrane, std::optional<int>(0));
  EXPECT_EQ(r.trenutnaBoja, std::optional<int>(t->trenutnaBoja));
  EXPECT_EQ(r.bojeRepova, std::optional<std::vector<int>>(t->bojeRepova));
  EXPECT_EQ(r.scoreText, std::optional<std::string>("0"));
  // Must stop the test when the field is absent, since the next line reads through the optional.
  ASSERT_TRUE(r.specijalka.has_value());
  EXPECT_FALSE(r.specijalka->aktivna);
}

TEST_F(ScenaTemaTest, BoardOverrideSizesEveryThemeAndItsPlate) {
  for (int tema : {0, 2, 3}) {
    SCOPED_TRACE(tema);
    Izgradi(tema, std::make_pair(12, 8));
    EXPECT_EQ(tabla->sirina(), 12);
    EXPECT_EQ(tabla->visina(), 8);
    EXPECT_EQ(tabla->pozicijaGlaveX, 6);
    EXPECT_EQ(tabla->pozicijaGlaveY, 6);
    const auto* ploca = eng->scene().Find("PlocaTable")->Get<engine::SpriteRenderer>()->resolved();
    ASSERT_NE(ploca, nullptr);
    const engine::Vec2 korak = tema == 0 ? art::kBlockCell : art::kWideCell;
    // The plate spans the cells plus a frame on both sides, hence twice kBoardFrame around 12
    // steps across and 8 up. The tolerance absorbs float rounding.
    EXPECT_NEAR(ploca->size.x, 12 * korak.x + 2 * art::kBoardFrame, 1e-4);
    EXPECT_NEAR(ploca->size.y, 8 * korak.y + 2 * art::kBoardFrame, 1e-4);
  }
}

}  // namespace
