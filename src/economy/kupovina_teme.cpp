/*
 * Runs a theme purchase in a fixed order: check the offer, check the balance, store the result,
 * tell the start screen and the wallet, then set the class-level values. Both refusals return
 * before anything is stored.
 */
#include "economy/kupovina_teme.h"

#include <string>

#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "common/teme.h"
#include "economy/novcanik.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace kupovina {

namespace {

constexpr std::string_view kPocetniEkran = "0PocetniEkran";
constexpr std::string_view kPotrosiPare = "PotrosiPare";

}  // namespace

bool MozeSeKupiti(const engine::Scene& scene, int k) {
  if (!tema::PostojiTema(k)) return false;
  const tema::OpisTeme& t = tema::Tema(k);
  // Theme 0 fails here on its price of 0. For the others only the presence of the key counts, not
  // its value.
  return t.cena > 0 && !t.kljucKupovine.empty() && !scene.engine().prefs().HasKey(t.kljucKupovine);
}

Ishod KupiTemu(engine::Scene& scene, int k) {
  if (!MozeSeKupiti(scene, k)) {
    engine::Log::Warning("kupovina: nema teme za kupovinu (" + std::to_string(k) + ")");
    return Ishod::BezPonude;
  }
  const tema::OpisTeme& t = tema::Tema(k);
  if (StanjeKoina::brojKoina < t.cena) {
    poruke::Posalji(scene, poruke::kKontrolaProtoka, poruke::kUpaliNotEnoughtDijalog);
    return Ishod::NemaDovoljno;
  }
  const int posle = novcanik::ZapisiKupovinu(scene.engine().prefs(), t.kljucKupovine, k, t.cena);
  poruke::Posalji(scene, kPocetniEkran, "KupioTemu" + std::to_string(k + 1));
  // The class-level balance must still be the old one here: with 250 coins and a price of 200 the
  // wallet reaches 50, but had it been set to 50 already, the wallet would reach -150.
  poruke::Posalji(scene, poruke::kCoinsKontroler, kPotrosiPare, t.cena);
  // What is stored is the purchase; the class-level values follow it even
  // when the start screen or the wallet did not answer.
  StanjeKoina::brojKoina = posle;
  StanjePocetnogEkrana::temaBroj = k;
  return Ishod::Kupljeno;
}

}  // namespace kupovina
