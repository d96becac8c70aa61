// What the board shows and plays of the snake's state, on the real scene of
// every theme: the grace step's warning, the crash mark and the blinking head
// at death, all gone once a revive starts; and the theme's turn, countdown and
// death sounds; and the faint copy of the head beyond a wrapping edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/polozaj_odbrojavanja.h"
#include "board/prikaz_stanja_zmije.h"
#include "board/senka_prelaza.h"
#include "common/stanje_igre.h"
#include "common/teme.h"
#include "common/tipovi_table.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "platform/headless/headless_driver.h"
#include "scene/scene_builder.h"
#include "scene/sound/synth.h"

namespace {

using Stanje = PrikazStanjaZmije::Stanje;
using synth::ThemeSound;

class PrikazStanjaTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ResetujStanjeIgre();
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{11, "data"});
    const SceneOptions opcije{GetParam(), std::make_pair(10, 5)};
    eng->scene().SetBuilder([opcije](engine::Scene& s) { BuildScene(s, opcije); });
    eng->scene().Load();
    driver = std::make_unique<HeadlessDriver>(*eng);
    driver->RunFrames(1);
    tabla = eng->scene().Find(tema::Tema(GetParam()).objekatTable)->Get<KontrolaMatriceOsnova>();
    prikaz = eng->scene().Find("PrikazStanja")->Get<PrikazStanjaZmije>();
    ASSERT_NE(prikaz, nullptr);
  }
  void Pritisni(engine::Key k) {
    eng->input().KeyEvent(k, true);
    driver->RunFrames(1);
    eng->input().KeyEvent(k, false);
    driver->RunFrames(1);
  }
  // From the start position (head at (5, 4) facing right) round a small loop
  // and down into the body at (5, 0): the first collision.
  void DoSudara() {
    using engine::Key;
    for (Key k : {Key::Up, Key::Left, Key::Up, Key::Right}) Pritisni(k);
    eng->input().KeyEvent(Key::Down, true);
    driver->RunFrames(1);
    eng->input().KeyEvent(Key::Down, false);
  }
  void DoSmrti() {
    for (int i = 0; i < 60 && !tabla->krajIgre; ++i) driver->RunFrames(1);
    ASSERT_TRUE(tabla->krajIgre);
    driver->RunFrames(1);
  }
  bool Vidljiv(const engine::GameObject* o) const { return o && o->activeSelf(); }
  engine::GameObject* CelijaGlave() const {
    return tabla->matricaObjekata[static_cast<size_t>(tabla->pozicijaGlaveX) * tabla->visina() +
                                  static_cast<size_t>(tabla->pozicijaGlaveY)];
  }
  bool SveCelijeVidljive() const {
    return std::all_of(tabla->matricaObjekata.begin(), tabla->matricaObjekata.end(),
                       [](const engine::GameObject* o) { return o->activeSelf(); });
  }
  int Puta(const std::vector<int>& pusteni, ThemeSound zvuk) const {
    return static_cast<int>(
        std::count(pusteni.begin(), pusteni.end(), synth::ThemeSoundClip(GetParam(), zvuk)));
  }

  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<HeadlessDriver> driver;
  KontrolaMatriceOsnova* tabla = nullptr;
  PrikazStanjaZmije* prikaz = nullptr;
};

TEST_P(PrikazStanjaTest, GraceWarnsDeathBlinksTheHeadAndARevivePutsAllBack) {
  driver->RunSeconds(1.5);
  ASSERT_TRUE(tabla->poceoIgru);
  EXPECT_EQ(Puta(eng->audio().DrainPlayed(), ThemeSound::kCountdown), 3);
  EXPECT_FALSE(Vidljiv(prikaz->upozorenje));
  EXPECT_EQ(Vidljiv(prikaz->oznakaGlave), GetParam() == tema::kBlokovi);

  DoSudara();
  ASSERT_TRUE(tabla->naSamrti);
  ASSERT_FALSE(tabla->krajIgre);
  EXPECT_EQ(prikaz->stanje(), Stanje::Upozorenje);
  EXPECT_TRUE(Vidljiv(prikaz->upozorenje));
  EXPECT_FALSE(Vidljiv(prikaz->udes));
  EXPECT_EQ(Puta(eng->audio().DrainPlayed(), ThemeSound::kTurn), 5);

  DoSmrti();
  EXPECT_EQ(prikaz->stanje(), Stanje::Smrt);
  EXPECT_FALSE(Vidljiv(prikaz->upozorenje));
  EXPECT_TRUE(Vidljiv(prikaz->udes));
  // The head blinks (its first half blink is off), then stays in sight, all
  // within the half second before the game-over flow.
  EXPECT_FALSE(CelijaGlave()->activeSelf());
  EXPECT_FALSE(Vidljiv(prikaz->oznakaGlave));
  driver->RunSeconds(0.45);
  EXPECT_TRUE(CelijaGlave()->activeSelf());
  EXPECT_TRUE(Vidljiv(prikaz->udes));
  EXPECT_EQ(Puta(eng->audio().DrainPlayed(), ThemeSound::kDeath), 1);

  eng->scene().SendByName(tema::Tema(GetParam()).objekatTable, "VratiZmiju");
  driver->RunFrames(1);
  EXPECT_EQ(prikaz->stanje(), Stanje::Premotavanje);
  EXPECT_FALSE(Vidljiv(prikaz->udes));
  EXPECT_FALSE(Vidljiv(prikaz->oznakaGlave));
  // The rewind (at most 20 frames of 0.05 s), its pause and the countdown.
  driver->RunSeconds(3);
  ASSERT_FALSE(tabla->krajIgre);
  EXPECT_EQ(prikaz->stanje(), Stanje::Igra);
  EXPECT_FALSE(Vidljiv(prikaz->upozorenje));
  EXPECT_FALSE(Vidljiv(prikaz->udes));
  EXPECT_TRUE(SveCelijeVidljive());
  EXPECT_EQ(Vidljiv(prikaz->oznakaGlave), GetParam() == tema::kBlokovi);
  // The revive's new direction is no turn; its countdown counts again.
  const auto pusteni = eng->audio().DrainPlayed();
  EXPECT_EQ(Puta(pusteni, ThemeSound::kTurn), 0);
  EXPECT_EQ(Puta(pusteni, ThemeSound::kCountdown), 3);
}

// A revive asked for while the head is blinked off gives the head back.
TEST_P(PrikazStanjaTest, AReviveDuringTheBlinkShowsTheHeadAgain) {
  driver->RunSeconds(1.5);
  DoSudara();
  DoSmrti();
  ASSERT_FALSE(CelijaGlave()->activeSelf());
  eng->scene().SendByName(tema::Tema(GetParam()).objekatTable, "VratiZmiju");
  driver->RunFrames(1);
  EXPECT_TRUE(SveCelijeVidljive());
  driver->RunSeconds(2);
  EXPECT_TRUE(SveCelijeVidljive());
  EXPECT_FALSE(Vidljiv(prikaz->udes));
}

INSTANTIATE_TEST_SUITE_P(CetiriTeme, PrikazStanjaTest, ::testing::Values(0, 1, 2, 3));

// The faint copy of the head beyond a wrapping edge: it stands outside the
// opposite edge only while the head's next step wraps, with the head's own
// picture, and leaves nothing to do on the frames where nothing changes.

// Reaches the copy's idle answer, which the engine asks for.
struct Pogled : SenkaPrelaza {
  static bool Idle(const SenkaPrelaza& s) {
    constexpr auto kIdle = &Pogled::IdleWithoutInput;
    return (s.*kIdle)();
  }
};

class SenkaPrelazaTest : public PrikazStanjaTest {
 protected:
  void SetUp() override {
    PrikazStanjaTest::SetUp();
    senka = eng->scene().Find("PrikazStanja")->Get<SenkaPrelaza>();
    ASSERT_NE(senka, nullptr);
    ASSERT_NE(senka->senka, nullptr);
  }
  // Runs frames until the head is in column `x`, then one more (the copy
  // follows the board at its next update).
  void DoKolone(int x) {
    for (int i = 0; i < 600 && tabla->pozicijaGlaveX != x; ++i) driver->RunFrames(1);
    ASSERT_EQ(tabla->pozicijaGlaveX, x);
    driver->RunFrames(1);
  }
  const engine::SpriteRenderer* SlikaGlave() const {
    const ParceTableMT* c = tabla->PrikazPolja(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY);
    if (!c || c->prethodnoUkljuceno < 0) return nullptr;
    return c->Deca[static_cast<size_t>(c->prethodnoUkljuceno)]->Get<engine::SpriteRenderer>();
  }

  SenkaPrelaza* senka = nullptr;
};

TEST_P(SenkaPrelazaTest, TheHeadAboutToWrapShowsFaintlyBeyondTheOppositeEdge) {
  driver->RunSeconds(1.5);
  ASSERT_TRUE(tabla->poceoIgru);
  ASSERT_EQ(tabla->smerKretanja, SmerKretanja::Desno);
  const int w = tabla->sirina();
  const int y = tabla->pozicijaGlaveY;

  DoKolone(w - 2);
  EXPECT_FALSE(senka->senka->activeSelf()) << "the next step stays on the board";

  DoKolone(w - 1);
  ASSERT_TRUE(senka->senka->activeSelf());
  const engine::Vec2 van = tabla->PozicijaPolja(-1, y);
  EXPECT_NEAR(senka->senka->localPosition().x, van.x, 1e-4);
  EXPECT_NEAR(senka->senka->localPosition().y, van.y, 1e-4);
  const auto* slika = senka->senka->Get<engine::SpriteRenderer>();
  const engine::SpriteRenderer* glava = SlikaGlave();
  ASSERT_NE(glava, nullptr);
  EXPECT_EQ(slika->picture(), glava->picture());
  EXPECT_LT(slika->alpha(), 0.5f);
  EXPECT_GT(slika->alpha(), 0.1f);
  EXPECT_TRUE(Pogled::Idle(*senka));

  DoKolone(0);
  EXPECT_FALSE(senka->senka->activeSelf()) << "the head has come in";
  EXPECT_TRUE(Pogled::Idle(*senka));
}

TEST_P(SenkaPrelazaTest, AGameThatEndsWithTheHeadAtTheEdgeTakesTheCopyAway) {
  driver->RunSeconds(1.5);
  const int w = tabla->sirina();
  DoKolone(w - 1);
  ASSERT_TRUE(senka->senka->activeSelf());
  // The game ends with the head at the edge: the copy must go.
  tabla->krajIgre = true;
  EXPECT_FALSE(Pogled::Idle(*senka));
  driver->RunFrames(1);
  EXPECT_FALSE(senka->senka->activeSelf());
  EXPECT_TRUE(Pogled::Idle(*senka));
}

INSTANTIATE_TEST_SUITE_P(CetiriTeme, SenkaPrelazaTest, ::testing::Values(0, 1, 2, 3));

}  // namespace

namespace {

// On each theme's own board the countdown appears away from the head, the
// cells ahead of it and the food.
TEST(PolozajOdbrojavanjaTest, TheCountdownKeepsClearOfTheHeadItsPathAndTheFood) {
  for (int tema = 0; tema < tema::kBrojTema; ++tema) {
    SCOPED_TRACE(tema);
    ResetujStanjeIgre();
    engine::Engine eng(engine::EngineConfig{static_cast<uint64_t>(20 + tema), "data"});
    const SceneOptions opcije{tema, std::nullopt};
    eng.scene().SetBuilder([opcije](engine::Scene& s) { BuildScene(s, opcije); });
    eng.scene().Load();
    HeadlessDriver driver(eng);
    driver.RunFrames(2);
    auto* tabla = eng.scene().Find(tema::Tema(tema).objekatTable)->Get<KontrolaMatriceOsnova>();
    engine::GameObject* odbrojavanje = eng.scene().Find("OdbrojavanjeGame");
    ASSERT_NE(odbrojavanje, nullptr);
    const engine::Vec3 m = odbrojavanje->localPosition();
    // Half the plate and a little more.
    constexpr float kRazmak = 0.65f;
    const auto daleko = [&](int x, int y) {
      const engine::Vec2 c = tabla->PozicijaPolja(x, y);
      return std::max(std::abs(c.x - m.x), std::abs(c.y - m.y)) > kRazmak;
    };
    poljeMatrice c{tabla->pozicijaGlaveX, tabla->pozicijaGlaveY};
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(daleko(c.x, c.y)) << "cell " << k << " of the head's path";
      c = Sused(c, static_cast<int>(tabla->smerKretanja), tabla->sirina(), tabla->visina());
    }
    for (int x = 0; x < tabla->sirina(); ++x) {
      for (int y = 0; y < tabla->visina(); ++y) {
        if (kod::JeHrana(tabla->Polje(x, y))) {
          EXPECT_TRUE(daleko(x, y)) << "food " << x << " " << y;
        }
      }
    }
    // With the head on the board's centre (where a revive may put it) and a
    // food on the lower left quarter point, the display goes elsewhere.
    auto* polozaj = odbrojavanje->Get<PolozajOdbrojavanja>();
    ASSERT_NE(polozaj, nullptr);
    const int w = tabla->sirina(), h = tabla->visina();
    tabla->pozicijaGlaveX = w / 2;
    tabla->pozicijaGlaveY = h / 2;
    tabla->tail.clear();
    for (int& kod : tabla->matricaPolja) kod = kod::JeHrana(kod) ? 0 : kod;
    const int hx = (w - 1) / 4, hy = (h - 1) / 4;
    tabla->Polje(hx, hy) = kod::kHrana;
    const engine::Vec2 mesto = polozaj->NajboljeMesto();
    for (const auto& [x, y] : {std::pair{w / 2, h / 2}, std::pair{w / 2 + 1, h / 2},
                               std::pair{w / 2 + 2, h / 2}, std::pair{hx, hy}}) {
      const engine::Vec2 c = tabla->PozicijaPolja(x, y);
      EXPECT_GT(std::max(std::abs(c.x - mesto.x), std::abs(c.y - mesto.y)), kRazmak)
          << x << " " << y;
    }
  }
}

}  // namespace

// The classic board's frame is a thin line: with the head in its top row, the
// warning and the crash mark show no pixel above the head's cell, and the
// same marks in the middle of the board show whole.
TEST(PrikazStanjaKlasicne, MarksOfAHeadInTheTopRowStopAtTheBoardsEdge) {
  ResetujStanjeIgre();
  auto eng = std::make_unique<engine::Engine>(engine::EngineConfig{11, "data"});
  const SceneOptions opcije{tema::kKlasicna, std::make_pair(10, 5)};
  eng->scene().SetBuilder([opcije](engine::Scene& s) { BuildScene(s, opcije); });
  eng->scene().Load();
  HeadlessDriver driver(*eng);
  driver.RunFrames(1);
  auto* tabla =
      eng->scene().Find(tema::Tema(tema::kKlasicna).objekatTable)->Get<KontrolaMatriceOsnova>();
  auto* prikaz = eng->scene().Find("PrikazStanja")->Get<PrikazStanjaZmije>();
  // The highest point a mark's picture reaches over its centre, in its own
  // frame, against the half height of a cell in that frame.
  auto vrh = [&](const engine::GameObject* oznaka) {
    const engine::Picture* p =
        eng->pictures().Get(oznaka->Get<engine::SpriteRenderer>()->picture());
    float gore = -1e9f;
    for (const auto& sh : p->shapes) gore = std::max(gore, sh.center.y + sh.size.y / 2);
    return gore;
  };
  // The marks stand at the board's cell positions at their own scale.
  const float polaCelije = (tabla->PozicijaPolja(0, 1).y - tabla->PozicijaPolja(0, 0).y) / 2;
  driver.RunSeconds(1.5);
  // Down, right, up into the top row and left into the body behind the head.
  for (engine::Key k :
       {engine::Key::Down, engine::Key::Right, engine::Key::Up, engine::Key::Left}) {
    eng->input().KeyEvent(k, true);
    driver.RunFrames(1);
    eng->input().KeyEvent(k, false);
    driver.RunFrames(1);
  }
  ASSERT_TRUE(tabla->naSamrti);
  ASSERT_EQ(tabla->pozicijaGlaveY, tabla->visina() - 1) << "the top row";
  ASSERT_TRUE(prikaz->upozorenje->activeSelf());
  EXPECT_LE(vrh(prikaz->upozorenje), polaCelije + 1e-4f);
  for (int i = 0; i < 60 && !tabla->krajIgre; ++i) driver.RunFrames(1);
  ASSERT_TRUE(tabla->krajIgre);
  driver.RunFrames(1);
  ASSERT_TRUE(prikaz->udes->activeSelf());
  EXPECT_LE(vrh(prikaz->udes), polaCelije + 1e-4f);
  // The whole mark reaches beyond the cell: what was cut was there.
  const engine::Picture* cela = eng->pictures().Get(tema::Slika(tema::kKlasicna, "crash"));
  ASSERT_NE(cela, nullptr);
  float celaGore = -1e9f;
  for (const auto& sh : cela->shapes) celaGore = std::max(celaGore, sh.center.y + sh.size.y / 2);
  EXPECT_GT(celaGore, polaCelije + 0.01f);
}
