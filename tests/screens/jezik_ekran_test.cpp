// The language screen's choices, marker, tints and tall-screen layout, on a
// small screen of its own (the whole scene's taps are in the e2e tests).
#include <gtest/gtest.h>

#include <string>

#include "common/kljucevi.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "platform/headless/headless_driver.h"
#include "screens/jezik_ekran_mt.h"

namespace {

// Builds a bare language screen in a private engine and checks which flag it marks, how it tints
// the flags and how it shifts for tall screens. SetUp leaves the screen inactive, so a test can
// store a language in the prefs first and then open it with SetActive(true). The tests then read
// the outcome from the marker's parent, the flag tints, the prefs and the static StanjeJezika.
class JezikEkranTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanjeIgre();
    engine::Log::SetEcho(false);
    eng.scene().Construct([&] {
      engine::GameObject& e = eng.scene().Create("JezikEkran", nullptr, false);
      ekran = &e.Add<JezikEkranMT>();
      engine::GameObject& lista = eng.scene().Create("JezikLista", &e);
      ekran->sliderHolder = &lista;
      for (int k = 0; k < jezici::kBrojJezika; ++k) {
        engine::GameObject& z = eng.scene().Create("JezikDugme" + std::to_string(k), &lista);
        z.Add<engine::SpriteRenderer>("zastava");
        // The position in this array is the number PromeniJezik takes, so slot 26 is the flag for
        // PromeniJezik(26).
        ekran->zastaveDrzava[static_cast<size_t>(k)] = &z;
      }
      ekran->Obelezivac = &eng.scene().Create("Obelezivac", &lista);
      gore = &eng.scene().Create("Gore", &e);
      gore->SetLocalPosition({0, 4, 0});
      ekran->objectsTop = {gore};
    });
  }
  void TearDown() override { ResetujStanjeIgre(); }

  // Choosing a language reparents the marker onto its flag, so the parent tells which flag is
  // marked.
  engine::GameObject* Oznacena() { return ekran->Obelezivac->parent(); }
  int Neprovidnih() {
    int n = 0;
    for (engine::GameObject* z : ekran->zastaveDrzava) {
      n += z->Get<engine::SpriteRenderer>()->tint() == ekran->Neprovidna;
    }
    return n;
  }

  engine::Engine eng{engine::EngineConfig{}};
  JezikEkranMT* ekran = nullptr;
  engine::GameObject* gore = nullptr;
};

TEST_F(JezikEkranTest, OpeningMarksTheStoredLanguageAndAChoiceMovesTheMarker) {
  eng.prefs().SetString(kljuc::kJezik, "Nemacki");
  ekran->gameObject().SetActive(true);
  EXPECT_EQ(Oznacena(), ekran->zastaveDrzava[5]);
  EXPECT_FLOAT_EQ(ekran->Obelezivac->localScale().x, 1.55f);
  EXPECT_EQ(Neprovidnih(), 1);
  EXPECT_EQ(ekran->zastaveDrzava[5]->Get<engine::SpriteRenderer>()->tint(), ekran->Neprovidna);

  ekran->PromeniJezik(26);
  EXPECT_EQ(Oznacena(), ekran->zastaveDrzava[26]);
  EXPECT_EQ(eng.prefs().GetString(kljuc::kJezik, ""), "Koreanski");
  EXPECT_EQ(StanjeJezika::jezik, "Koreanski");
  // Still one: flag 5 lost the opaque tint when flag 26 gained it.
  EXPECT_EQ(Neprovidnih(), 1);
}

TEST_F(JezikEkranTest, AFlagNumberOutsideTheListDoesNothing) {
  ekran->gameObject().SetActive(true);
  // One below the first index, one past the last (26), and one far out.
  for (int k : {-1, 27, 1000}) {
    SCOPED_TRACE(k);
    ekran->PromeniJezik(k);
    EXPECT_FALSE(eng.prefs().HasKey(kljuc::kJezik));
    EXPECT_EQ(Oznacena(), ekran->zastaveDrzava[0]) << "English, the default, stays marked";
  }
}

TEST_F(JezikEkranTest, AStoredNameThatIsNoLanguageMarksNoFlag) {
  eng.prefs().SetString(kljuc::kJezik, "Klingonski");
  ekran->gameObject().SetActive(true);
  // An unknown name hides the marker, while a missing one falls back to flag 0.
  EXPECT_FALSE(ekran->Obelezivac->activeSelf());
  EXPECT_EQ(Neprovidnih(), 0);
}

TEST_F(JezikEkranTest, TallScreensScrollLessAndMoveTheTopUp) {
  ekran->FixObjectsForS8();
  EXPECT_FLOAT_EQ(ekran->granicaGore, 3.8f);
  // SetUp placed it at y = 4, so it rose by 0.7.
  EXPECT_FLOAT_EQ(gore->localPosition().y, 4.7f);
}

}  // namespace
