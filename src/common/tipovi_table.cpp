/*
 * Translates cell codes into picture kinds and child slots, and does the direction arithmetic of a
 * board that wraps at its edges. SlotZaKod chains the two lookups, so a code without a picture
 * kind ends as slot -1. The functions keep no state; their results depend on the arguments alone.
 */
#include "common/tipovi_table.h"

std::optional<TipParceta> TipZaKod(int c) {
  using T = TipParceta;
  switch (c) {
    case 0:
      return T::PraznoPolje;
    case 1:
      return T::GlavaDesno;
    case 2:
      return T::GlavaLevo;
    case 3:
      return T::GlavaGore;
    case 4:
      return T::GlavaDole;
    case 11:
      return T::RepDesno;
    case 12:
      return T::RepLevo;
    case 13:
      return T::RepGore;
    case 14:
      return T::RepDole;
    case 21:
      return T::NormalnoDesno;
    case 22:
      return T::NormalnoLevo;
    case 23:
      return T::NormalnoGore;
    case 24:
      return T::NormalnoDole;
    case 31:
      return T::Krivina1;
    case 32:
      return T::Krivina2;
    case 33:
      return T::Krivina3;
    case 34:
      return T::Krivina4;
    case 41:
      return T::PojedenoDesno;
    case 42:
      return T::PojedenoLevo;
    case 43:
      return T::PojedenoGore;
    case 44:
      return T::PojedenoDole;
    case 51:
      return T::PojedenoKrivina1;
    case 52:
      return T::PojedenoKrivina2;
    case 53:
      return T::PojedenoKrivina3;
    case 54:
      return T::PojedenoKrivina4;
    case 61:
      return T::GlavaPojedenoDesno;
    case 62:
      return T::GlavaPojedenoLevo;
    case 63:
      return T::GlavaPojedenoGore;
    case 64:
      return T::GlavaPojedenoDole;
    case 71:
      return T::Hrana;
    default:
      if (c >= 72 && c <= 81) {
        // Relies on the ten special halves being consecutive in the enumeration, left before
        // right: code 75 has offset 3 and gives HranaSpec2Desno.
        return static_cast<T>(static_cast<int>(T::HranaSpec1Levo) + (c - 72));
      }
      // Codes 82 to 89 also end here, although kod::JeHrana counts them as food.
      return std::nullopt;
  }
}

int SlotZaTip(TipParceta tip) {
  const int t = static_cast<int>(tip);
  if (t < 0 || t >= kBrojTipova) return -1;
  // The left and right kinds trade places: NormalnoLevo is 0 in the enumeration but takes slot 1,
  // NormalnoDesno is 1 and takes slot 0.
  switch (tip) {
    case TipParceta::NormalnoLevo:
      return 1;
    case TipParceta::NormalnoDesno:
      return 0;
    case TipParceta::PojedenoLevo:
      return 9;
    case TipParceta::PojedenoDesno:
      return 8;
    case TipParceta::PraznoPolje:
      return -1;
    // Hrana, value 29, takes slot 28, and the last kind, 39, takes slot 38.
    default:
      // Every other kind keeps its enumeration order; the kinds after the
      // empty cell sit one slot lower, since the empty cell has no picture.
      return t < static_cast<int>(TipParceta::PraznoPolje) ? t : t - 1;
  }
}

int SlotZaKod(int kodPolja) {
  const auto tip = TipZaKod(kodPolja);
  return tip ? SlotZaTip(*tip) : -1;
}

SmerKretanja Suprotan(SmerKretanja s) {
  switch (s) {
    case SmerKretanja::Desno:
      return SmerKretanja::Levo;
    case SmerKretanja::Levo:
      return SmerKretanja::Desno;
    case SmerKretanja::Gore:
      return SmerKretanja::Dole;
    case SmerKretanja::Dole:
      return SmerKretanja::Gore;
  }
  // Reached only by a value outside the four directions, which comes back unchanged.
  return s;
}

// Steps one cell and wraps: with sirina 10, moving right from x 9 gives 0 and moving left from 0
// gives 9. Up increases y.
poljeMatrice Sused(poljeMatrice p, int smer, int sirina, int visina) {
  switch (smer) {
    case 0:
      return {p.x + 1 >= sirina ? 0 : p.x + 1, p.y};
    case 1:
      return {p.x - 1 < 0 ? sirina - 1 : p.x - 1, p.y};
    case 2:
      return {p.x, p.y + 1 >= visina ? 0 : p.y + 1};
    case 3:
      return {p.x, p.y - 1 < 0 ? visina - 1 : p.y - 1};
    default:
      return p;
  }
}
