#pragma once

#include "board/kontrola_matrice_osnova.h"
#include "engine/render.h"

// The three-food theme's board engine (theme 2): the classic rules with three
// foods on the board at once, each of one of three kinds worth 5, 8 or 10
// points (codes 71, 72, 73), no special food, and the score shown as text.
// Every food eaten plays sound 8, gives one coin and is replaced by a new one.
class KontrolaMatriceSteroidsMT : public KontrolaMatriceOsnova {
 public:
  static constexpr int kPrvaVrsta = 71;
  static constexpr int kDrugaVrsta = 72;
  static constexpr int kTrecaVrsta = 73;

  KontrolaMatriceSteroidsMT();

  // ---- Scene wiring.
  engine::TextRenderer* scoreText = nullptr;

  // The square grid of pitch 0.2445 from a fixed origin, whatever the size.
  engine::Vec2 PozicijaPolja(int i, int j) const override;
  // The score in decimal on `scoreText`.
  void OsveziScore() override;

 protected:
  // Sound 8, then 8 points for code 72, 5 for 71, 10 otherwise, then one coin.
  void PojediHranu(int b) override;
  // Whatever the kind eaten: count it and place one new food.
  void PosleJela(int b) override;
  // The food's kind is drawn uniformly from the three codes.
  void UpisiHranu(poljeMatrice p) override;
  // Any of the three kinds counts as food left on a rewound board.
  bool ImaObicneHrane() const override;
  void DopuniIzvestaj(BoardReport& r) const override;
};
