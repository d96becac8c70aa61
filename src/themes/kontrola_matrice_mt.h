#pragma once

#include "board/jedna_brojka_mt.h"
#include "board/kontrola_sa_specijalkom.h"

// The classic theme's board engine: the shared engine with the two-cell
// special food that every fifth ordinary food brings, its 25-step counter on
// two sprite digits and its kind indicator.
class KontrolaMatriceMT : public KontrolaSaSpecijalkom {
 public:
  KontrolaMatriceMT();

  // ---- Scene wiring.
  JednaBrojkaMT* deseticeBroj = nullptr;
  JednaBrojkaMT* jediniceBroj = nullptr;

  engine::Vec2 PozicijaPolja(int i, int j) const override;

  // A random free cell whose right neighbour is free too, never in the last
  // three columns; (-1, -1) after 40 tries.
  poljeMatrice NadjiDvaPraznaPolja();
  void PostaviBrojZaSpecijalku(int n) override;

 protected:
  // The special's two halves: left at p, right at p + (1, 0).
  poljeMatrice NadjiMestoSpecijalke() override { return NadjiDvaPraznaPolja(); }
  void UpisiSpecijalku(poljeMatrice p, int vrsta) override;
  void IsprazniSpecijalku(poljeMatrice p) override;
  // Eating one half empties the other.
  void PosleSpecijalke(int b) override;
};
