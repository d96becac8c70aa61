/*
 * Refreshes the texts from the stored language's table; without a table Primeni is skipped, but
 * the `osvezavanja` callbacks still run.
 */
#include "localization/dodatni_tekstovi.h"

#include "localization/jezici.h"

void DodatniTekstovi::Osvezi() {
  const std::string l = tabela_jezika::SacuvaniJezik(engine());
  const engine::TextTable* table = (tabela ? *tabela : svoja_).Daj(engine(), l);
  if (table) tabela_jezika::Primeni(engine(), *table, l, Tekstovi, pozicije, uloge_);
  for (auto& f : osvezavanja) f();
}
