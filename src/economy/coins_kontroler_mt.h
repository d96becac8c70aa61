#pragma once

#include <vector>

#include "board/jedna_brojka_mt.h"
#include "common/stanje_igre.h"
#include "engine/component.h"
#include "engine/render.h"

// The coin wallet on "CoinsKontroler": holds the balance `brojKoina`
// (class-level, kept across scene reloads), stores it at every change, keeps
// the lifetime total of earned coins for the achievement, and shows the
// balance on every coin counter with a short counting animation.
//
// Handlers (int coins): `DodajPare` (earned in play), `Zaradio` (earned-coins
// bookkeeping only), `PotrosiPare` (spent).
class CoinsKontrolerMT : public engine::Component, public StanjeKoina {
 public:
  CoinsKontrolerMT();

  // Coin counters drawn with sprite digits; any may be missing.
  PodesiBrojke* brojkePrva = nullptr;
  PodesiBrojke* brojkeDruga = nullptr;
  PodesiBrojke* brojkePrva2 = nullptr;
  PodesiBrojke* brojkeDruga2 = nullptr;
  // Further coin counters as text, and the main one.
  std::vector<engine::TextRenderer*> brojCoinaTextovi;
  engine::TextRenderer* brojCoinaSobeText = nullptr;

  // The value shown on every counter; -1 until the wallet starts.
  int trenutnoPrikazanBroj = -1;
  // Game time of the last change of the shown value.
  double vremePromene = 0;

  // Earned in play: the bookkeeping of Zaradio, then the balance grows; the
  // balance and the lifetime total are stored as one change.
  void DodajPare(int koliko);
  // Coin sound, lifetime total "UkupnaZarada" grown and stored, and the
  // achievement at 300 or more (sent again on every later call).
  void Zaradio(int kolicina);
  // The balance shrinks and is stored; the purchase checked it first.
  void PotrosiPare(int kolicina);

  // Shows `broj` on every counter at once.
  void PrikaziNaSvima(int broj);

 protected:
  void Start() override;
  void Update() override;
  // At rest when the counters show the balance.
  bool IdleWithoutInput() const override { return trenutnoPrikazanBroj == brojKoina; }

 private:
  // The lifetime total after earning `kolicina`: it never goes down.
  int UkupnoPosle(int kolicina) const;
  // Sound and achievement of Zaradio for a lifetime total of `ukupno`.
  void JaviZaradu(int ukupno);
};

// The next value a counter shows on its way from `prikazano` to `balans`:
// steps of 10 while more than 100 away, 5 while more than 10, else 1.
int SledeciPrikaz(int prikazano, int balans);
