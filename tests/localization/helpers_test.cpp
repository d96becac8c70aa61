// The text and layout helpers: the tall-screen adjuster, the column
// spreader, the clickable text and the drawing-order setter.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "localization/clickable_text_mt.h"
#include "localization/raspored_teksta.h"
#include "localization/sredi_kolone_mt.h"
#include "platform/headless/headless_driver.h"
#include "screens/layer_for_particle.h"
#include "screens/samsung_s8_settings.h"

namespace {

// These tests build small scenes by hand, run frames through a headless driver and read back what
// the components did to cameras, objects, texts and sprites. Each scene is wired inside one
// Construct call, before the first frame, and the checks follow once the frames have run. Pure
// functions, such as the glyph layout and the tall-screen rule, are called directly with no scene.
// The engine and its log are shared by a test's helpers, so a check can also look for lines a
// component logged. The driver holds on to the engine it was built from, so the engine must be
// declared first.
class HelpersTest : public ::testing::Test {
 protected:
  HelpersTest() : eng(engine::EngineConfig{}), driver(eng) { engine::Log::SetEcho(false); }

  engine::Camera& Kamera(const char* ime) {
    engine::GameObject& o = eng.scene().Create(ime);
    o.SetLocalPosition({0, 0, -10});
    return o.Add<engine::Camera>();
  }
  // Compares whole lines, so a search for "policy" is not satisfied by a line that merely contains
  // the word.
  bool Logged(const std::string& text) {
    for (const engine::LogLine& line : engine::Log::Buffered()) {
      if (line.text == text) return true;
    }
    return false;
  }

  engine::Engine eng;
  HeadlessDriver driver;
};

TEST_F(HelpersTest, OnlyScreensNarrowerThanTheLimitAreTall) {
  struct Case {
    int w, h;
    bool tall;
  };
  // The two cases with a zero side fix the guard: 0 / 100 is below 0.55 and would count as tall by
  // ratio alone, and 100 / 0 has no usable ratio.
  const Case cases[] = {{1080, 1920, false},  // 0.5625
                        {1080, 2220, true},   // about 0.486
                        {1080, 1964, true},   // 0.5499
                        {1100, 2000, false},  // exactly 0.55
                        {540, 1110, true},   {0, 100, false}, {100, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(SamsungS8Settings::VisokEkran(c.w, c.h), c.tall);
  }
}

TEST_F(HelpersTest, ATallScreenWidensTheViewScalesTheBackdropAndFixesEachScreenOnce) {
  for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2220}}) {
    SCOPED_TRACE(h);
    engine::Engine e(engine::EngineConfig{});
    e.screen() = {w, h};
    int fixes = 0;
    engine::Camera* cam = nullptr;
    engine::GameObject* background = nullptr;
    e.scene().Construct([&] {
      engine::GameObject& c = e.scene().Create("Main Camera");
      cam = &c.Add<engine::Camera>();
      background = &e.scene().Create("Pozadina");
      auto& s8 = e.scene().Create("S8").Add<SamsungS8Settings>();
      s8.mainCamera = cam;
      s8.background = background;  // no splash: left out
      s8.settScreen = [&] { ++fixes; };
      s8.startScreen = [&] { ++fixes; };
      s8.languageScreen = [&] { ++fixes; };  // no shop screen yet
    });
    // Two frames, so that a fix repeated on each frame would count 6 instead of 3.
    HeadlessDriver(e).RunFrames(2);
    const bool tall = h == 2220;
    // The backdrop grows by the same ratio as the view, 5.7 / 5 = 1.14, and so still covers it;
    // the depth scale stays at 1.
    EXPECT_FLOAT_EQ(cam->orthographicSize(), tall ? 5.7f : 5.0f);
    EXPECT_FLOAT_EQ(background->localScale().x, tall ? 1.14f : 1.0f);
    EXPECT_FLOAT_EQ(background->localScale().z, 1.0f);
    EXPECT_EQ(fixes, tall ? 3 : 0);
  }
}

TEST_F(HelpersTest, ColumnsSpreadEvenlyBetweenTheInsetEdges) {
  engine::Camera& hud = Kamera("HudCamera");
  SrediKoloneMT* kolone = nullptr;
  eng.scene().Construct([&] {
    kolone = &eng.scene().Create("Kolone").Add<SrediKoloneMT>();
    kolone->HUDCamera = &hud;
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& k = eng.scene().Create("Kolona" + std::to_string(i));
      // All four columns start at the same x, so the spread found later can only come from the
      // component; y differs per column and must survive untouched.
      k.SetLocalPosition({9, 1.5f + i, 2});
      kolone->kolone[static_cast<size_t>(i)] = &k;
    }
  });
  driver.RunFrames(1);
  // 540 x 960 through a camera of size 5: the screen is 5.625 wide.
  const float a = -5.625f / 2 + 0.7f, b = 5.625f / 2 - 0.7f, t = (b - a) / 3;
  // In numbers: the half width 2.8125 less 0.7 puts the outer columns at -2.1125 and 2.1125, the
  // step is 4.225 / 3, about 1.408, and the inner ones land near -0.704 and 0.704.
  const float expected[4] = {a, a + t, b - t, b};
  for (int i = 0; i < 4; ++i) {
    const engine::Vec3 p = kolone->kolone[static_cast<size_t>(i)]->position();
    EXPECT_NEAR(p.x, expected[i], 1e-5f) << i;
    EXPECT_FLOAT_EQ(p.y, 1.5f + i);
    EXPECT_FLOAT_EQ(p.z, 2);
  }
}

TEST_F(HelpersTest, AClickOnAGlyphRunsTheActionsAndOneBetweenGlyphsDoesNot) {
  engine::Camera& hud = Kamera("HudCamera");
  int clicks = 0;
  engine::TextRenderer* text = nullptr;
  eng.scene().Construct([&] {
    engine::GameObject& o = eng.scene().Create("Link");
    text = &o.Add<engine::TextRenderer>("Read our policy", 0.5f, engine::Rgb(0xffffff));
    auto& c = o.Add<ClickableTextMT>();
    c.kamera = &hud;
    c.customEventOnTextClick.push_back([&] { ++clicks; });
  });
  driver.RunFrames(1);
  const auto znakovi = raspored_teksta::Rasporedi(*text);
  ASSERT_EQ(znakovi.size(), 15u);
  // Screen pixels of a local point (the object sits at the origin; 96 px a unit).
  auto ekran = [](engine::Vec2 p) { return engine::Vec2{270 + p.x * 96, 480 + p.y * 96}; };
  // Press and release get a frame each, so the component sees the pointer go down and come up as
  // separate events. The conversion follows from the camera: 10 units of height over 960 pixels
  // give 96 a unit, around the middle at (270, 480).
  auto klik = [&](engine::Vec2 p) {
    eng.input().PointerEvent(true, ekran(p));
    driver.RunFrames(1);
    eng.input().PointerEvent(false, ekran(p));
    driver.RunFrames(1);
  };
  const raspored_teksta::Znak& o = znakovi[9];  // the "o" of "policy"
  const engine::Vec2 sredina{(o.goreLevo.x + o.doleDesno.x) / 2,
                             (o.goreLevo.y + o.doleDesno.y) / 2};
  klik(sredina);
  EXPECT_EQ(clicks, 1);
  // Index 9 lies in the last word, which spans 9 to 14, and a hit on one glyph logs the whole
  // word.
  EXPECT_TRUE(Logged("policy"));
  EXPECT_TRUE(Logged("ovde zovi klik"));
  // Between "p" and "o", in the space, and above the line: nothing.
  klik({(znakovi[8].doleDesno.x + znakovi[9].goreLevo.x) / 2, sredina.y});
  // Indices 3 and 5 are the letters on either side of the space at index 4, so this point falls in
  // the middle of the gap.
  klik({(znakovi[3].doleDesno.x + znakovi[5].goreLevo.x) / 2, sredina.y});
  // y grows upwards, so adding to the top edge leaves the glyph.
  klik({sredina.x, o.goreLevo.y + 0.05f});
  EXPECT_EQ(clicks, 1);
  // A press elsewhere that is released on a glyph is no click on the text.
  eng.input().PointerEvent(true, ekran({5, 5}));
  driver.RunFrames(1);
  eng.input().PointerEvent(false, ekran(sredina));
  driver.RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST(RasporedTekstaTest, ABoxedTextShrinksItsQuadsAndLinesStackDownwards) {
  engine::TextRenderer t("ab\ncd", 1.0f, engine::Rgb(0xffffff));
  const auto free = raspored_teksta::Rasporedi(t);
  ASSERT_EQ(free.size(), 5u);  // a, b, the line break, c, d
  EXPECT_GT(free[0].goreLevo.y, free[3].goreLevo.y);
  EXPECT_EQ(raspored_teksta::ZnakNa(free, free[2].goreLevo), -1) << "a line break is never hit";
  t.SetBox(0.5f, 1);
  const auto boxed = raspored_teksta::Rasporedi(t);
  EXPECT_LE(boxed[1].doleDesno.x - boxed[0].goreLevo.x, 0.5f);
  // Index 4 is the "d"; the word ends at the line break, so the "ab" above is not joined to it. An
  // index past the end, as in the next check, gives an empty word.
  EXPECT_EQ(raspored_teksta::RecOko(free, 4), "cd");
  EXPECT_EQ(raspored_teksta::RecOko(free, 99), "");
  // Two lines allowed: a long line wraps as the renderer wraps it.
  engine::TextRenderer w("one two three", 1.0f, engine::Rgb(0xffffff));
  w.SetBox(4.5f, 2);
  const auto wrapped = raspored_teksta::Rasporedi(w);
  // The count stays at 13 because the line break takes the place of the space at index 7 where the
  // line wraps.
  ASSERT_EQ(wrapped.size(), 13u);  // "one two", the line break, "three"
  EXPECT_EQ(wrapped[7].kod, U'\n');
  EXPECT_GT(wrapped[0].goreLevo.y, wrapped[8].goreLevo.y);
  EXPECT_EQ(raspored_teksta::RecOko(wrapped, 9), "three");
}

TEST_F(HelpersTest, AParticleGoesToItsNamedLayerAndAnUnknownNameChangesNothing) {
  engine::SpriteRenderer* known = nullptr;
  engine::SpriteRenderer* unknown = nullptr;
  eng.scene().Construct([&] {
    engine::GameObject& a = eng.scene().Create("Iskre");
    // The two sprites start with different layers and orders, so that "unchanged" for the second
    // (3 and 4) cannot be confused with a reset to 0.
    known = &a.Add<engine::SpriteRenderer>("x", 0, 0);
    auto& la = a.Add<LayerForParticle>();
    la.layer = "UI";
    la.red_broj = 7;
    engine::GameObject& b = eng.scene().Create("Dim");
    unknown = &b.Add<engine::SpriteRenderer>("x", 3, 4);
    b.Add<LayerForParticle>().layer = "No such layer";
  });
  driver.RunFrames(1);
  EXPECT_EQ(known->sortingLayer(), 20);
  EXPECT_EQ(known->order(), 7);
  EXPECT_EQ(unknown->sortingLayer(), 3);
  EXPECT_EQ(unknown->order(), 4);
}

}  // namespace
