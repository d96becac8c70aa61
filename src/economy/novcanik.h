#pragma once

#include <string_view>

#include "engine/prefs.h"

// The stored side of the coin balance. Every change of the class-level
// balance goes through here or through the wallet's handlers, and is stored
// in the same step, so the stored "brojKoina" always equals the balance.

namespace novcanik {

// Adds `koliko` to the balance and stores it (a credit without the
// earned-coins bookkeeping: rewarded video, confirmed tweet or share).
void Uplati(engine::Prefs& prefs, int koliko);

// Stores a theme purchase as one change of the store: the record key, the
// chosen theme and the balance less the price, so that a kill at any moment
// leaves both the record and the charge or neither. The class-level values
// are left to the start screen and the wallet, whose own writes of the same
// values follow in the same click.
void ZapisiKupovinu(engine::Prefs& prefs, std::string_view kljucKupovine, int tema, int cena);

}  // namespace novcanik
