#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "screens/ekran_sa_dugmadima.h"
#include "services/stand_ins/lokalne_igre.h"

// The games service's own screens as the desktop draws them, over every menu:
// the seven achievements (unlocked with their date, or locked), one theme's
// leaderboard (its best scores with the player's best marked) and all the
// leaderboards (each theme's best, with a button to its board). Close or
// Back shuts it.
class EkranIgaraMT : public EkranSaDugmadimaMT {
 public:
  static constexpr int kRedova = 10;

  EkranIgaraMT() : EkranSaDugmadimaMT(PravilaDijaloga()) {}

  engine::TextRenderer* naslov = nullptr;
  engine::TextRenderer* podnaslov = nullptr;
  std::array<engine::TextRenderer*, kRedova> redovi{};
  std::array<engine::TextRenderer*, kRedova> desno{};
  // The buttons of the all-leaderboards page, by theme index.
  std::array<engine::GameObject*, 4> dugmadTema{};
  // The badge of each achievement's row (art::dostignuca), shown on the
  // achievements page only.
  std::array<engine::SpriteRenderer*, 7> znacke{};
  // Each theme's tile, at the start of its row on the all-leaderboards page.
  std::array<engine::SpriteRenderer*, 4> plociceTema{};
  // One theme's board in that theme's look (its header and tile), one a theme.
  std::array<engine::GameObject*, 4> izgledTabele{};
  // Space between the rows of the achievements page, with their badges.
  static constexpr float kRazmakDostignuca = 0.92f;

  // Fills the screen for a request of the service and shows it.
  void Prikazi(const LokalneIgre::Ekran& ekran);

  // Names and lines of the achievements, by index.
  static const char* ImeDostignuca(int i);
  static const char* OpisDostignuca(int i);

 protected:
  // Lays the rows out from the right (`sdesna`) or from the left.
  void Strane(bool sdesna);
  // Places the rows for the achievements page (a badge, the name, a status
  // line under it), the all-leaderboards page (a theme's tile before its
  // row) or a theme's leaderboard (as built).
  void Rasporedi(LokalneIgre::Ekran::Vrsta vrsta);
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override { Zatvori(); }
  // An open screen is filled again in the new language.
  void OnLanguageChanged() override;

 private:
  // The table text at `pozicija` in logical order, `engleski` without one.
  std::string Tekst(int pozicija, const char* engleski);
  void Naslov(const std::string& tekst);
  std::string ImeTeme(int tema);
  void Dostignuca(const LokalneIgre& igre);
  void Tabela(const LokalneIgre& igre, int tema);
  void SveTabele(const LokalneIgre& igre);
  // How far achievement `i` has come and what it counts to; {0, 0} for one
  // that counts nothing across games.
  std::pair<int, int> Napredak(int i);
  void Red(int i, const std::string& levo, const std::string& desnoTekst, unsigned boja);

  LokalneIgre::Ekran prikazan_;
  bool dostignuca_ = false;
  // Where the scene put each row's texts, remembered at the first layout.
  std::array<engine::Vec3, kRedova> levoKakoJe_{};
  std::array<engine::Vec3, kRedova> desnoKakoJe_{};
  bool zapamceno_ = false;
};

// Opens the games service's screen when the service is asked for one.
class PracenjeIgaraMT : public engine::Component {
 public:
  EkranIgaraMT* ekran = nullptr;

 protected:
  void Update() override;
  bool IdleWithoutInput() const override;
};
