#pragma once

// A whole scene with its menus, run frame by frame, with helpers that touch
// and press like a player and read what the flow shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/stanje_igre.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/services.h"
#include "platform/headless/headless_driver.h"
#include "scene/scene_builder.h"
#include "screens/kontrola_dijaloga_mt.h"
#include "screens/kontrola_ekrana_mt.h"
#include "screens/kontrola_protoka_mt.h"
#include "screens/kraj_ekran.h"
#include "screens/pocetni_ekran_mt.h"
#include "services/screenshot_kontroler.h"

// A browser that remembers the addresses it was asked to open.
class ZapisaniPregledac : public engine::Browser {
 public:
  explicit ZapisaniPregledac(std::vector<std::string>& otvoreno) : otvoreno_(otvoreno) {}
  void Open(const std::string& url) override { otvoreno_.push_back(url); }

 private:
  std::vector<std::string>& otvoreno_;
};

class TokTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanjeIgre();
    ScreenshotKontroler::folderPodataka.clear();
    engine::Log::Drain();
  }

  // A fresh process: a new engine with `prefs` already stored, the scene built
  // by its first frame. `tema` goes straight into play.
  void Pokreni(std::optional<int> tema = std::nullopt,
               const std::vector<std::pair<std::string, int>>& prefs = {}) {
    // The shipped tables, wherever the tests run from.
    const char* data = std::getenv("MW_DATA_DIR");
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{7, data ? data : "data"});
    eng->bus().SetRecording(true);
    if (ekran) eng->screen() = *ekran;
    for (auto& [k, v] : prefs) eng->prefs().SetInt(k, v);
    SceneOptions opcije;
    opcije.theme = tema;
    eng->scene().SetBuilder([opcije](engine::Scene& s) { BuildScene(s, opcije); });
    driver = std::make_unique<HeadlessDriver>(*eng);
    Kadrovi(1);
  }
  void Kadrovi(long n) { driver->RunFrames(n); }
  // The screen of the next Pokreni, when not the default one.
  std::optional<engine::Screen> ekran;
  void Sekunde(double s) { driver->RunSeconds(s); }

  engine::GameObject* Nadji(const std::string& ime) const { return eng->scene().Find(ime); }
  bool Aktivan(const std::string& ime) const { return Nadji(ime) != nullptr; }
  // Any object of that name, active or not.
  engine::GameObject* Bilo(const std::string& ime) const {
    for (auto& o : eng->scene().objects()) {
      if (!o->destroyed() && o->name() == ime) return o.get();
    }
    return nullptr;
  }
  template <class T>
  T* Komponenta(const std::string& ime) const {
    engine::GameObject* o = Bilo(ime);
    return o ? o->Get<T>() : nullptr;
  }
  KontrolaEkranaMT& Ekrani() const { return *Komponenta<KontrolaEkranaMT>("Ekrani"); }
  KontrolaDijalogaMT& Dijalozi() const { return *Komponenta<KontrolaDijalogaMT>("Dijalozi"); }
  KontrolaProtokaKrozEkraneMT& Tok() const {
    return *Komponenta<KontrolaProtokaKrozEkraneMT>("KontrolaProtokaKrozEkrane");
  }

  // Screen point of the centre of an active object's collider (HUD camera).
  engine::Vec2 Tacka(const std::string& ime) const {
    engine::GameObject* o = Nadji(ime);
    EXPECT_NE(o, nullptr) << ime;
    auto* c = o ? o->Get<engine::Collider>() : nullptr;
    EXPECT_NE(c, nullptr) << ime;
    if (!c) return {};
    auto* hud = Nadji("HudCamera")->Get<engine::Camera>();
    const engine::Vec3 p = hud->WorldToScreenPoint(c->center());
    return {p.x, p.y};
  }
  void Pritisni(engine::Vec2 p) { eng->input().PointerEvent(true, p), Kadrovi(1); }
  void Pusti(engine::Vec2 p) { eng->input().PointerEvent(false, p), Kadrovi(1); }
  // A tap on an object: down for one frame, then up.
  void Klik(const std::string& ime) {
    const engine::Vec2 p = Tacka(ime);
    Pritisni(p);
    Pusti(p);
  }
  void Taster(engine::Key k) {
    eng->input().KeyEvent(k, true);
    Kadrovi(1);
    eng->input().KeyEvent(k, false);
    Kadrovi(1);
  }
  bool Kliknuo(const std::string& ime) const {
    auto* a = Bilo(ime) ? Bilo(ime)->Get<engine::Animator>() : nullptr;
    return a && a->GetBool("Kliknuo");
  }

  // The loader through to the start screen, clicks unlocked.
  void DoPocetnog() {
    Sekunde(4.05);
    Klik("ContinueDugme");
    Sekunde(0.9);
  }

  std::vector<int> Zvuci() { return eng->audio().DrainPlayed(); }
  // Every message sent since the last ZaboraviPoruke, as "to handler arg".
  const std::vector<std::string>& Poruke() {
    for (auto& m : eng->bus().Drain()) {
      std::string s = m.to + " " + m.handler;
      if (auto* i = std::get_if<int>(&m.arg)) s += " " + std::to_string(*i);
      if (auto* t = std::get_if<std::string>(&m.arg)) s += " \"" + *t + "\"";
      poslate_.push_back(s);
    }
    return poslate_;
  }
  bool Poslato(const std::string& poruka) {
    for (const std::string& p : Poruke()) {
      if (p == poruka) return true;
    }
    return false;
  }
  void ZaboraviPoruke() {
    eng->bus().Drain();
    poslate_.clear();
  }
  std::vector<std::string> poslate_;

  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<HeadlessDriver> driver;
};
