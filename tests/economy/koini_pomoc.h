#pragma once

// Test fixture for the economy: a headless engine whose settings store keeps
// a copy of its contents after every write (what a kill at that moment would
// leave), the wallet "CoinsKontroler" with a sprite four-digit counter and two
// text counters, and message recording.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "board/jedna_brojka_mt.h"
#include "common/stanje_igre.h"
#include "economy/coins_kontroler_mt.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/message.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "platform/headless/headless_driver.h"

namespace koini_test {

using Sadrzaj = std::map<std::string, engine::Prefs::Value>;

// A memory store that records its whole contents after each committed write:
// every entry is a state a kill between two writes could leave behind.
class SnimljenePrefs final : public engine::Prefs {
 public:
  explicit SnimljenePrefs(std::vector<Sadrzaj>* snimci) : snimci_(snimci) {}
  std::optional<Value> Get(std::string_view key) const override { return m_.Get(key); }
  void Set(std::string_view key, Value value) override {
    m_.Set(key, std::move(value));
    Snimi();
  }
  void SetMany(std::span<const std::pair<std::string, Value>> values) override {
    m_.SetMany(values);
    Snimi();
  }
  void DeleteKey(std::string_view key) override {
    m_.DeleteKey(key);
    Snimi();
  }
  void DeleteAll() override {
    m_.DeleteAll();
    Snimi();
  }
  std::map<std::string, Value> All() const override { return m_.All(); }

 private:
  void Snimi() { snimci_->push_back(m_.All()); }
  engine::MemoryPrefs m_;
  std::vector<Sadrzaj>* snimci_;
};

class KoiniTest : public ::testing::Test {
 protected:
  KoiniTest() {
    engine::Log::SetEcho(false);
    engine::Log::Drain();
    NoviEngine();
  }
  // A new engine with an empty store and every class-level value as at
  // process start.
  void NoviEngine() {
    ResetujStanjeIgre();
    driver.reset();
    eng.reset();
    snimci.clear();
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{1, "data"},
                                           std::make_unique<SnimljenePrefs>(&snimci));
    driver = std::make_unique<HeadlessDriver>(*eng);
    eng->bus().SetRecording(true);
  }
  ~KoiniTest() override {
    engine::Log::Drain();
    engine::Log::SetEcho(true);
    ResetujStanjeIgre();
  }

  engine::Scene& scena() { return eng->scene(); }
  engine::Prefs& prefs() { return eng->prefs(); }

  // The wallet with its counters; it starts in the next frame.
  CoinsKontrolerMT& Novcanik() {
    engine::Scene& s = scena();
    engine::GameObject& o = s.Create("CoinsKontroler");
    novcanik = &o.Add<CoinsKontrolerMT>();
    engine::GameObject& d = s.Create("Brojke");
    brojke = &d.Add<PodesiBrojke>();
    JednaBrojkaMT** mesta[4] = {&brojke->hiljade, &brojke->stotine, &brojke->desetice,
                                &brojke->jedinice};
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& c = s.Create("Cifra" + std::to_string(i), &d);
      auto& cifra = c.Add<JednaBrojkaMT>();
      for (int n = 0; n < 10; ++n) cifra.Deca.push_back(&s.Create(std::to_string(n), &c, false));
      *mesta[i] = &cifra;
    }
    novcanik->brojkeDruga = brojke;
    novcanik->brojCoinaSobeText = &s.Create("CoinsText").Add<engine::TextRenderer>();
    novcanik->brojCoinaTextovi.push_back(&s.Create("CoinsText2").Add<engine::TextRenderer>());
    return *novcanik;
  }

  // The four digits the sprite counter shows, as a number (-1 if one is blank).
  int Cifre() const {
    int n = 0;
    for (JednaBrojkaMT* c :
         {brojke->hiljade, brojke->stotine, brojke->desetice, brojke->jedinice}) {
      const int d = c->Prikazano();
      if (d < 0) return -1;
      n = n * 10 + d;
    }
    return n;
  }

  // The values the counters show, one frame at a time, until they rest.
  std::vector<int> DoMirovanja(int najvise = 1000) {
    std::vector<int> prikazi;
    for (int i = 0; i < najvise && novcanik->trenutnoPrikazanBroj != CoinsKontrolerMT::brojKoina;
         ++i) {
      eng->Frame(HeadlessDriver::kFrame);
      prikazi.push_back(novcanik->trenutnoPrikazanBroj);
    }
    return prikazi;
  }

  void Kadrovi(long n) { driver->RunFrames(n); }
  void Sekunde(double s) { driver->RunSeconds(s); }

  // Each recorded message as "target handler arg", in order, since the last call.
  std::vector<std::string> Poruke() {
    std::vector<std::string> out;
    for (const engine::MessageRecord& m : eng->bus().Drain()) {
      std::string o = m.to + " " + m.handler;
      if (const int* i = std::get_if<int>(&m.arg)) o += " " + std::to_string(*i);
      if (const std::string* t = std::get_if<std::string>(&m.arg)) o += " " + *t;
      out.push_back(o);
    }
    return out;
  }

  std::vector<Sadrzaj> snimci;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<HeadlessDriver> driver;
  CoinsKontrolerMT* novcanik = nullptr;
  PodesiBrojke* brojke = nullptr;
};

}  // namespace koini_test
