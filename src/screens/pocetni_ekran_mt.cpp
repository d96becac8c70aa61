/*
 * Turns clicks on named buttons into theme choices, purchase offers and timed departures to other
 * screens. Each opening locks clicks, refreshes the theme buttons and leaves a routine to unlock
 * them. A theme click either stores and shows the choice, or records the wanted theme in
 * `trenutnaKupovina` and asks for the confirm dialog; a purchase comes back as a KupioTemu
 * message. Buttons count from 1 and themes from 0, hence the `dugme - 1` conversions.
 */
#include "screens/pocetni_ekran_mt.h"

#include "common/kljucevi.h"
#include "common/poruke.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "screens/dugmad_igara.h"
#include "screens/visok_ekran.h"

namespace {
constexpr float kZakljucanoPosleOtvaranja = 0.8f;
}  // namespace

void PocetniEkranMT::Awake() {
  On("KupioTemu2", [this] { KupioTemu(2); });
  On("KupioTemu3", [this] { KupioTemu(3); });
  On("KupioTemu4", [this] { KupioTemu(4); });
  On("FixObjectsForS8", [this] { FixObjectsForS8(); });
}

void PocetniEkranMT::OnEnable() {
  EkranSaDugmadimaMT::OnEnable();
  mozeKlik = false;
  // A departure leaves this set, so it must be cleared at each opening, or Back would no longer
  // quit.
  odlazi_ = false;
  PrebaciTemu();
  StartRoutine("Otkljucaj", Otkljucaj());
}

engine::Routine PocetniEkranMT::Otkljucaj() {
  co_await engine::Wait{kZakljucanoPosleOtvaranja};
  mozeKlik = true;
}

void PocetniEkranMT::PrebaciTemu() {
  for (TemaKontrolaMT* t : temeKontrola) {
    if (t) t->ProveriTemu();
  }
}

void PocetniEkranMT::IzaberiTemu(int tema) {
  temaBroj = tema;
  prefs().SetInt(kljuc::kTemaBroj, temaBroj);
  PrebaciTemu();
}

void PocetniEkranMT::KupioTemu(int dugme) {
  if (dugme - 1 == tema::kTriHrane) {
    poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kDostigaoSteroids);
  }
  // The key is stored before the selection because the refresh inside `IzaberiTemu` reads the
  // stored purchases: button 3 stores the key of theme 2, then selects theme 2.
  prefs().SetString(tema::Tema(dugme - 1).kljucKupovine, "aa");
  IzaberiTemu(dugme - 1);
}

void PocetniEkranMT::KlikNaTemu(int dugme) {
  if (!TemaKontrolaMT::Otkljucana(*this, dugme)) {
    trenutnaKupovina = dugme - 1;
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliConfirmDijalog);
    return;
  }
  if (dugme - 1 == tema::kTriHrane) {
    poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kDostigaoSteroids);
  }
  IzaberiTemu(dugme - 1);
}

void PocetniEkranMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  for (int i = 0; i < tema::kBrojTema; ++i) {
    if (imeObjekta == tema::kTeme[i].dugme) {
      PustiKlik();
      KlikNaTemu(i + 1);
      return;
    }
  }
  if (imeObjekta == "PlayDugme") {
    PustiKlik();
    Prelaz("IdiPlay", 0.8f, poruke::kPokreniIgru);
  } else if (imeObjekta == "SettingsDugme") {
    PustiKlik();
    Prelaz("idiUSettings", 0.5f, poruke::kUpaliSettingsEkran);
  } else if (imeObjekta == "ShopDugme") {
    PustiKlik();
    Prelaz("IdiUShop", 0.5f, poruke::kUpaliShopEkran);
  } else {
    KlikNaDugmeIgara(scene(), imeObjekta);
  }
}

void PocetniEkranMT::Prelaz(const char* okidac, float cekanje, std::string_view poruka) {
  // Locked at once, so that a second click cannot start a rival transition during the wait.
  mozeKlik = false;
  odlazi_ = true;
  StartRoutine("Prelaz", Prelazak(okidac, cekanje, std::string(poruka)));
}

// The strings are taken by value: the routine runs on after its caller has returned, and the
// message is needed only after the wait.
engine::Routine PocetniEkranMT::Prelazak(std::string okidac, float cekanje, std::string poruka) {
  if (auto* a = gameObject().Get<engine::Animator>()) a->SetTrigger(okidac);
  co_await engine::Wait{cekanje};
  poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruka);
}

void PocetniEkranMT::Escape() {
  if (poruke::SkloniReklamu(scene())) return;
  if (!StanjeDijaloga::DijalogPrikazan && !odlazi_) {
    // Once the player has chosen play, settings or the shop, Back no longer
    // quits: the screen is already on its way out.
    engine().Quit();
  }
}

void PocetniEkranMT::FixObjectsForS8() {
  RazmakniZaVisokEkran(objectsTop, objectsBottom);
}
