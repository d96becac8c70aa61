#include "economy/dijalozi_kupovine.h"

#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "economy/kupovina_teme.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "localization/xml_parser_mt.h"

namespace {

constexpr std::string_view kUgasioSeDijalog = "UgasioSeDijalog";
constexpr std::string_view kUpaliShopEkran = "UpaliShopEkran";

constexpr std::array<std::string_view, tema::kBrojTema> kEngleskaImena{"Blocks", "Classic",
                                                                       "Three Foods", "Colours"};

}  // namespace

void DijalogKupovine::Zatvori() {
  gameObject().SetActive(false);
}

// The switcher learns that a dialog went inactive.
void DijalogKupovine::OnDisable() {
  if (engine::GameObject* roditelj = gameObject().parent())
    scene().Send(roditelj, kUgasioSeDijalog);
}

void DijalogKupovine::Update() {
  if (input().GetKeyDown(engine::Key::Back)) Zatvori();
}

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
  if (!textZaTemu) return;
  const int k = StanjePocetnogEkrana::trenutnaKupovina;
  // Nothing to buy offers nothing: the question stays empty.
  if (!kupovina::MozeSeKupiti(scene(), k)) {
    textZaTemu->SetText("");
  } else {
    textZaTemu->SetText(parser ? parser->VratiTextZaTemu(k) : EngleskoPitanje(k));
  }
}

void ConfirmDijalogMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "xDugme" || imeObjekta == "NoDugme") {
    poruke::PustiZvuk(scene(), poruke::zvuk::kKlik);
    Zatvori();
  } else if (imeObjekta == "YesDugme") {
    poruke::PustiZvuk(scene(), poruke::zvuk::kKlik);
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
    poruke::PustiZvuk(scene(), poruke::zvuk::kKlik);
    Zatvori();
  } else if (imeObjekta == "ShopYesDugme") {
    poruke::PustiZvuk(scene(), poruke::zvuk::kKlik);
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, kUpaliShopEkran);
    Zatvori();
  }
}
