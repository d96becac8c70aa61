#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs.h"
#include "engine/services.h"

// The desktop's games service. The player signs in at once as the desktop
// user; achievements and one leaderboard per identifier are kept in the
// settings store with their dates. How a sign-in goes is read from the store
// key "LokalnaPrijava" at each attempt, so tests reach every path: 0 (or
// missing) succeeds, 1 fails, 2 reports failure but completes a moment later.
class LokalneIgre : public engine::GamesService {
 public:
  using Sat = std::function<std::chrono::system_clock::time_point()>;

  struct Rezultat {
    long long skor = 0;
    std::string datum;  // "YYYY-MM-DD HH:MM", local time
    std::string igrac;
    bool operator==(const Rezultat&) const = default;
  };
  // A screen of the service that the game should draw.
  struct Ekran {
    enum class Vrsta { Dostignuca, Tabela, SveTabele } vrsta = Vrsta::Dostignuca;
    std::string tabela;
  };

  // Entries kept per leaderboard, best first.
  static constexpr size_t kNajviseRezultata = 10;
  // How long a late sign-in takes to complete.
  static constexpr double kKasnjenjePrijave = 2.0;

  LokalneIgre(engine::Prefs& prefs, Sat sat, std::string igrac);

  void Tick(double sada);
  // No sign-in is pending.
  bool Miruje() const { return !kasnaPrijavaU_; }

  bool SignedIn() const override { return prijavljen_; }
  void SignIn(std::function<void(bool)> done) override;
  void SignOut() override;
  void ReportAchievement(const std::string& id, double progress) override;
  void ReportScore(const std::string& leaderboard, long long score) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboard) override;
  void ShowAllLeaderboards() override;

  // Unlocked achievements: identifier and date, by identifier.
  std::vector<std::pair<std::string, std::string>> Dostignuca() const;
  bool Otkljucano(const std::string& id) const;
  std::vector<Rezultat> Tabela(const std::string& leaderboard) const;
  // The screen asked for last, handed over once.
  std::optional<Ekran> UzmiEkran() { return std::exchange(ekran_, std::nullopt); }
  bool ImaEkran() const { return ekran_.has_value(); }
  const std::string& igrac() const { return igrac_; }

 private:
  std::string Datum() const;

  engine::Prefs& prefs_;
  Sat sat_;
  std::string igrac_;
  bool prijavljen_ = false;
  double sada_ = 0;
  std::optional<double> kasnaPrijavaU_;
  std::optional<Ekran> ekran_;
};
