/*
 * Stores balance changes in two ways: a credit updates the class-level balance and then saves it,
 * while a purchase saves the reduced balance and leaves the class-level one alone.
 */
#include "economy/novcanik.h"

#include <array>
#include <string>
#include <utility>

#include "common/kljucevi.h"
#include "common/stanje_igre.h"

namespace novcanik {

void Uplati(engine::Prefs& prefs, int koliko) {
  StanjeKoina::brojKoina += koliko;
  prefs.SetInt(kljuc::kBrojKoina, StanjeKoina::brojKoina);
}

void ZapisiKupovinu(engine::Prefs& prefs, std::string_view kljucKupovine, int tema, int cena) {
  // Must run before the class-level balance is charged; otherwise the price would come off the
  // stored balance twice.
  const int posle = StanjeKoina::brojKoina - cena;
  const std::array<std::pair<std::string, engine::Prefs::Value>, 3> promena{{
      {std::string(kljucKupovine), std::string("aa")},
      {std::string(kljuc::kTemaBroj), tema},
      {std::string(kljuc::kBrojKoina), posle},
  }};
  prefs.SetMany(promena);
}

}  // namespace novcanik
