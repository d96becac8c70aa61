// How the language screen lays out its list on the whole scene: the flags
// not chosen are dimmed but opaque, and the first row with the chosen flag's
// frame stands clear of the header, on the default and a tall screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/jezik_ekran_mt.h"
#include "screens/tok_pomoc.h"

namespace {

// Top edge in world y of what a sprite draws.
float Vrh(engine::Engine& eng, const engine::GameObject& o) {
  const auto* slika = o.Get<engine::SpriteRenderer>();
  const engine::Picture* p = slika ? eng.pictures().Get(slika->picture()) : nullptr;
  return p ? o.position().y + p->size.y / 2 * o.lossyScale().y : o.position().y;
}

TEST_F(TokTest, TheLanguageListStandsClearOfTheHeaderAndItsFlagsAreOpaque) {
  for (const bool visok : {false, true}) {
    SCOPED_TRACE(visok ? "tall" : "default");
    if (visok) ekran = engine::Screen{540, 1110};
    Pokreni();
    Sekunde(4.05);
    eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliJezikEkran");
    Sekunde(1);
    ASSERT_TRUE(Aktivan("JezikEkran"));
    auto* jezici = Nadji("JezikEkran")->Get<JezikEkranMT>();
    engine::GameObject* zaglavlje = Nadji("JezikZaglavlje");
    const auto* col = zaglavlje->Get<engine::Collider>();
    const float dnoZaglavlja = col->center().y - col->size().y / 2 * zaglavlje->lossyScale().y;
    float vrhReda = Vrh(*eng, *Nadji("Obelezivac"));
    for (int k = 0; k < 3; ++k) vrhReda = std::max(vrhReda, Vrh(*eng, *jezici->zastaveDrzava[k]));
    EXPECT_LT(vrhReda, dnoZaglavlja - 0.05f);
    for (const engine::GameObject* z : jezici->zastaveDrzava) {
      EXPECT_FLOAT_EQ(z->Get<engine::SpriteRenderer>()->tint().a, 1.0f) << z->name();
    }
  }
}

}  // namespace
