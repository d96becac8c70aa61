/*
 * Fills the text slots from the stored language's table and answers requests for single texts.
 * Each request asks the kept table for the language stored at that moment, so composed texts
 * follow a change even before PromeniJezik has refreshed the slots and told the scene. The static
 * entry points find the component by its object's name and fall back to the caller's own text.
 */
#include "localization/xml_parser_mt.h"

#include "common/kljucevi.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "localization/jezici.h"
#include "localization/prebacivanje_jezika.h"
#include "services/imena.h"

namespace {

// Slot whose text depends on the store edition, and its three positions.
constexpr int kSlotStora = 48;
constexpr int kPozicijeStora[] = {42, 43, 44};

}  // namespace

void xmlParserMT::Awake() {
  // Edition 0 needs no change, as slot 48 already holds 42; other values must not index the
  // three-element array.
  if (verzijaStora == 1 || verzijaStora == 2) {
    brojkeZaTekstove[kSlotStora] = kPozicijeStora[verzijaStora];
  }
  On("ZakaziNotifikaciju", [this] { ZakaziNotifikaciju(); });
  On("PromeniJezik", [this] { PromeniJezik(); });
}

void xmlParserMT::OnEnable() {
  // An enable that finds PrviPut set only clears it and loads nothing; the next one calls
  // PromeniJezik.
  if (PrviPut) {
    PrviPut = false;
    return;
  }
  PromeniJezik();
}

void xmlParserMT::Update() {
  if (prebacivanje_jezika::Korak(engine(), brojPom)) PromeniJezik();
}

void xmlParserMT::PromeniJezik() {
  const std::string l = tabela_jezika::SacuvaniJezik(engine());
  // An unknown name leaves jezik as it was, and Daj then gives no table, so the slots keep their
  // texts.
  if (jezici::Poznat(l)) jezik = l;
  engine::Log::Debug("menja jezik na " + l);
  const engine::TextTable* table = tabela.Daj(engine(), l);
  if (!table) return;
  if (tabela_jezika::Primeni(engine(), *table, l, Tekstovi, brojkeZaTekstove, uloge_)) {
    // Texts that screens compose from the tables refresh themselves.
    scene().LanguageChanged();
  }
}

std::string xmlParserMT::VratiTextZaTemu(int tema) {
  if (tema < 0 || tema >= static_cast<int>(ceneTema.size())) {
    engine::Log::Warning("VratiTextZaTemu: nema teme " + std::to_string(tema));
    return {};
  }
  const std::string l = tabela_jezika::SacuvaniJezik(engine());
  const engine::TextTable* table = tabela.Daj(engine(), l);
  // Theme names lie in a row from position 3, so theme 2 reads position 5. A table long enough for
  // the name also holds the template at position 2.
  const size_t ime = static_cast<size_t>(kPrvoImeTeme + tema);
  if (!table || table->size() <= ime) return {};
  std::string poruka = (*table)[kPozicijaKupovine];
  poruka = tabela_jezika::Zameni(poruka, "(NAME OF THE THEME)", (*table)[ime]);
  poruka =
      tabela_jezika::Zameni(poruka, "500", std::to_string(ceneTema[static_cast<size_t>(tema)]));
  // Shaping comes last, since the placeholders have to be found in the text as the table stores
  // it.
  if (l == jezici::kArapski) return engine().services().shaper().Shape(poruka);
  return poruka;
}

std::string xmlParserMT::NasumicanTekst(int od, int doPozicije) {
  const engine::TextTable* table = tabela.Daj(engine(), tabela_jezika::SacuvaniJezik(engine()));
  // The + 1 makes doPozicije itself reachable: 49 and 53 ask for Range(49, 54).
  const int pozicija = engine().random().Range(od, doPozicije + 1);
  if (!table || static_cast<int>(table->size()) <= pozicija) return {};
  return (*table)[static_cast<size_t>(pozicija)];
}

std::string xmlParserMT::VratiTextZaPoruku() {
  std::string poruka = NasumicanTekst(49, 53);
  engine::Log::Error("here");
  return poruka;
}

std::string xmlParserMT::VratiText(int pozicija, std::string_view engleski, bool oblikovano) {
  const engine::TextTable* t = tabela.Daj(engine(), tabela_jezika::SacuvaniJezik(engine()));
  // An empty entry counts as missing and gives `engleski`. The negative test must precede the
  // cast, which would turn -1 into a huge index.
  if (!t || pozicija < 0 || static_cast<size_t>(pozicija) >= t->size() ||
      (*t)[static_cast<size_t>(pozicija)].empty()) {
    return std::string(engleski);
  }
  const std::string& tekst = (*t)[static_cast<size_t>(pozicija)];
  return oblikovano ? Oblikuj(tekst) : tekst;
}

std::string xmlParserMT::Oblikuj(const std::string& tekst) {
  if (tabela_jezika::SacuvaniJezik(engine()) != jezici::kArapski) return tekst;
  return engine().services().shaper().Shape(tekst);
}

namespace {
// Inactive objects count too, so a switched-off parser still answers.
xmlParserMT* ParserScene(engine::Scene& s) {
  engine::GameObject* o = s.FindIncludingInactive(imena::kXmlParser);
  return o ? o->Get<xmlParserMT>() : nullptr;
}
}  // namespace

std::string xmlParserMT::Tekst(engine::Scene& s, int pozicija, std::string_view engleski,
                               bool oblikovano) {
  xmlParserMT* parser = ParserScene(s);
  return parser ? parser->VratiText(pozicija, engleski, oblikovano) : std::string(engleski);
}

std::string xmlParserMT::Oblikovan(engine::Scene& s, const std::string& tekst) {
  xmlParserMT* parser = ParserScene(s);
  return parser ? parser->Oblikuj(tekst) : tekst;
}

void xmlParserMT::ZakaziNotifikaciju() {
  // Kept as the table has it, not shaped; empty when there is no table or it is too short.
  zakazanaNotifikacija = NasumicanTekst(55, 58);
  engine::Log::Debug("zakazujeNotifikaciju");
}
