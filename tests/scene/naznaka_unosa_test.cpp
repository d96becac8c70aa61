// The control panel follows the last input device: after a key the swipe and
// tap schemes show the keys instead of their touch hints, after a touch the
// hints come back; the button scheme keeps its buttons.
#include <gtest/gtest.h>

#include <memory>

#include "board/naznaka_unosa.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "platform/headless/headless_driver.h"
#include "scene/scene_builder.h"

namespace {

class NaznakaUnosaTest : public ::testing::Test {
 protected:
  void Izgradi(int tipKontrola) {
    ResetujStanjeIgre();
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{5, "data"});
    eng->prefs().SetInt("tipKontrola", tipKontrola);
    eng->scene().SetBuilder([](engine::Scene& s) { BuildScene(s, SceneOptions{0, std::nullopt}); });
    eng->scene().Load();
    driver = std::make_unique<HeadlessDriver>(*eng);
    driver->RunFrames(2);
    naznaka = eng->scene().Find("KontroleSve")->Get<NaznakaUnosa>();
    ASSERT_NE(naznaka, nullptr);
  }
  void Taster() {
    eng->input().KeyEvent(engine::Key::Up, true);
    driver->RunFrames(1);
    eng->input().KeyEvent(engine::Key::Up, false);
    driver->RunFrames(1);
  }
  // A click in the upper screen, away from every button.
  void Dodir() {
    eng->input().PointerEvent(true, {270, 700});
    driver->RunFrames(1);
    eng->input().PointerEvent(false, {270, 700});
    driver->RunFrames(1);
  }
  bool Prikazan(const char* ime) const {
    engine::GameObject* o = eng->scene().Find(ime);
    if (!o) return false;
    auto* slika = o->Get<engine::SpriteRenderer>();
    return slika && slika->enabled();
  }

  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<HeadlessDriver> driver;
  NaznakaUnosa* naznaka = nullptr;
};

TEST_F(NaznakaUnosaTest, SwipeAndTapHintsGiveWayToTheKeysAfterAKeyAndComeBackAfterATouch) {
  const struct {
    int tip;
    const char* povrsina;
  } sheme[] = {{0, "SvajpObjekat"}, {1, "RandomObjekat"}};
  for (const auto& s : sheme) {
    SCOPED_TRACE(s.povrsina);
    Izgradi(s.tip);
    EXPECT_TRUE(Prikazan(s.povrsina));
    EXPECT_FALSE(Prikazan("TasteriObjekat"));
    Taster();
    EXPECT_TRUE(naznaka->saTastera());
    EXPECT_FALSE(Prikazan(s.povrsina));
    EXPECT_TRUE(Prikazan("TasteriObjekat"));
    // The area itself stays, as the board's touch rules refer to it.
    EXPECT_NE(eng->scene().Find(s.povrsina), nullptr);
    Dodir();
    EXPECT_FALSE(naznaka->saTastera());
    EXPECT_TRUE(Prikazan(s.povrsina));
    EXPECT_FALSE(Prikazan("TasteriObjekat"));
  }
}

TEST_F(NaznakaUnosaTest, TheButtonSchemeKeepsItsButtonsAfterAKey) {
  Izgradi(2);
  Taster();
  EXPECT_TRUE(naznaka->saTastera());
  EXPECT_FALSE(Prikazan("TasteriObjekat"));
  for (const char* dugme : {"Gore", "Dole", "Levo", "Desno"}) EXPECT_TRUE(Prikazan(dugme)) << dugme;
}

}  // namespace
