#pragma once

#include <cstdint>
#include <optional>

#include "common/teme.h"

// The shared types of every board engine: directions, board cells, cell
// codes, picture kinds of a cell and digit symbols (the theme index and its
// table are in teme.h).

// Direction of travel. The value is also the order of the arrow keys' table.
enum class SmerKretanja : int32_t { Desno = 0, Levo = 1, Gore = 2, Dole = 3 };

// One board cell, column first.
struct poljeMatrice {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const poljeMatrice&) const = default;
};

// Cell codes. They group by tens; for heads, tail ends and straight pieces the
// units digit is the direction of travel (1 right, 2 left, 3 up, 4 down).
namespace kod {
inline constexpr int kPrazno = 0;
inline constexpr int kHrana = 71;       // ordinary food
inline constexpr int kSpecijalka = 72;  // 72 + 2k, 73 + 2k: left, right half of special kind k
inline constexpr int kPoslednjaSpecijalka = 81;
inline constexpr int kPoslednjaHrana = 89;      // codes 71..89 count as food when eaten
inline constexpr int kNajvisaPrepreka = 70;     // codes up to 70 that are not free are collisions
inline constexpr int kDodatakHraneIspred = 60;  // head code + 60: food straight ahead (61..64)
inline constexpr int kDodatakIspupcenja = 20;   // body code + 20: swallowed-food bulge (41..54)
inline constexpr int kBrojVrstaSpecijalke = 5;

inline constexpr bool JeHrana(int c) {
  return c >= kHrana && c <= kPoslednjaHrana;
}
inline constexpr bool JeSpecijalka(int c) {
  return c >= kSpecijalka && c <= kPoslednjaSpecijalka;
}
// A tail end, travelling in any direction.
inline constexpr bool JeKrajRepa(int c) {
  return c >= 11 && c <= 19;
}

// The snake's codes by direction (`SmerKretanja`: 0 right, 1 left, 2 up, 3 down).
// The head: 1..4.
inline constexpr int Glava(SmerKretanja s) {
  return static_cast<int>(s) + 1;
}
// The head while the cell straight ahead holds food: 61..64.
inline constexpr int GlavaPredHranom(SmerKretanja s) {
  return Glava(s) + kDodatakHraneIspred;
}
// A straight body piece: 21..24.
inline constexpr int Telo(SmerKretanja s) {
  return static_cast<int>(s) + 21;
}
// The tail end: 11..14.
inline constexpr int KrajRepa(SmerKretanja s) {
  return static_cast<int>(s) + 11;
}
// The four bends, 31..34 (51..54 with the swallowed-food bulge).
inline constexpr int kKrivina1 = 31;  // joins the right and bottom sides
inline constexpr int kKrivina2 = 32;  // joins the right and top sides
inline constexpr int kKrivina3 = 33;  // joins the left and bottom sides
inline constexpr int kKrivina4 = 34;  // joins the left and top sides
// The tail end that takes over a straight piece: the same units digit, so
// the same direction of travel (21 or 41 -> 11).
inline constexpr int KrajRepaIz(int telo) {
  return telo % 10 + 10;
}
// A body code without its bulge (51 -> 31, 41 -> 21); other codes stay.
inline constexpr int BezIspupcenja(int c) {
  return c >= 41 && c <= 54 ? c - kDodatakIspupcenja : c;
}
// A body piece: straight or bent, with or without the bulge.
inline constexpr bool JeTelo(int c) {
  const int t = BezIspupcenja(c);
  return (t >= 21 && t <= 24) || (t >= kKrivina1 && t <= kKrivina4);
}
// What the revive's scan takes for the head: 1..5 and 61..65.
inline constexpr bool JeGlavaPriSkeniranju(int c) {
  return (c >= 1 && c <= 5) || (c >= 61 && c <= 65);
}
// The direction a head code (1..4, 61..64) faces; empty for any other code.
inline constexpr std::optional<SmerKretanja> SmerGlave(int c) {
  const int g = c > kDodatakHraneIspred ? c - kDodatakHraneIspred : c;
  if (g < 1 || g > 4) return std::nullopt;
  return static_cast<SmerKretanja>(g - 1);
}
}  // namespace kod

// Picture kind of a cell (40 values). The enumeration lists the left-travelling
// straight and bulge before the right-travelling ones; the child slots of a
// cell view hold the right-travelling picture first (see SlotZaTip).
enum class TipParceta : int32_t {
  NormalnoLevo = 0,
  NormalnoDesno,
  NormalnoGore,
  NormalnoDole,
  Krivina1,
  Krivina2,
  Krivina3,
  Krivina4,
  PojedenoLevo,
  PojedenoDesno,
  PojedenoGore,
  PojedenoDole,
  PojedenoKrivina1,
  PojedenoKrivina2,
  PojedenoKrivina3,
  PojedenoKrivina4,
  GlavaDesno,
  GlavaLevo,
  GlavaGore,
  GlavaDole,
  GlavaPojedenoDesno,
  GlavaPojedenoLevo,
  GlavaPojedenoGore,
  GlavaPojedenoDole,
  RepDesno,
  RepLevo,
  RepGore,
  RepDole,
  PraznoPolje,
  Hrana,
  HranaSpec1Levo,
  HranaSpec1Desno,
  HranaSpec2Levo,
  HranaSpec2Desno,
  HranaSpec3Levo,
  HranaSpec3Desno,
  HranaSpec4Levo,
  HranaSpec4Desno,
  HranaSpec5Levo,
  HranaSpec5Desno,
};

inline constexpr int kBrojTipova = 40;
// Child pictures of a cell view, one per picture kind except the empty cell.
inline constexpr int kBrojSlotova = 39;

// The picture kind that shows a cell code; empty for a code the model does not list.
std::optional<TipParceta> TipZaKod(int kodPolja);
// The child slot that shows a picture kind: -1 for the empty cell and for a
// value outside the enumeration.
int SlotZaTip(TipParceta tip);
// The child slot that shows a cell code (-1 for empty or unlisted codes).
int SlotZaKod(int kodPolja);

// Digit symbols of the sprite digits.
enum class VrstaSimbola : int32_t {
  Nula = 0,
  Jedan,
  Dva,
  Tri,
  Cetiri,
  Pet,
  Sest,
  Sedam,
  Osam,
  Devet,
  Prazno,
};

// The opposite direction.
SmerKretanja Suprotan(SmerKretanja s);
// True for Desno and Levo.
inline bool JeHorizontalan(SmerKretanja s) {
  return s == SmerKretanja::Desno || s == SmerKretanja::Levo;
}
// The neighbour of (x, y) in direction s on a W x H torus; (x, y) itself for a
// value outside the four directions.
poljeMatrice Sused(poljeMatrice p, int smer, int sirina, int visina);
