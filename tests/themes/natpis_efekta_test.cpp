// Theme 3's pop-up names the effect of each special eaten (a random special
// by the effect it drew) by the head, and goes after a second.
#include <cmath>

#include "tema_pomoc.h"
#include "themes/natpis_efekta.h"

namespace tema_test {
namespace {

class NatpisEfektaTest : public TemaTest {
 protected:
  void SetUp() override {
    t = &Boje();
    engine::GameObject& drzac = eng->scene().Create("NatpisEfekta");
    natpis = &drzac.Add<NatpisEfekta>();
    natpis->tabla = t;
    natpis->natpis = &eng->scene().Create("Natpis", &drzac);
    natpis->tekst = &natpis->natpis->Add<engine::TextRenderer>("", 0.3f, engine::Color{});
    Pokreni();
  }
  KontrolaMatriceExpert* t = nullptr;
  NatpisEfekta* natpis = nullptr;
};

TEST_F(NatpisEfektaTest, EachEffectIsNamedByTheHeadForASecond) {
  const struct {
    int kod;
    int izvuceno;  // the random special's draw
    const char* naziv;
  } slucajevi[] = {{72, 0, "Faster!"}, {73, 0, "Slower"},  {74, 0, "Longer"},
                   {76, 0, "Shorter"}, {75, 73, "Slower"}, {75, 75, "Shorter"}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.naziv);
    SetUp();
    EXPECT_EQ(natpis->Prikazano(), "");
    if (s.izvuceno) slucajni.push_back(s.izvuceno);
    const std::string red = ". 11 21 21 21 61 " + std::to_string(s.kod) + " . . .";
    Postavi(Red(2, red.c_str()));
    t->Move();
    Zaustavi();
    Kadrovi(1);
    EXPECT_EQ(natpis->Prikazano(), s.naziv);
    // Off the head by more than a cell, and on this low board (the head in
    // row 2 of 5) below it rather than above the top row.
    const engine::Vec2 glava = t->PozicijaPolja(t->pozicijaGlaveX, t->pozicijaGlaveY);
    const float y = natpis->natpis->localPosition().y;
    EXPECT_GT(std::abs(y - glava.y), 0.2445f);
    EXPECT_LT(y, t->PozicijaPolja(0, 4).y);
    Sekunde(1.1);
    EXPECT_EQ(natpis->Prikazano(), "");
  }
  // Ordinary food names nothing.
  SetUp();
  Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
  t->Move();
  Zaustavi();
  Kadrovi(1);
  EXPECT_EQ(natpis->Prikazano(), "");
}

}  // namespace
}  // namespace tema_test
