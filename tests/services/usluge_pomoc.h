#pragma once

// Shared pieces of the services tests: an engine with an in-memory store and
// a quiet log, a host double that records requests, helpers that send
// messages and read back what the services sent.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "services/google_ad_manager.h"
#include "services/komunikacija_mt.h"

namespace usluge_test {

inline constexpr double kKadar = 1.0 / 60.0;

using Zahtevi = std::vector<std::pair<std::string, std::string>>;

// The host plug-in's test double: keeps every request and every game end.
class DvojnikDomacina : public engine::HostPlugin {
 public:
  void Request(const std::string& operation, const std::string& parameter) override {
    zahtevi.emplace_back(operation, parameter);
  }
  void GameEnded() override { ++krajeva; }
  Zahtevi Uzmi() { return std::exchange(zahtevi, {}); }

  Zahtevi zahtevi;
  int krajeva = 0;
};

// A message as the bus recorded it.
struct Poruka {
  std::string kome;
  std::string handler;
  engine::MessageArg arg;
  bool operator==(const Poruka&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Poruka& p) {
  os << p.kome << "." << p.handler;
  if (auto* i = std::get_if<int>(&p.arg)) os << "(" << *i << ")";
  if (auto* s = std::get_if<std::string>(&p.arg)) os << "(\"" << *s << "\")";
  return os;
}

class UslugeTest : public ::testing::Test {
 protected:
  UslugeTest() : engine_(engine::EngineConfig{}) {
    engine::Log::SetEcho(false);
    engine::Log::Drain();
    ResetujStanjeIgre();
    KomunikacijaMT::instance = nullptr;
    GoogleAdManager::Instance = nullptr;
    engine_.time().SetWallClock(std::chrono::system_clock::time_point{} +
                                std::chrono::hours(24 * 365 * 50));
    auto d = std::make_unique<DvojnikDomacina>();
    domacin_ = d.get();
    engine_.services().SetHostPlugin(std::move(d));
    engine_.bus().SetRecording(true);
  }
  ~UslugeTest() override {
    engine::Log::Drain();
    engine::Log::SetEcho(true);
    KomunikacijaMT::instance = nullptr;
    GoogleAdManager::Instance = nullptr;
    ResetujStanjeIgre();
  }

  engine::Scene& scene() { return engine_.scene(); }
  engine::Prefs& prefs() { return engine_.prefs(); }
  void Kadrovi(long n = 1) {
    for (long i = 0; i < n; ++i) engine_.Frame(kKadar);
  }
  // Runs frames until `sekunde` of game time have passed.
  void Sekunde(double sekunde) { Kadrovi(std::lround(sekunde * 60)); }

  // A bridge on its own object, awake.
  KomunikacijaMT& Most() {
    auto& m = scene().Create("Komunikacija").Add<KomunikacijaMT>();
    return m;
  }
  void Posalji(const std::string& kome, const std::string& handler, engine::MessageArg arg = {}) {
    scene().SendByName(kome, handler, arg);
  }
  // The messages sent since the last call, the test's own left out.
  std::vector<Poruka> Poslato(bool bezPrve = false) {
    std::vector<Poruka> r;
    for (auto& m : engine_.bus().Drain()) r.push_back({m.to, m.handler, m.arg});
    if (bezPrve && !r.empty()) r.erase(r.begin());
    return r;
  }
  // Whether the messages since the last call include this one.
  bool Poslata(const Poruka& p) {
    for (auto& m : Poslato()) {
      if (m == p) return true;
    }
    return false;
  }
  static int LinijaLoga(const std::string& tekst) {
    int n = 0;
    for (auto& l : engine::Log::Drain()) n += l.text == tekst;
    return n;
  }

  engine::Engine engine_;
  DvojnikDomacina* domacin_ = nullptr;
};

}  // namespace usluge_test
