/*
 * Marks the stored language in a draggable list of flags and applies a new choice. Opening the
 * screen puts the list back at its origin and marks the flag; each frame, Update first moves the
 * list by the pointer and then lets the base class handle the buttons. A click on a flag goes
 * through BrojZastave to PromeniJezik, which marks the flag, stores the name and reloads the
 * texts.
 */
#include "screens/jezik_ekran_mt.h"

#include <algorithm>
#include <charconv>

#include "common/kljucevi.h"
#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "localization/tabela_jezika.h"
#include "localization/xml_parser_mt.h"

namespace {

constexpr std::string_view kPrefiksZastave = "JezikDugme";

// Taps as the convention counts them, but only short ones, and no release
// in the frame of its press (that frame only starts the drag).
PravilaDugmadi PravilaJezika() {
  PravilaDugmadi p = PravilaEkrana();
  p.izgled = IzgledPritiska::BezDijaloga;
  p.pustanjeUKadruPritiska = false;
  p.najduziTap = JezikEkranMT::kNajduziTap;
  return p;
}

// The flag index in a button name "JezikDugme<k>", or -1.
int BrojZastave(std::string_view ime) {
  if (!ime.starts_with(kPrefiksZastave)) return -1;
  const std::string_view broj = ime.substr(kPrefiksZastave.size());
  int k = -1;
  // The number must use up the rest of the name: "JezikDugme7" gives 7, while "JezikDugme7a", a
  // bare "JezikDugme" and "JezikDugme27" give -1.
  auto [kraj, greska] = std::from_chars(broj.data(), broj.data() + broj.size(), k);
  if (greska != std::errc() || kraj != broj.data() + broj.size()) return -1;
  return k >= 0 && k < jezici::kBrojJezika ? k : -1;
}

}  // namespace

JezikEkranMT::JezikEkranMT() : EkranSaDugmadimaMT(PravilaJezika()) {}

void JezikEkranMT::OnEnable() {
  EkranSaDugmadimaMT::OnEnable();
  if (sliderHolder) sliderHolder->SetLocalPosition({0, 0, 0});
  // The last flag of the stored name; none for a name that is none of the 27.
  Oznaci(jezici::Indeks(tabela_jezika::SacuvaniJezik(engine())));
}

// A negative k dims every flag and hides the marker. k must be below kBrojJezika, because only its
// lower bound is checked before it indexes the array.
void JezikEkranMT::Oznaci(int k) {
  for (int i = 0; i < jezici::kBrojJezika; ++i) {
    engine::GameObject* z = zastaveDrzava[static_cast<size_t>(i)];
    if (!z) continue;
    if (auto* s = z->Get<engine::SpriteRenderer>()) s->SetTint(i == k ? Neprovidna : Providna);
  }
  if (!Obelezivac) return;
  engine::GameObject* cilj = k >= 0 ? zastaveDrzava[static_cast<size_t>(k)] : nullptr;
  Obelezivac->SetActive(cilj != nullptr);
  if (!cilj) return;
  // Parenting comes first, so that the position and scale set next are relative to the flag; the
  // marker then scrolls with it.
  Obelezivac->SetParent(cilj);
  Obelezivac->SetLocalPosition({0, 0, 0});
  Obelezivac->SetLocalScale({kRazmeraObelezivaca, kRazmeraObelezivaca, 1});
}

engine::Vec3 JezikEkranMT::MisUSvetu() const {
  const engine::Vec2 p = input().PointerPosition();
  return HudCamera ? HudCamera->ScreenToWorldPoint({p.x, p.y, 0}) : engine::Vec3{};
}

void JezikEkranMT::Update() {
  const engine::Input& in = input();
  if (in.GetPointerDown()) {
    if (sliderHolder) pocetnaSlider = sliderHolder->localPosition();
    pocetnaMis = MisUSvetu();
    vremeKlika = static_cast<float>(time().realtimeSinceStartup());
  } else if (in.GetPointer() && sliderHolder) {
    // The list follows the finger, within its bounds.
    engine::Vec3 p = sliderHolder->localPosition();
    // Measured from the press, not from the last frame, so clamping adds no drift. With the slider
    // at 1.0 at the press, moving the pointer up 0.5 gives 1.5, and moving it up 6 stops at
    // granicaGore, 5.2 by default.
    p.y = std::clamp(pocetnaSlider.y + (MisUSvetu().y - pocetnaMis.y), granicaDole, granicaGore);
    sliderHolder->SetLocalPosition(p);
  }
  EkranSaDugmadimaMT::Update();
  PrikaziFokus();
}

void JezikEkranMT::PrikaziFokus() {
  engine::GameObject* f = Fokusirano();
  if (!f || !sliderHolder || BrojZastave(f->name()) < 0 || !HudCamera) return;
  // The visible band between the top and bottom bars, in world y.
  const float pola = HudCamera->orthographicSize();
  // With the camera at y 0 and a half height of 5, the band runs from -3.6 to 2.9; a focused flag
  // at -4.6 then moves the list up by 1.0, as far as the bounds allow.
  const float vrh = HudCamera->gameObject().position().y + pola - 2.1f;
  const float dno = HudCamera->gameObject().position().y - pola + 1.4f;
  const float y = f->position().y;
  float pomak = 0;
  if (y > vrh) pomak = vrh - y;
  if (y < dno) pomak = dno - y;
  if (pomak == 0) return;
  engine::Vec3 p = sliderHolder->localPosition();
  p.y = std::clamp(p.y + pomak, granicaDole, granicaGore);
  sliderHolder->SetLocalPosition(p);
}

void JezikEkranMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  // The prefix may stand anywhere in the name here, but BrojZastave wants it at the start. A name
  // it rejects still plays the click, and PromeniJezik ignores the -1.
  if (imeObjekta.find(kPrefiksZastave) != std::string::npos) {
    PustiKlik();
    PromeniJezik(BrojZastave(imeObjekta));
  } else if (imeObjekta == "xDugme") {
    PustiKlik();
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliSettingsEkran);
  }
}

void JezikEkranMT::Escape() {
  if (poruke::SkloniReklamu(scene())) return;
  if (StanjeDijaloga::DijalogPrikazan) {
    engine::Log::Debug("nista");
  } else {
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliSettingsEkran);
  }
}

void JezikEkranMT::EscapeIspod() {
  // The dialog (or ad) above closes itself; the screen only notes the key.
  if (!StanjeKomunikacije::Chartboost) engine::Log::Debug("nista");
}

void JezikEkranMT::PromeniJezik(int jezikBroj) {
  if (jezikBroj < 0 || jezikBroj >= jezici::kBrojJezika) return;
  Oznaci(jezikBroj);
  const std::string ime(jezici::kImena[static_cast<size_t>(jezikBroj)]);
  StanjeJezika::jezik = ime;
  // Stored before the reload is requested; OnEnable marks the flag from this stored name the next
  // time the screen opens.
  engine().prefs().SetString(kljuc::kJezik, ime);
  engine::Log::Debug("Menja jezik na: " + ime);
  if (JezikSkripta) JezikSkripta->PromeniJezik();
}

void JezikEkranMT::FixObjectsForS8() {
  // The offsets below are added to the current positions, so a second call would move the same
  // objects by another 0.7.
  granicaGore = kGranicaGoreVisok;
  for (engine::GameObject* o : objectsTop) {
    if (o) o->SetLocalPosition(o->localPosition() + engine::Vec3{0, kPomakVisok, 0});
  }
  for (engine::GameObject* o : objectsBottom) {
    if (o) o->SetLocalPosition(o->localPosition() - engine::Vec3{0, kPomakVisok, 0});
  }
}
