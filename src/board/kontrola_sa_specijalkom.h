#pragma once

#include "board/kontrola_matrice_osnova.h"
#include "board/kontrola_specijalki_mt.h"

// The special-food mechanism of the boards that have one (the classic and the
// coloured theme): after every fifth ordinary food below 300 a special food
// of a random kind 0..4 appears with a 25-step countdown and the kind's
// indicator; free-cell steps count it down, and it goes when eaten or when the
// count reaches 0. Only steps onto a free cell count: an eating step and the
// grace step do not.
//
// The hooks say what differs: where it fits (NadjiMestoSpecijalke), which
// codes it writes and empties (UpisiSpecijalku, IsprazniSpecijalku), what
// eating it does besides the score (PosleSpecijalke) and how the countdown is
// shown (PostaviBrojZaSpecijalku).
class KontrolaSaSpecijalkom : public KontrolaMatriceOsnova {
 public:
  static constexpr int kKorakaSpecijalke = 25;

  // ---- Scene wiring: the kind indicator.
  KontrolaSpecijalkiMT* kontrolaSpec = nullptr;

  void PostaviSpecijalnuHranu() override;
  // Switches the special off: empties its recorded cells that still hold
  // special food (in the eating step one of them is the head's), leaves 1
  // step on the count, hides the countdown and the indicator and forgets the
  // position. The flag `specijalkaAktivna` is left to the callers.
  void UgasiSpecijalku() override;

 protected:
  explicit KontrolaSaSpecijalkom(Pravila pravila) : KontrolaMatriceOsnova(pravila) {}

  void OdbrojSpecijalku() override;
  // Ordinary food as every board eats it; special food: PosleSpecijalke,
  // then switched off, 30 points, 2 coins and the special's sound.
  void PojediHranu(int b) override;
  void DopuniIzvestaj(BoardReport& r) const override;

  // ---- Hooks.
  // Where a new special goes; (-1, -1) when no place was found.
  virtual poljeMatrice NadjiMestoSpecijalke() { return NadjiPraznoPolje(); }
  // Writes a special of kind `vrsta` at `p`.
  virtual void UpisiSpecijalku(poljeMatrice p, int vrsta) = 0;
  // Empties the special recorded at `p` where its cells still hold one.
  virtual void IsprazniSpecijalku(poljeMatrice p) = 0;
  // What eating special code `b` does before the special is switched off.
  virtual void PosleSpecijalke(int b) = 0;

  // Empties (x, y) if it lies on the board and holds special food.
  void IsprazniAkoJeSpecijalka(int x, int y);
};
