// The classic theme's scene content: the board plays with its views, digits
// and countdown wired, and the HUD controls are hit-testable in every scheme.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "platform/headless/headless_driver.h"
#include "scene/art/art.h"
#include "scene/controls.h"
#include "scene/themes/theme_classic.h"
#include "themes/kontrola_matrice_mt.h"

namespace {

// Runs the classic theme in a headless engine and checks its board, HUD buttons and control
// schemes. Izgradi assembles a scene from two cameras, the controls and the theme, runs one frame,
// then stores the HUD camera and the board for the assertions. Each test has to call it first,
// since those pointers are null until then. Input tests turn an object's name into a screen point
// with Ekran, send pointer events there and step the driver so that the game reacts.
class KlasicnaTemaTest : public ::testing::Test {
 protected:
  void Izgradi(int tipKontrola, std::optional<std::pair<int, int>> velicina = std::nullopt) {
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{5, "data"});
    // The scheme is stored before the scene is constructed, so anything that reads it during
    // building or on the first frame sees the requested value.
    eng->prefs().SetInt("tipKontrola", tipKontrola);
    art::RegisterAll(eng->pictures());
    engine::Scene& s = eng->scene();
    s.Construct([&] {
      SceneContext ctx{s, SceneOptions{1, velicina}};
      auto kamera = [&](const char* ime, int sloj) {
        engine::GameObject& o = s.Create(ime);
        o.SetLocalPosition({0, 0, -10});
        auto& c = o.Add<engine::Camera>();
        // The mask holds one bit per layer, so this camera covers the single layer it is given.
        c.SetCullingMask(1u << sloj);
        return &c;
      };
      ctx.mainCamera = kamera("Main Camera", kLayerWorld);
      ctx.hudCamera = kamera("HudCamera", kLayerUi);
      hud = ctx.hudCamera;
      BuildControls(ctx);
      BuildClassicTheme(ctx);
      // Both objects are reached through ctx, which the two builders fill in, so activation has to
      // come after them.
      ctx.kontroleSve->SetActive(true);
      ctx.teme[1]->SetActive(true);
    });
    driver = std::make_unique<HeadlessDriver>(*eng);
    driver->RunFrames(1);
    tabla = s.Find("KontrolaMatrice")->Get<KontrolaMatriceMT>();
  }
  // Screen point of an active object's centre through the HUD camera.
  engine::Vec2 Ekran(const char* ime) {
    engine::GameObject* o = eng->scene().Find(ime);
    EXPECT_NE(o, nullptr) << ime;
    // EXPECT_NE records the failure but carries on, and ASSERT cannot be used in a function that
    // returns a value, so this return prevents a null dereference.
    if (!o) return {};
    const engine::Vec3 e = hud->WorldToScreenPoint(o->position());
    return {e.x, e.y};
  }

  std::unique_ptr<engine::Engine> eng;
  // Declared after eng and therefore destroyed before it, because the driver is built on a
  // reference to the engine.
  std::unique_ptr<HeadlessDriver> driver;
  engine::Camera* hud = nullptr;
  KontrolaMatriceMT* tabla = nullptr;
};

TEST_F(KlasicnaTemaTest, BoardIsWiredAndPlaysOnItsTimer) {
  Izgradi(2);
  ASSERT_NE(tabla, nullptr);
  EXPECT_EQ(tabla->sirina(), 20);
  EXPECT_EQ(tabla->visina(), 20);
  EXPECT_EQ(tabla->matricaObjekata.size(), 400u);
  ParceTableMT* glava = tabla->PrikazPolja(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY);
  // An ASSERT, because index 16 is read from this list below.
  ASSERT_EQ(glava->Deca.size(), 39u);
  EXPECT_EQ(glava->prethodnoUkljuceno, 16);
  EXPECT_EQ(glava->Deca[16]->Get<engine::SpriteRenderer>()->picture(), "t1/cell/16");
  ASSERT_NE(tabla->odbrojavanjeGame, nullptr);
  EXPECT_TRUE(tabla->odbrojavanjeGame->activeSelf());
  for (auto* c :
       {tabla->hiljadeScore, tabla->stotineScore, tabla->deseticeScore, tabla->jediniceScore}) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Prikazano(), 0);
  }
  EXPECT_EQ(tabla->deseticeBroj->Prikazano(), -1);
  EXPECT_EQ(tabla->kontrolaSpec->Prikazano(), -1);
  // Every cell view lies on screen above the controls.
  for (auto* o : tabla->matricaObjekata) {
    const engine::Vec3 p = o->position();
    // ASSERT stops at the first misplaced cell instead of reporting up to 400 failures.
    ASSERT_TRUE(p.x > -kWorldWidth / 2 && p.x < kWorldWidth / 2 && p.y > -1 && p.y < 4.3f);
  }
  // Long enough to outlast the countdown, yet short enough that the head is still expected at
  // column 11.
  driver->RunSeconds(1.4);
  EXPECT_FALSE(tabla->odbrojavanjeGame->activeSelf());
  EXPECT_TRUE(tabla->poceoIgru);
  EXPECT_EQ(tabla->pozicijaGlaveX, 11);
}

TEST_F(KlasicnaTemaTest, DirectionButtonsAndPauseAreHitTestableWithAPressedLook) {
  Izgradi(2);
  driver->RunSeconds(1.4);
  EXPECT_EQ(eng->scene().Find("SvajpObjekat"), nullptr);
  const engine::Vec2 gore = Ekran("Gore");
  EXPECT_EQ(hud->RaycastName(gore, 30), "Gore");
  for (const char* ime : {"Desno", "Levo", "Dole", "PauzaDugme"}) {
    EXPECT_EQ(hud->RaycastName(Ekran(ime), 30), ime);
  }
  // The edge buttons are pinned inside the screen edges.
  EXPECT_LT(eng->scene().Find("Levo")->position().x, -1.5f);
  EXPECT_GT(eng->scene().Find("Desno")->position().x, 1.5f);

  eng->input().PointerEvent(true, gore);
  // Press and release each get their own frame; the direction must already have changed while the
  // button is held, before any release.
  driver->RunFrames(1);
  EXPECT_EQ(tabla->smerKretanja, SmerKretanja::Gore);
  EXPECT_TRUE(eng->scene().Find("Gore")->Get<engine::Animator>()->GetBool("Kliknuo"));
  eng->input().PointerEvent(false, gore);
  driver->RunFrames(1);
  EXPECT_FALSE(eng->scene().Find("Gore")->Get<engine::Animator>()->GetBool("Kliknuo"));
}

TEST_F(KlasicnaTemaTest, EveryHudButtonLooksPressedWhileHeld) {
  Izgradi(2);
  driver->RunSeconds(1.4);
  for (const char* ime : {"Gore", "Dole", "Levo", "Desno", "PauzaDugme"}) {
    SCOPED_TRACE(ime);
    const auto* animator = eng->scene().Find(ime)->Get<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->pressedParameter(), "Kliknuo");
    const engine::Vec2 p = Ekran(ime);
    eng->input().PointerEvent(true, p);
    driver->RunFrames(1);
    // The button shrinks to 92% while held and must return to exactly full size a frame after
    // release.
    EXPECT_FLOAT_EQ(animator->displayScale(), 0.92f);
    eng->input().PointerEvent(false, p);
    driver->RunFrames(1);
    EXPECT_FLOAT_EQ(animator->displayScale(), 1.0f);
  }
}

TEST_F(KlasicnaTemaTest, StoredSchemeSelectsTheSwipeOrTapArea) {
  Izgradi(0);
  EXPECT_NE(eng->scene().Find("SvajpObjekat"), nullptr);
  EXPECT_EQ(eng->scene().Find("Gore"), nullptr);
  EXPECT_EQ(eng->scene().Find("RandomObjekat"), nullptr);
  EXPECT_EQ(tabla->svajpObjekat, eng->scene().Find("SvajpObjekat"));
  EXPECT_NE(eng->scene().Find("PauzaDugme"), nullptr);
  // Building again replaces the engine, scene and board, so nothing found under scheme 0 may be
  // used past this point.
  Izgradi(1);
  EXPECT_NE(eng->scene().Find("RandomObjekat"), nullptr);
  EXPECT_EQ(tabla->randomObjekat, eng->scene().Find("RandomObjekat"));
}

TEST_F(KlasicnaTemaTest, BoardOverrideSetsTheSize) {
  Izgradi(2, std::make_pair(12, 8));
  EXPECT_EQ(tabla->sirina(), 12);
  EXPECT_EQ(tabla->visina(), 8);
  // Only one frame has run, so this is the starting position: column 6 is half of 12, but row 6 is
  // not half of 8.
  EXPECT_EQ(tabla->pozicijaGlaveX, 6);
  EXPECT_EQ(tabla->pozicijaGlaveY, 6);
}

}  // namespace
