// Steering: key priority and acceptance, the extra wait after an input
// turn, swipes, taps relative to the head and the on-screen buttons.
#include "board/smer_unosa.h"
#include "tabla_pomoc.h"

namespace tabla_test {
namespace {

using S = SmerKretanja;
using engine::Key;

constexpr const char* kPrazanRed = ". . . . . . . . . .";
// Heading right along row 2, head at (5, 2).
const Slika kDesno = {kPrazanRed, kPrazanRed, ". 11 21 21 21 1 . . . .", kPrazanRed, kPrazanRed};
// Heading up along column 4, head at (4, 3).
const Slika kGore = {kPrazanRed, ". . . . 3 . . . . .", ". . . . 23 . . . . .",
                     ". . . . 13 . . . . .", kPrazanRed};
// Heading down along column 4, head at (4, 1).
const Slika kDole = {kPrazanRed, ". . . . 14 . . . . .", ". . . . 24 . . . . .",
                     ". . . . 4 . . . . .", kPrazanRed};

class UnosTest : public TablaTest {
 protected:
  void SetUp() override {
    Napravi(10, 5);
    Pokreni();
  }
  poljeMatrice Glava() const { return {tabla->pozicijaGlaveX, tabla->pozicijaGlaveY}; }
  engine::Vec2 EkranDugmeta(const char* ime) {
    engine::GameObject* o = eng->scene().Find(ime);
    EXPECT_NE(o, nullptr) << ime;
    const engine::Vec3 p = o ? o->position() : engine::Vec3{};
    return Ekran({p.x, p.y});
  }
};

TEST_F(UnosTest, ArrowKeysFirstHeldKeyDecidesAndOnlyRightAnglesCount) {
  const struct {
    const char* ime;
    const Slika* slika;
    std::vector<Key> tasteri;
    S smer;
    bool korak;
  } slucajevi[] = {
      {"left while heading right", &kDesno, {Key::Left}, S::Desno, false},
      {"up while heading right", &kDesno, {Key::Up}, S::Gore, true},
      {"right and up while heading right", &kDesno, {Key::Right, Key::Up}, S::Desno, false},
      {"down before left and up", &kDesno, {Key::Left, Key::Up, Key::Down}, S::Dole, true},
      {"right before left while heading up", &kGore, {Key::Left, Key::Right}, S::Desno, true},
      {"left before up while heading up", &kGore, {Key::Up, Key::Left}, S::Levo, true},
      {"down while heading up", &kGore, {Key::Down}, S::Gore, false},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    SetUp();
    Postavi(*s.slika);
    const poljeMatrice pre = Glava();
    for (Key k : s.tasteri) Taster(k, true);
    Kadrovi(1);
    for (Key k : s.tasteri) Taster(k, false);
    EXPECT_EQ(tabla->smerKretanja, s.smer);
    EXPECT_EQ(!(Glava() == pre), s.korak);
    EXPECT_EQ(KorakZakazan(), s.korak);
    if (s.korak) {
      EXPECT_EQ(tabla->prethodniSmerKretanja, s.smer);
    }
  }
}

TEST_F(UnosTest, AnInputTurnWaitsSixHundredthsLongerBeforeTheNextStep) {
  Postavi(kDesno);
  const float brzina = tabla->brzinaZmije;
  Taster(Key::Up, true);
  Kadrovi(1);
  Taster(Key::Up, false);
  ASSERT_EQ(tabla->pozicijaGlaveY, 3);
  EXPECT_EQ(tabla->zakazanoCekanje, brzina + 0.06f);
  EXPECT_FALSE(tabla->prethodnoKliknuo);
  // 0.205 s: the step comes in the 13th frame, not the 9th.
  Kadrovi(12);
  EXPECT_EQ(tabla->pozicijaGlaveY, 3);
  Kadrovi(1);
  EXPECT_EQ(tabla->pozicijaGlaveY, 4);
  EXPECT_EQ(tabla->zakazanoCekanje, brzina);
}

TEST(SmerSvajpaTest, MainDirectionUnlessItReversesTheLastStep) {
  const struct {
    float dx, dy;
    S p, ocekivano;
  } slucajevi[] = {
      {50, 10, S::Gore, S::Desno},
      {50, 10, S::Levo, S::Gore},
      {50, -10, S::Levo, S::Dole},
      {-50, 10, S::Dole, S::Levo},
      {-50, 10, S::Desno, S::Gore},
      {-50, -10, S::Desno, S::Dole},
      {10, 50, S::Desno, S::Gore},
      {10, 50, S::Dole, S::Desno},
      {10, -50, S::Gore, S::Desno},
      {-10, 50, S::Dole, S::Levo},
      {-10, -50, S::Gore, S::Levo},
      {-10, -50, S::Levo, S::Dole},
      // A tie counts as vertical.
      {-30, -30, S::Gore, S::Levo},
      {30, 30, S::Levo, S::Gore},
      {30, -30, S::Desno, S::Dole},
      // No movement: up, or right when the last step went down.
      {0, 0, S::Desno, S::Gore},
      {0, 0, S::Dole, S::Desno},
      {0, 0, S::Gore, S::Gore},
      // dx = 0 counts as right, dy = 0 as up.
      {0, -40, S::Gore, S::Desno},
      {40, 0, S::Levo, S::Gore},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.dx << ", " << s.dy << " after " << static_cast<int>(s.p));
    EXPECT_EQ(SmerSvajpa(s.dx, s.dy, s.p), s.ocekivano);
  }
}

TEST_F(UnosTest, SwipeSetsTheDirectionForTheNextTimedStepOnly) {
  Postavi(kGore);
  svajp->SetActive(true);
  tabla->poceoIgru = true;
  const poljeMatrice pre = Glava();
  eng->input().PointerEvent(true, {100, 100});
  Kadrovi(1);
  EXPECT_TRUE(tabla->poceoSvajp);
  eng->input().PointerMove({300, 140});
  Kadrovi(1);
  eng->input().PointerEvent(false, {300, 140});
  Kadrovi(1);
  EXPECT_FALSE(tabla->poceoSvajp);
  EXPECT_EQ(tabla->smerKretanja, S::Desno);
  EXPECT_EQ(Glava(), pre);
  EXPECT_FALSE(KorakZakazan());
  EXPECT_FALSE(tabla->prethodnoKliknuo);
  tabla->Move();
  EXPECT_EQ(Glava(), (poljeMatrice{5, 3}));
  EXPECT_EQ(tabla->zakazanoCekanje, tabla->brzinaZmije);
  EXPECT_TRUE(Za(Poruke(), "Komunikacija").empty());
}

TEST_F(UnosTest, SwipeBeforePlayBeginsDoesNothing) {
  Postavi(kGore);
  svajp->SetActive(true);
  eng->input().PointerEvent(true, {100, 100});
  Kadrovi(1);
  eng->input().PointerEvent(false, {400, 100});
  Kadrovi(1);
  EXPECT_FALSE(tabla->poceoSvajp);
  EXPECT_EQ(tabla->smerKretanja, S::Gore);
}

TEST_F(UnosTest, TapTurnsRelativeToTheHeadOnBothAxes) {
  const struct {
    const char* ime;
    const Slika* slika;
    float pomakX, pomakY;  // from the head, world units
    S ocekivano;
  } slucajevi[] = {
      {"heading up, tap right of the head", &kGore, 0.5f, 0, S::Desno},
      {"heading up, tap left of the head", &kGore, -0.5f, 1, S::Levo},
      {"heading up, tap at the head's x", &kGore, 0, 1, S::Levo},
      {"heading right, tap above", &kDesno, 1, 0.5f, S::Gore},
      {"heading right, tap below", &kDesno, -1, -0.5f, S::Dole},
      {"heading down, tap right", &kDole, 0.3f, -2, S::Desno},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    SetUp();
    Postavi(*s.slika);
    random->SetActive(true);
    const engine::Vec2 glava = tabla->PozicijaPolja(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY);
    // The camera looks straight at the head's column, so that the screen's
    // centre column is exactly the head's x.
    kamera->gameObject().SetLocalPosition({glava.x, 0, -10});
    engine::Vec2 e = Ekran({glava.x + s.pomakX, glava.y + s.pomakY});
    if (s.pomakX == 0) e.x = eng->screen().width * 0.5f;
    ASSERT_EQ(kamera->ScreenToWorldPoint({e.x, e.y, 0}).x == glava.x, s.pomakX == 0);
    const poljeMatrice pre = Glava();
    Dodir(e);
    EXPECT_EQ(tabla->smerKretanja, s.ocekivano);
    EXPECT_FALSE(Glava() == pre);  // the turn steps at once, also before play begins
    EXPECT_EQ(tabla->prethodniSmerKretanja, s.ocekivano);
    EXPECT_TRUE(Za(Poruke(), "Komunikacija").empty());
  }
}

// A tap reads the direction set for the next step, not the last step's: set
// to up while the last step went right, a tap to the right of the head turns
// right (the last step's direction would have asked for up or down).
TEST_F(UnosTest, TapTurnsByTheSetDirectionNotTheLastStep) {
  Postavi(kDesno);
  tabla->smerKretanja = S::Gore;
  random->SetActive(true);
  const engine::Vec2 glava = tabla->PozicijaPolja(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY);
  Dodir(Ekran({glava.x + 0.5f, glava.y + 1}));
  EXPECT_EQ(tabla->smerKretanja, S::Desno);
  EXPECT_EQ(Glava(), (poljeMatrice{6, 2}));
}

TEST_F(UnosTest, DirectionButtonsTurnOnlyAtRightAnglesOnceBegunAndBeforeTheEnd) {
  Postavi(kDesno);
  dugmad->SetActive(true);
  // Before the first countdown has ended, buttons do nothing.
  Dodir(EkranDugmeta("Gore"));
  EXPECT_EQ(tabla->smerKretanja, S::Desno);
  EXPECT_FALSE(KorakZakazan());

  tabla->poceoIgru = true;
  Poruke();
  Dodir(EkranDugmeta("Levo"));  // reverse: ignored
  EXPECT_EQ(tabla->smerKretanja, S::Desno);
  Dodir(EkranDugmeta("Gore"));
  EXPECT_EQ(tabla->smerKretanja, S::Gore);
  EXPECT_EQ(Glava(), (poljeMatrice{5, 3}));
  EXPECT_EQ(tabla->rez2dKamera, "Gore");
  EXPECT_EQ(Za(Poruke(), "Komunikacija"), std::vector<std::string>{"Vibriraj"});
  Dodir(EkranDugmeta("Dole"));  // heading up: ignored, no vibration
  EXPECT_EQ(tabla->smerKretanja, S::Gore);
  EXPECT_TRUE(Za(Poruke(), "Komunikacija").empty());

  tabla->krajIgre = true;
  Dodir(EkranDugmeta("Desno"));
  EXPECT_EQ(tabla->smerKretanja, S::Gore);
  EXPECT_TRUE(Poruke().empty());
}

TEST_F(UnosTest, ArrowAfterTheEndSetsTheDirectionAndForbidsMoves) {
  Postavi(kDesno);
  tabla->krajIgre = true;
  Taster(Key::Up, true);
  Kadrovi(1);
  Taster(Key::Up, false);
  EXPECT_EQ(tabla->smerKretanja, S::Gore);
  EXPECT_TRUE(tabla->zabraniMove);
  EXPECT_EQ(Glava(), (poljeMatrice{5, 2}));
  EXPECT_FALSE(KorakZakazan());
}

TEST_F(UnosTest, PauseButtonStopsTheStepAndAsksForTheDialog) {
  Postavi(kDesno);
  tabla->poceoIgru = true;
  tabla->Move();
  ASSERT_TRUE(KorakZakazan());
  Poruke();
  Dodir(EkranDugmeta("PauzaDugme"));
  EXPECT_FALSE(KorakZakazan());
  const auto p = Poruke();
  EXPECT_EQ(Za(p, "ZvuciSve"), std::vector<std::string>{"PustiZvuk 1"});
  EXPECT_EQ(Za(p, "KontrolaProtokaKrozEkrane"), std::vector<std::string>{"UpaliPauzaDijalog"});
  EXPECT_TRUE(tabla->mozeOdbrojavanje);
  // While paused, steering does not restart play behind the dialog.
  const poljeMatrice pre = Glava();
  Taster(Key::Up, true);
  Kadrovi(1);
  Taster(Key::Up, false);
  EXPECT_EQ(Glava(), pre);
  EXPECT_EQ(tabla->smerKretanja, S::Desno);
}

}  // namespace
}  // namespace tabla_test
