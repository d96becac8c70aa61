#include "economy/dijalozi_kupovine.h"

#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "economy/kupovina_teme.h"
#include "engine/game_object.h"
#include "localization/xml_parser_mt.h"

namespace {

// The themes' English names, as the English table gives them; for a game
// whose tables cannot be read.
constexpr std::array<std::string_view, tema::kBrojTema> kEngleskaImena{"Blocks", "Classic", "Turbo",
                                                                       "Expert"};

}  // namespace

std::string EngleskoPitanje(int k) {
  if (!tema::PostojiTema(k)) return {};
  const std::string ime(kEngleskaImena[static_cast<size_t>(k)]);
  return "Unlock " + ime + " for " + std::to_string(tema::Tema(k).cena) + " coins?";
}

std::array<int, tema::kBrojTema> ConfirmDijalogMT::CeneIzTabele() {
  std::array<int, tema::kBrojTema> c{};
  for (const tema::OpisTeme& t : tema::kTeme) c[static_cast<size_t>(t.broj)] = t.cena;
  return c;
}

void ConfirmDijalogMT::OnEnable() {
  DijalogMT::OnEnable();
  PostaviPitanje();
}

void ConfirmDijalogMT::OnLanguageChanged() {
  if (gameObject().activeInHierarchy()) PostaviPitanje();
}

void ConfirmDijalogMT::PostaviPitanje() {
  if (!textZaTemu) return;
  xmlParserMT* tabele = parser;
  if (!tabele) {
    if (engine::GameObject* o = Find("XMLParser")) tabele = o->Get<xmlParserMT>();
  }
  const int k = StanjePocetnogEkrana::trenutnaKupovina;
  // Nothing to buy offers nothing: the question stays empty.
  if (!kupovina::MozeSeKupiti(scene(), k)) {
    textZaTemu->SetText("");
  } else {
    std::string pitanje = tabele ? tabele->VratiTextZaTemu(k) : std::string();
    // Without a readable table the question is still asked, in English.
    textZaTemu->SetText(pitanje.empty() ? EngleskoPitanje(k) : std::move(pitanje));
  }
}

void ConfirmDijalogMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "xDugme" || imeObjekta == "NoDugme") {
    PustiKlik();
    Zatvori();
  } else if (imeObjekta == "YesDugme") {
    PustiKlik();
    // Too few coins: the switcher has already put the not-enough dialog in
    // this one's place.
    if (kupovina::KupiTemu(scene(), StanjePocetnogEkrana::trenutnaKupovina) !=
        kupovina::Ishod::NemaDovoljno) {
      Zatvori();
    }
  }
}

void NotEnoughDijalogMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "xDugme") {
    PustiKlik();
    Zatvori();
  } else if (imeObjekta == "ShopYesDugme") {
    PustiKlik();
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliShopEkran);
    Zatvori();
  }
}
