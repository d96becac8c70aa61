#pragma once

#include <string_view>

#include "engine/prefs.h"

// The stored side of the coin balance. Every change of the class-level
// balance is worked out by `BalansPosle`, which holds it within the range of
// int, and is stored in the same step, so the stored "brojKoina" always
// equals the balance.

namespace novcanik {

// a + b, held within the range of int instead of overflowing.
int ZbirKoina(int a, long long b);

// The balance after a change of `promena` coins (negative: spent), held
// within the range of int.
int BalansPosle(long long promena);

// Adds `koliko` to the balance and stores it (a credit without the
// earned-coins bookkeeping: rewarded video, a social action's reward on
// return).
void Uplati(engine::Prefs& prefs, int koliko);

// Adds `koliko` to the balance and stores it together with `kljucNagrade` =
// `vrednost` as one change of the store: a kill at any moment leaves both the
// reward's key and its coins or neither.
void UplatiSaKljucem(engine::Prefs& prefs, std::string_view kljucNagrade, std::string_view vrednost,
                     int koliko);

// Stores a theme purchase as one change of the store: the record key, the
// chosen theme and the balance less the price, so that a kill at any moment
// leaves both the record and the charge or neither. The class-level values
// are left to the start screen and the wallet, whose own writes of the same
// values follow in the same click. Returns the balance it stored.
int ZapisiKupovinu(engine::Prefs& prefs, std::string_view kljucKupovine, int tema, int cena);

}  // namespace novcanik
