#include "localization/dodatni_tekstovi.h"

#include "engine/scene.h"
#include "localization/jezici.h"
#include "localization/xml_parser_mt.h"

void DodatniTekstovi::Osvezi() {
  const std::string l = tabela_jezika::SacuvaniJezik(engine());
  for (engine::GameObject* o : samoEngleski) {
    if (o) o->SetActive(l == jezici::kPodrazumevani);
  }
  const auto table = tabela_jezika::Ucitaj(engine(), l);
  if (table) tabela_jezika::Primeni(engine(), *table, l, Tekstovi, pozicije, uloge_);
}

void PocetniJezik::Start() {
  if (JezikSkripta && scene().loadCount() <= 1) JezikSkripta->PromeniJezik();
}
