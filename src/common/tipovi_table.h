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
