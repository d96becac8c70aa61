/*
 * Works out new coin balances with saturating arithmetic and writes them to the settings store.
 * `BalansPosle` only calculates; the two credit functions also update the class-level balance,
 * while the purchase function leaves that to its caller.
 */
#include "economy/novcanik.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <utility>

#include "common/kljucevi.h"
#include "common/stanje_igre.h"

namespace novcanik {

int ZbirKoina(int a, long long b) {
  // b is at most an int's range away from zero, so the sum fits in 64 bits.
  const long long zbir = a + std::clamp<long long>(b, -(1LL << 32), 1LL << 32);
  // The bound above is wider than the whole int range, so it never alters a result: the lowest int
  // plus 1 << 32 is 2147483648, which is cut to 2147483647 here.
  return static_cast<int>(std::clamp<long long>(zbir, INT_MIN, INT_MAX));
}

int BalansPosle(long long promena) {
  return ZbirKoina(StanjeKoina::brojKoina, promena);
}

void Uplati(engine::Prefs& prefs, int koliko) {
  StanjeKoina::brojKoina = BalansPosle(koliko);
  prefs.SetInt(kljuc::kBrojKoina, StanjeKoina::brojKoina);
}

void UplatiSaKljucem(engine::Prefs& prefs, std::string_view kljucNagrade, std::string_view vrednost,
                     int koliko) {
  const int posle = BalansPosle(koliko);
  const std::array<std::pair<std::string, engine::Prefs::Value>, 2> promena{{
      {std::string(kljucNagrade), std::string(vrednost)},
      {std::string(kljuc::kBrojKoina), posle},
  }};
  prefs.SetMany(promena);
  StanjeKoina::brojKoina = posle;
}

int ZapisiKupovinu(engine::Prefs& prefs, std::string_view kljucKupovine, int tema, int cena) {
  const int posle = BalansPosle(-static_cast<long long>(cena));
  // The purchase check asks only whether the record key exists, so writing the key is what marks
  // the theme as bought.
  const std::array<std::pair<std::string, engine::Prefs::Value>, 3> promena{{
      {std::string(kljucKupovine), std::string("aa")},
      {std::string(kljuc::kTemaBroj), tema},
      {std::string(kljuc::kBrojKoina), posle},
  }};
  prefs.SetMany(promena);
  return posle;
}

}  // namespace novcanik
