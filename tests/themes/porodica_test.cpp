// The four board engines answer the same operations and messages: resume and
// revive by name, pause by Back, and a death during a countdown that neither
// the countdown's own first step nor a revive asked for meanwhile can turn
// into a moving dead snake or a rewound board with the wrong tail.
#include <gtest/gtest.h>

#include <memory>

#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/headless/headless_driver.h"
#include "provera_zmije.h"
#include "scene/scene_builder.h"

namespace tema_test {
namespace {

const char* const kImeTable[4] = {"KontrolaMatriceTetris", "KontrolaMatrice",
                                  "KontrolaMatriceSteroids", "KontrolaMatriceExpert"};

class PorodicaTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ResetujStanjeIgre();
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{11, "data"});
    eng->bus().SetRecording(true);
    const SceneOptions opcije{GetParam(), std::make_pair(10, 5)};
    eng->scene().SetBuilder([opcije](engine::Scene& s) { BuildScene(s, opcije); });
    eng->scene().Load();
    driver = std::make_unique<HeadlessDriver>(*eng);
    driver->RunFrames(1);
    tabla = eng->scene().Find(kImeTable[GetParam()])->Get<KontrolaMatriceOsnova>();
    eng->bus().Drain();
  }
  void Pritisni(engine::Key k) {
    eng->input().KeyEvent(k, true);
    driver->RunFrames(1);
    eng->input().KeyEvent(k, false);
    driver->RunFrames(1);
  }
  // From the start position (head at (5, 4) facing right) up across the top
  // edge, left, up, right, then twice down into the body at (5, 0): the cell
  // it dies facing was empty at the start.
  void Umri() {
    using engine::Key;
    for (Key k : {Key::Up, Key::Left, Key::Up, Key::Right, Key::Down, Key::Down}) Pritisni(k);
  }
  void Posalji(const char* handler) { eng->scene().SendByName(kImeTable[GetParam()], handler); }
  int Poruka(const char* handler) {
    int n = 0;
    for (const auto& m : eng->bus().Drain()) n += m.handler == handler;
    return n;
  }

  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<HeadlessDriver> driver;
  KontrolaMatriceOsnova* tabla = nullptr;
};

TEST_P(PorodicaTest, BackPausesAndResumeByNameStartsAFreshCountdown) {
  driver->RunSeconds(1.5);
  ASSERT_TRUE(tabla->poceoIgru);
  Pritisni(engine::Key::Back);
  EXPECT_TRUE(tabla->pauziran);
  EXPECT_EQ(Poruka("UpaliPauzaDijalog"), 1);
  const int x = tabla->pozicijaGlaveX, y = tabla->pozicijaGlaveY;
  driver->RunSeconds(2);
  EXPECT_EQ(tabla->pozicijaGlaveX, x);
  EXPECT_EQ(tabla->pozicijaGlaveY, y);
  Posalji("NastaviIzPauze");
  EXPECT_FALSE(tabla->pauziran);
  EXPECT_FALSE(tabla->mozeOdbrojavanje);
  driver->RunSeconds(1.4);
  EXPECT_NE(std::make_pair(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY), std::make_pair(x, y));
}

TEST_P(PorodicaTest, DeathDuringTheCountdownStaysDeadAndARevivePutsBackAWholeSnake) {
  // Within the countdown, arrow keys step at once: a small loop, then down
  // into the body twice, a grace step and the end.
  ASSERT_FALSE(tabla->mozeOdbrojavanje);
  Umri();
  ASSERT_TRUE(tabla->krajIgre);
  EXPECT_EQ(Poruka("PojeoJeRep"), 1);
  const std::vector<int> mrtva = tabla->matricaPolja;
  // The countdown's first step comes and goes: the dead snake does not move.
  driver->RunSeconds(1.4);
  EXPECT_EQ(tabla->matricaPolja, mrtva);
  EXPECT_EQ(Poruka("PojeoJeRep"), 0);

  // Again, with the revive asked for while the countdown still runs: its
  // first step falls into the rewind.
  SetUp();
  Umri();
  ASSERT_TRUE(tabla->krajIgre);
  Posalji("VratiZmiju");
  driver->RunSeconds(1.4);
  ASSERT_FALSE(tabla->krajIgre);
  EXPECT_EQ(ProveriZmiju(*tabla), "");
  EXPECT_EQ(tabla->tail.size(), 5u);
  driver->RunSeconds(2);
  EXPECT_EQ(ProveriZmiju(*tabla), "");
}

INSTANTIATE_TEST_SUITE_P(CetiriTeme, PorodicaTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace tema_test
