#pragma once

#include "board/jedna_brojka_mt.h"
#include "board/kontrola_matrice_osnova.h"
#include "board/kontrola_specijalki_mt.h"

// The classic theme's board engine: the shared engine with the two-cell
// special food that every fifth ordinary food brings, its 25-step counter on
// two sprite digits and its kind indicator.
class KontrolaMatriceMT : public KontrolaMatriceOsnova {
 public:
  static constexpr int kKorakaSpecijalke = 25;

  KontrolaMatriceMT();

  // ---- Scene wiring.
  KontrolaSpecijalkiMT* kontrolaSpec = nullptr;
  JednaBrojkaMT* deseticeBroj = nullptr;
  JednaBrojkaMT* jediniceBroj = nullptr;

  engine::Vec2 PozicijaPolja(int i, int j) const override;

  void PostaviSpecijalnuHranu() override;
  // A random free cell whose right neighbour is free too, never in the last
  // three columns; (-1, -1) after 40 tries.
  poljeMatrice NadjiDvaPraznaPolja();
  void UgasiSpecijalku() override;
  void PostaviBrojZaSpecijalku(int n) override;

 protected:
  void OdbrojSpecijalku() override;
  void PojediHranu(int b) override;
  void DopuniIzvestaj(BoardReport& r) const override;

 private:
  void IsprazniSpecijalku(int x, int y);
};
