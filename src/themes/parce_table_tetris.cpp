/*
 * Reduces every cell kind to food, nothing or block, with the block as fallback.
 */
#include "themes/parce_table_tetris.h"

void ParceTableTetris::UkljuciDeo(TipParceta deo) {
  switch (deo) {
    case TipParceta::Hrana:
      UkljuciDete(kHrana);
      break;
    case TipParceta::PraznoPolje:
      IskljuciSve();
      break;
    default:
      UkljuciDete(kBlok);
      break;
  }
}
