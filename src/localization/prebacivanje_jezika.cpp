/*
 * Steps through `kImenaLok`; Z and X released in the same frame cancel out and store nothing.
 */
#include "localization/prebacivanje_jezika.h"

#include "common/kljucevi.h"
#include "engine/input.h"
#include "localization/jezici.h"

namespace prebacivanje_jezika {

bool Korak(engine::Engine& engine, int& brojPom) {
  const int n = static_cast<int>(jezici::kImenaLok.size());
  int korak = 0;
  if (engine.input().GetKeyUp(engine::Key::Z)) ++korak;
  if (engine.input().GetKeyUp(engine::Key::X)) --korak;
  if (korak == 0) return false;
  // A C++ remainder keeps the sign, so n is added: X at 0 gives (-1 + 26) % 26 = 25.
  brojPom = ((brojPom + korak) % n + n) % n;
  engine.prefs().SetString(kljuc::kJezik, jezici::kImenaLok[static_cast<size_t>(brojPom)]);
  return true;
}

}  // namespace prebacivanje_jezika
