/*
 * Maps incoming messages to screens, dialogs and game starts, and decides what a freshly loaded
 * scene shows first. Awake registers the handlers and then runs PocetakScene, which picks play,
 * the loader or the start screen from flags that outlive a scene reload. The loader path ends when
 * the UgasiLoader message arrives, and PonovoUcitaj sets the flag that the next scene's Awake
 * reads. The switchers do the showing and hiding; this class adds the music, the controls and the
 * finish dialog around them.
 */
#include "screens/kontrola_protoka_mt.h"

#include <string>

#include "common/kljucevi.h"
#include "common/poruke.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"

namespace {

// The launch on which the first rating dialog opens.
constexpr int kSesijaZaOcenu = 4;

void Upali(engine::GameObject* o, bool upaljen) {
  if (o) o->SetActive(upaljen);
}

}  // namespace

void KontrolaProtokaKrozEkraneMT::Awake() {
  struct Rukovalac {
    std::string_view ime;
    int ekran;
    int dijalog;
  };
  // The handlers that open one screen or one dialog.
  static constexpr Rukovalac kTabela[] = {
      {poruke::kUpaliPocetniEkran, kPocetni, -1},
      {poruke::kUpaliSettingsEkran, kSettings, -1},
      {poruke::kUpaliShopEkran, kShop, -1},
      {poruke::kUpaliReviveEkran, kRevive, -1},
      {poruke::kUpaliKrajEkran, kKraj, -1},
      {poruke::kUpaliJezikEkran, kJezik, -1},
      {poruke::kUpaliRateDijalog, -1, kRate},
      {poruke::kUpaliRate2Dijalog, -1, kRate2},
      {poruke::kUpaliDailyDijalog, -1, kDaily},
      {poruke::kUpaliConfirmDijalog, -1, kConfirm},
      {poruke::kUpaliNotEnoughtDijalog, -1, kNotEnough},
      {poruke::kUpaliPauzaDijalog, -1, kPauza},
      {poruke::kUpaliCredits, -1, kCredits},
  };
  // A row with a screen index of 0 or more opens that screen, any other row its dialog. The
  // lambdas copy the index, so they don't depend on the loop variable.
  for (const Rukovalac& r : kTabela) {
    if (r.ekran >= 0) {
      On(std::string(r.ime), [this, e = r.ekran] { UpaliEkran(e); });
    } else {
      On(std::string(r.ime), [this, d = r.dijalog] { UpaliDijalog(d); });
    }
  }
  On(std::string(poruke::kPokreniIgru), [this] { PokreniIgru(); });
  On(std::string(poruke::kOzivi), [this] { Ozivi(); });
  On(std::string(poruke::kUgasiLoader), [this] { UgasiLoader(); });
  // Runs last, so the handlers are in place before any screen, loader or board is switched on.
  PocetakScene();
}

void KontrolaProtokaKrozEkraneMT::PocetakScene() {
  // A Restart is checked first, so it goes straight to the board without the loader or the menu
  // music.
  if (!upaliPocetni) {
    PokreniIgru();
    return;
  }
  if (prvoUlazenjeUIgru) {
    prvoUlazenjeUIgru = false;
    Upali(splash, true);
    Upali(loader, true);
    return;
  }
  Upali(Muzika, true);
  UpaliEkran(kPocetni);
}

void KontrolaProtokaKrozEkraneMT::UpaliEkran(int ekran) {
  // The revive screen takes the place of the in-game controls.
  if (ekran == kRevive) Upali(kontroleSve, false);
  // The revive offer and the end screen take the finish dialog's place.
  if ((ekran == kRevive || ekran == kKraj) && screenshot) screenshot->SkloniFinishDialog();
  if (ekrani) ekrani->UpaliEkran(ekran);
}

void KontrolaProtokaKrozEkraneMT::UpaliDijalog(int dijalog) {
  if (dijalozi) dijalozi->PrikaziDijalog(dijalog);
}

void KontrolaProtokaKrozEkraneMT::PokreniIgru() {
  Upali(Muzika, false);
  if (ekrani) ekrani->UgasiSve();
  Upali(kontroleSve, true);
  const int tema = StanjePocetnogEkrana::temaBroj;
  // An index outside the array or an empty slot switches no board on; the error is logged, and the
  // event below is still sent with that number.
  if (tema < 0 || tema >= static_cast<int>(teme.size()) || !teme[tema]) {
    engine::Log::Error("PokreniIgru: nema teme " + std::to_string(tema));
  } else {
    teme[tema]->SetActive(true);
  }
  poruke::Posalji(scene(), poruke::kKomunikacija, poruke::kLogujDogadjaj,
                  "PokreceTemu" + std::to_string(tema));
}

void KontrolaProtokaKrozEkraneMT::Ozivi() {
  if (ekrani) ekrani->UgasiSve();
  Upali(kontroleSve, true);
  const int tema = StanjePocetnogEkrana::temaBroj;
  // Any index other than 0, 1 and 2 is the coloured theme's board.
  KontrolaMatriceOsnova* tabla = Tabla(tema >= 0 && tema <= 2 ? tema : 3);
  // The board is not switched on again as in PokreniIgru; the snake is put back on the one already
  // there.
  if (tabla) tabla->VratiZmiju();
  poruke::PustiZvuk(scene(), poruke::zvuk::kOzivljavanje);
}

void KontrolaProtokaKrozEkraneMT::UgasiLoader() {
  // The start screen goes up before the loader and splash go down, so there is no moment with
  // neither. The session count grows only here, and so a scene reload that skips the loader does
  // not count as a launch.
  Upali(Muzika, true);
  UpaliEkran(kPocetni);
  const int sesija = prefs().NextCount(kljuc::kSesija);
  prefs().SetInt(kljuc::kSesija, sesija);
  if (sesija == kSesijaZaOcenu) UpaliDijalog(kRate);
  Upali(loader, false);
  Upali(splash, false);
}

void KontrolaProtokaKrozEkraneMT::PonovoUcitaj(engine::Scene& scene, bool pocetni) {
  // Must be set before the new scene wakes, since PocetakScene reads it there.
  upaliPocetni = pocetni;
  scene.RequestReload();
}
