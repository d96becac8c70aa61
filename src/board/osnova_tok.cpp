// The play lifecycle of the shared board engine: countdown, pause, death,
// the rewind and the revive.
#include <string>

#include "board/kontrola_matrice_osnova.h"
#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "engine/log.h"

namespace {
constexpr float kTrajanjeOdbrojavanja = 1.3f;
constexpr float kKadarPremotavanja = 0.05f;
constexpr float kPauzaPoslePremotavanja = 0.3f;
}  // namespace

void KontrolaMatriceOsnova::PrikaziOdbrojavanje(bool vidljiv) {
  if (!odbrojavanjeGame) return;
  // Showing it again restarts its 3-2-1 from the beginning.
  if (vidljiv && odbrojavanjeGame->activeSelf()) odbrojavanjeGame->SetActive(false);
  odbrojavanjeGame->SetActive(vidljiv);
}

void KontrolaMatriceOsnova::PokreniOdbrojavanje() {
  StopRoutine(kOdbrojavanje);
  StartRoutine(std::string(kOdbrojavanje), Odbrojavanje());
}

engine::Routine KontrolaMatriceOsnova::Odbrojavanje() {
  zabraniMove = false;
  mozeOdbrojavanje = false;
  PrikaziOdbrojavanje(true);
  co_await engine::Wait{kTrajanjeOdbrojavanja};
  Move();
  mozeOdbrojavanje = true;
  poceoIgru = true;
  // The display hides itself when its own 1.3 s are over.
}

void KontrolaMatriceOsnova::ZahtevZaPauzu() {
  if (krajIgre || StanjeDijaloga::DijalogPrikazan) return;
  StopRoutine(kOdbrojavanje);
  PrikaziOdbrojavanje(false);
  ZaustaviKorak();
  mozeOdbrojavanje = true;
  pauziran = true;
  poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliPauzaDijalog);
}

void KontrolaMatriceOsnova::OnApplicationPause(bool paused) {
  engine::Log::Debug(std::string("OnApplicationPause ") + (paused ? "true" : "false"));
  // Coming back to the foreground pauses; going away does not.
  if (!paused) ZahtevZaPauzu();
}

void KontrolaMatriceOsnova::NastaviIzPauze() {
  // A game that has ended (or is being rewound) is not resumed: its next step
  // would run the dead snake again.
  if (krajIgre) return;
  pauziran = false;
  if (mozeOdbrojavanje) PokreniOdbrojavanje();
}

void KontrolaMatriceOsnova::Poginuo() {
  StanjeKomunikacije::trenutanSkor = trenutanScore;
  StanjeKomunikacije::trenutnaDuzina = trenutnaDuzina;
  poruke::Posalji(scene(), poruke::kScreenshotKontroler, poruke::kUhvatiScreenshot);
  poruke::Posalji(scene(), poruke::kKomunikacija, poruke::kVibrirajGameOver);
}

void KontrolaMatriceOsnova::VratiZmiju() {
  // Only a dead snake is rewound, and only once at a time: a second rewind
  // would revive from histories the first one has already emptied.
  if (!krajIgre || IsRoutineRunning(kVracanjeZmije)) {
    engine::Log::Warning("VratiZmiju: igra nije zavrsena ili se zmija vec vraca");
    return;
  }
  // The game plays on: no finish dialog stays over it, and none opens later.
  poruke::Posalji(scene(), poruke::kScreenshotKontroler, poruke::kSkloniFinishDialog);
  StartRoutine(std::string(kVracanjeZmije), VracanjeZmije());
}

bool KontrolaMatriceOsnova::ImaObicneHrane() const {
  for (int c : matricaPolja) {
    if (c == kod::kHrana) return true;
  }
  return false;
}

engine::Routine KontrolaMatriceOsnova::VracanjeZmije() {
  const size_t n = matriceStanja.size();
  for (size_t i = 0; i < n && i < matriceStanja.size(); ++i) {
    PrePrikazaSnimka(i);
    matricaPolja = matriceStanja[i];
    OsveziSliku();
    co_await engine::Wait{kKadarPremotavanja};
  }
  if (!ImaObicneHrane()) PostaviObicnuHranu();
  co_await engine::Wait{kPauzaPoslePremotavanja};
  Ozivi();
}

void KontrolaMatriceOsnova::Ozivi() {
  for (int x = 0; x < sirina_; ++x) {
    for (int y = 0; y < visina_; ++y) {
      const int c = Polje(x, y);
      if (!kod::JeGlavaPriSkeniranju(c)) continue;
      pozicijaGlaveX = x;
      pozicijaGlaveY = y;
      if (const auto smer = kod::SmerGlave(c)) smerKretanja = *smer;
    }
  }
  prethodniSmerKretanja = smerKretanja;

  const size_t n = matriceStanja.size();
  if (n > 0 && n <= sviRepovi.size()) {
    tail = sviRepovi[n - 1];
  } else if (!sviRepovi.empty()) {
    tail = sviRepovi[sviRepovi.size() - 1];
  }
  matriceStanja.Isprazni();
  sviRepovi.Isprazni();

  krajIgre = false;
  naSamrti = false;
  pojeoUPrethodnomKoraku = false;
  prethodnamatricaPolja.assign(prethodnamatricaPolja.size(), -1);
  UgasiSpecijalku();
  pauziran = false;
  if (mozeOdbrojavanje) PokreniOdbrojavanje();
}
