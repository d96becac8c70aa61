/*
 * Keeps the real balance and the number on the counters apart. The handlers change the balance and
 * store it at once, while Update walks the shown value towards it in small steps and redraws the
 * counters. Start reads the stored balance into both, so loading a scene shows the amount without
 * an animation.
 */
#include "economy/coins_kontroler_mt.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/kljucevi.h"
#include "common/poruke.h"
#include "economy/novcanik.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "services/konfiguracija.h"

namespace {

// The shown value moves at most once a frame and never sooner than this.
constexpr double kRazmakKoraka = 0.01;
// Lifetime earnings that unlock the achievement.
constexpr int kZaradaZaDostignuce = konfiguracija::kZaradeZaDostignuce;
constexpr std::string_view kDostigaoEarn300 = "DostigaoEarn300";

}  // namespace

int SledeciPrikaz(int prikazano, int balans) {
  if (prikazano == balans) return prikazano;
  // The two may lie further apart than an int reaches.
  const long long d = std::llabs(static_cast<long long>(balans) - prikazano);
  // A step is always smaller than the distance that selects it, so the count never overshoots and
  // ends exactly on the balance. From 0 to 112 it shows 10, 20, then 25, 30 and so on in fives up
  // to 105, and the last 7 in ones.
  const int korak = d > 100 ? 10 : d > 10 ? 5 : 1;
  return prikazano < balans ? prikazano + korak : prikazano - korak;
}

CoinsKontrolerMT::CoinsKontrolerMT() {
  OnInt("DodajPare", [this](int k) { DodajPare(k); });
  OnInt("Zaradio", [this](int k) { Zaradio(k); });
  OnInt("PotrosiPare", [this](int k) { PotrosiPare(k); });
}

void CoinsKontrolerMT::Start() {
  brojKoina = prefs().GetInt(kljuc::kBrojKoina, 0);
  trenutnoPrikazanBroj = brojKoina;
  PrikaziNaSvima(trenutnoPrikazanBroj);
}

void CoinsKontrolerMT::Update() {
  if (trenutnoPrikazanBroj == brojKoina) return;
  const double sada = time().time();
  if (sada - vremePromene <= kRazmakKoraka) return;
  vremePromene = sada;
  trenutnoPrikazanBroj = SledeciPrikaz(trenutnoPrikazanBroj, brojKoina);
  PrikaziNaSvima(trenutnoPrikazanBroj);
}

int CoinsKontrolerMT::UkupnoPosle(int kolicina) const {
  // A negative amount counts as 0 here, and a sum past the int range stays at its limit.
  return novcanik::ZbirKoina(prefs().GetInt(kljuc::kUkupnaZarada, 0), std::max(kolicina, 0));
}

void CoinsKontrolerMT::JaviZaradu(int ukupno) {
  poruke::PustiZvuk(scene(), poruke::zvuk::kZarada);
  if (ukupno >= kZaradaZaDostignuce)
    poruke::Posalji(scene(), poruke::kGooglePlay, kDostigaoEarn300);
}

void CoinsKontrolerMT::Zaradio(int kolicina) {
  const int ukupno = UkupnoPosle(kolicina);
  prefs().SetInt(kljuc::kUkupnaZarada, ukupno);
  JaviZaradu(ukupno);
}

void CoinsKontrolerMT::DodajPare(int koliko) {
  // Both new values are worked out before the write, so one SetMany call can store them together.
  const int ukupno = UkupnoPosle(koliko);
  brojKoina = novcanik::BalansPosle(koliko);
  const std::array<std::pair<std::string, engine::Prefs::Value>, 2> promena{{
      {std::string(kljuc::kUkupnaZarada), ukupno},
      {std::string(kljuc::kBrojKoina), brojKoina},
  }};
  prefs().SetMany(promena);
  JaviZaradu(ukupno);
}

void CoinsKontrolerMT::PotrosiPare(int kolicina) {
  // The amount is widened before the sign changes, because the negation of the lowest int does not
  // fit in an int. In a theme purchase this subtraction starts from the balance before the charge
  // and so arrives at the value already stored.
  brojKoina = novcanik::BalansPosle(-static_cast<long long>(kolicina));
  prefs().SetInt(kljuc::kBrojKoina, brojKoina);
}

// Only draws: `trenutnoPrikazanBroj` is left alone, so a caller must set it first or Update will
// not know what the counters show.
void CoinsKontrolerMT::PrikaziNaSvima(int broj) {
  const std::string tekst = std::to_string(broj);
  if (brojCoinaSobeText) brojCoinaSobeText->SetText(tekst);
  for (engine::TextRenderer* t : brojCoinaTextovi) {
    if (t) t->SetText(tekst);
  }
  for (PodesiBrojke* b : {brojkePrva, brojkeDruga, brojkePrva2, brojkeDruga2}) {
    if (b) b->OsveziScore(broj);
  }
}
