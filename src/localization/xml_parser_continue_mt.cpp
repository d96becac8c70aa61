/*
 * Each trigger reads the stored language afresh and applies its table, the shared one if wired;
 * when none can be read, the old text stays.
 */
#include "localization/xml_parser_continue_mt.h"

#include "localization/prebacivanje_jezika.h"

void xmlParserContinueMT::Ucitaj() {
  const std::string l = tabela_jezika::SacuvaniJezik(engine());
  const engine::TextTable* table = (tabela ? *tabela : svoja_).Daj(engine(), l);
  if (table) tabela_jezika::Primeni(engine(), *table, l, Tekstovi, brojkeZaTekstove, uloge_);
}

void xmlParserContinueMT::Update() {
  if (prebacivanje_jezika::Korak(engine(), brojPom)) Ucitaj();
}
