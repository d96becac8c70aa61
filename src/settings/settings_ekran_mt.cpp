/*
 * Runs a settings screen whose three switches can be tapped or dragged, whose list scrolls, and
 * whose buttons change a setting or message other parts of the game. In each frame after the
 * opening one, pointer tracking comes first: it moves and settles what is dragged and records
 * whether a release ended a tap. The base class then handles buttons, and the click handler reads
 * that record. A switch change goes through one path that writes the shared flag and the
 * preference, and the drawing code then reads the flag back. Leaving for the start screen or the
 * shop locks touches, plays an animation and sends the message after a wait.
 */
#include "settings/settings_ekran_mt.h"

#include <algorithm>
#include <cmath>

#include "common/kljucevi.h"
#include "common/poruke.h"
#include "common/web_adrese.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "localization/jezici.h"
#include "screens/dugmad_igara.h"
#include "screens/visok_ekran.h"

namespace {

constexpr float kZakljucanoPosleOtvaranja = 0.8f;
constexpr float kTrajanjeZatvaranja = 0.5f;
// Green opacity per unit of knob x while dragging: 1 at +0.47, 0 at -0.47.
constexpr float kNagibLica = 1.0638298f;
// Off is stored as 2, not 0, so the saved number can't be read as a plain true or false.
constexpr int kUkljuceno = 1, kIskljuceno = 2;

// The languages as the settings screen names them. The first letters of
// "PУССКИЙ" and "EΛΛΗΝΙΚΆ" are the Latin capitals P and E.
struct Jezik {
  // Compared character for character with the saved language preference, so changing a spelling
  // here stops existing saves from matching.
  const char* sacuvano;
  const char* prikaz;
};
// A row's position is also its index in ImenaLok, Imena and zastaveDrzava, so a new order here
// needs the same order of flags. A missing row would leave null pointers, from which the
// constructor can't build strings.
constexpr Jezik kJezici[SettingsEkranMT::kBrojJezika] = {
    {"Engleski", "English"},
    {"Francuski", "FRAN\u00c7AIS"},
    {"Spanski", "ESPA\u00d1OL"},
    {"Ruski", "P\u0423\u0421\u0421\u041a\u0418\u0419"},
    {"Portugalski", "PORTUGU\u00caS"},
    {"Nemacki", "DEUTSCH"},
    {"Arapski", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
    {"Holandski", "NEDERLANDS"},
    {"Turski", "T\u00dcRK"},
    {"Danski", "DANSKE"},
    {"Italijanski", "ITALIANO"},
    {"Vietnamski", "VI\u1ec6T"},
    {"Malezijski", "MELAYU"},
    {"Indonezanski", "INDONESIA"},
    {"Tajlandski", "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22"},
    {"Poljski", "POLSKI"},
    {"Srpski", "SRPSKI"},
    {"Hrvatski", "HRVATSKI"},
    {"Grcki", "E\u039b\u039b\u0397\u039d\u0399\u039a\u0386"},
    {"Ceski", "\u010cE\u0160TINA"},
    {"Madjarski", "MAGYAR"},
    {"Kineski", "\u4e2d\u6587"},
    {"Japanski", "\u65e5\u672c\u8a9e"},
    {"Norveski", "NORSK\nBOKM\u00c5L"},
    {"Svedski", "SVENSKA"},
    {"Rumunski", "ROM\u00c2N\u0102"},
    {"Koreanski", "\ud55c\uad6d\uc5b4"},
};

// Reads the whole position first so that y and z survive. A knob that isn't wired is skipped.
void PostaviX(engine::GameObject* o, float x) {
  if (!o) return;
  engine::Vec3 p = o->localPosition();
  p.x = x;
  o->SetLocalPosition(p);
}

void Providnost(engine::SpriteRenderer* s, float a) {
  if (s) s->SetAlpha(a);
}

}  // namespace

SettingsEkranMT::SettingsEkranMT() : EkranSaDugmadimaMT({true, IzgledPritiska::Nikad, true, 0}) {
  for (int i = 0; i < kBrojJezika; ++i) {
    ImenaLok[i] = kJezici[i].sacuvano;
    Imena[i] = kJezici[i].prikaz;
  }
}

void SettingsEkranMT::Awake() {
  // Whether the player is signed in changes nothing on this screen.
  OnString("ProverioGoogle", [](const std::string&) {});
  On("FixObjectsForS8", [this] { FixObjectsForS8(); });
}

void SettingsEkranMT::OnEnable() {
  EkranSaDugmadimaMT::OnEnable();
  // Update skips pointer tracking in this frame, so the press or release that opened the screen
  // isn't taken as one made on it.
  kadarOtvaranja_ = time().frameCount();
  vuce_ = Vuce::Nista;
  pritisnuto_ = false;
  tipKontrola = prefs().GetInt(kljuc::kTipKontrola, 0);
  PrikaziKontrolu();
  // Touches come back 0.8 s after every opening; after a visit to the
  // language screen or the credits they were never locked.
  StartRoutine("Otkljucaj", Otkljucaj());
  poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kProveriSignIn);
  NacrtajSve();
  PrikaziJezik();
}

engine::Routine SettingsEkranMT::Otkljucaj() {
  co_await engine::Wait{kZakljucanoPosleOtvaranja};
  mozeKlik = true;
}

// The array follows the order of Prekidac, because the enum value is the index. Zeleno, Crveno,
// Zastavica and the key table in Primeni rely on the same order.
engine::GameObject* SettingsEkranMT::Klizac(Prekidac p) const {
  const std::array<engine::GameObject*, 3> k = {sliderSound, sliderVibration, sliderNotification};
  return k[static_cast<size_t>(p)];
}

engine::SpriteRenderer* SettingsEkranMT::Zeleno(Prekidac p) const {
  const std::array<engine::SpriteRenderer*, 3> z = {zelenoSound, zelenoVibration,
                                                    zelenoNotification};
  return z[static_cast<size_t>(p)];
}

engine::SpriteRenderer* SettingsEkranMT::Crveno(Prekidac p) const {
  const std::array<engine::SpriteRenderer*, 3> c = {crvenoSound, crvenoVibration,
                                                    crvenoNotification};
  return c[static_cast<size_t>(p)];
}

// Returns a writable reference from a const method: the flags are class-level, not part of this
// object, so a write through it is seen game-wide.
bool& SettingsEkranMT::Zastavica(Prekidac p) const {
  static bool* const kZastavice[] = {&sound, &vibration, &notifications};
  return *kZastavice[static_cast<size_t>(p)];
}

// Draws from the flag, not from the knob, so the flag must be set before this call. It also snaps
// a knob left midway to its end position.
void SettingsEkranMT::NacrtajPrekidac(Prekidac p) {
  const bool ukljucen = Zastavica(p);
  Providnost(Zeleno(p), ukljucen ? 1.0f : 0.0f);
  Providnost(Crveno(p), ukljucen ? 0.0f : 1.0f);
  PostaviX(Klizac(p), ukljucen ? kKrajKlizaca : -kKrajKlizaca);
  if (p == Prekidac::Notifikacije && !ukljucen) engine::Log::Debug("brise notif");
}

void SettingsEkranMT::NacrtajSve() {
  for (Prekidac p : {Prekidac::Zvuk, Prekidac::Vibracija, Prekidac::Notifikacije}) {
    NacrtajPrekidac(p);
  }
}

// Changes state without drawing; callers redraw afterwards. The sound switch takes effect at once
// through the volume, while the other two just leave their flag and preference to be read.
void SettingsEkranMT::Primeni(Prekidac p, bool ukljucen) {
  static constexpr std::string_view kKljucevi[] = {kljuc::kMuzikaOn, kljuc::kVibracijaOn,
                                                   kljuc::kNotifikacijeOn};
  Zastavica(p) = ukljucen;
  prefs().SetInt(kKljucevi[static_cast<int>(p)], ukljucen ? kUkljuceno : kIskljuceno);
  if (p == Prekidac::Zvuk) audio().SetVolume(ukljucen ? 1.0f : 0.0f);
}

void SettingsEkranMT::Prebaci(Prekidac p) {
  const bool ukljucen = !Zastavica(p);
  Primeni(p, ukljucen);
  if (p == Prekidac::Zvuk) engine::Log::Debug(ukljucen ? "sound on t" : "sound off t");
  NacrtajSve();
}

// The side of the centre where the knob was let go decides: x = 0.1 gives on and snaps to 0.47, x
// = -0.1 gives off and snaps to -0.47. Exactly 0, or no knob at all, counts as on.
void SettingsEkranMT::Smesti(Prekidac p) {
  engine::GameObject* k = Klizac(p);
  const bool ukljucen = !k || k->localPosition().x >= 0;
  Primeni(p, ukljucen);
  if (p == Prekidac::Zvuk) engine::Log::Debug(ukljucen ? "sound on" : "sound off");
  NacrtajPrekidac(p);
}

// Cross-fades the two faces so that their opacities add up to 1. At x = 0.235 green is 0.235 *
// 1.0638298 + 0.5, about 0.75, and red about 0.25.
void SettingsEkranMT::Lice(Prekidac p, float x) {
  const float zeleno = x * kNagibLica + 0.5f;
  Providnost(Zeleno(p), zeleno);
  Providnost(Crveno(p), 1 - zeleno);
}

void SettingsEkranMT::PrikaziKontrolu() {
  // A saved value other than 0 or 1 selects the third label, so an unexpected number still shows
  // one.
  const int oznaka = tipKontrola == 0 ? 0 : tipKontrola == 1 ? 1 : 2;
  for (int i = 0; i < static_cast<int>(tekstoviKontrole.size()); ++i) {
    if (tekstoviKontrole[i]) tekstoviKontrole[i]->SetActive(i == oznaka);
  }
}

void SettingsEkranMT::SledecaKontrola() {
  // Cycles 0, 1, 2 and back to 0.
  tipKontrola = tipKontrola == 2 ? 0 : tipKontrola + 1;
  prefs().SetInt(kljuc::kTipKontrola, tipKontrola);
  PrikaziKontrolu();
}

void SettingsEkranMT::PrikaziJezik() {
  const std::string jezik = prefs().GetString(kljuc::kJezik, std::string(jezici::kPodrazumevani));
  // Limits the search to indices that have both a flag and a table row. A language beyond the last
  // flag is not matched.
  const int broj = std::min(static_cast<int>(zastaveDrzava.size()), kBrojJezika);
  int trenutni = -1;
  for (int i = 0; i < broj; ++i) {
    if (ImenaLok[i] == jezik) trenutni = i;
  }
  // Runs over the whole flag list, not just the searched part, so surplus flags are switched off
  // too.
  for (int i = 0; i < static_cast<int>(zastaveDrzava.size()); ++i) {
    if (zastaveDrzava[i]) zastaveDrzava[i]->SetActive(i == trenutni);
  }
  // With an unknown language all flags are now off and the name text keeps what it had.
  if (trenutni < 0) return;
  const std::string& ime = Imena[trenutni];
  if (imeJezika) {
    // The Arabic name is drawn by a left-to-right renderer; the CJK names
    // pick their own glyph variants.
    imeJezika->SetText(engine().services().shaper().Shape(ime));
    imeJezika->SetLanguage(std::string(jezici::OznakaPisma(ImenaLok[trenutni])));
  }
  engine::Log::Debug(ime);
}

void SettingsEkranMT::FixObjectsForS8() {
  granicaGore = 0;
  RazmakniZaVisokEkran(objectsTop, objectsBottom);
}

// Without a camera this gives raw screen coordinates. The press point and the current point both
// come from here, so their difference stays in one unit.
engine::Vec3 SettingsEkranMT::TackaUSvetu() const {
  const engine::Vec2 p = input().PointerPosition();
  return HudCamera ? HudCamera->ScreenToWorldPoint({p.x, p.y, 0}) : engine::Vec3{p.x, p.y, 0};
}

void SettingsEkranMT::PratiPokazivac() {
  engine::Input& in = input();
  if (in.GetPointerDown() && mozeKlik) {
    const std::string ime =
        HudCamera ? HudCamera->RaycastName(in.PointerPosition(), 30.0f) : std::string();
    tackaPritiska_ = TackaUSvetu();
    vremePritiska_ = time().time();
    pritisnuto_ = true;
    // Anything that isn't a knob drags the list, including a button or empty space, so scrolling
    // can start anywhere.
    vuce_ = ime == "SliderSound"          ? Vuce::Zvuk
            : ime == "SliderVibration"    ? Vuce::Vibracija
            : ime == "SliderNotification" ? Vuce::Notifikacije
                                          : Vuce::Lista;
    const Prekidac p = vuce_ == Vuce::Zvuk        ? Prekidac::Zvuk
                       : vuce_ == Vuce::Vibracija ? Prekidac::Vibracija
                                                  : Prekidac::Notifikacije;
    // For a list drag, p holds a meaningless value and is not used.
    engine::GameObject* o = vuce_ == Vuce::Lista ? sliderHolder : Klizac(p);
    pocetakVucenja_ = o ? o->localPosition() : engine::Vec3{};
  }
  // pritisnuto_ is set only by a press made while touches are unlocked, so a finger already down
  // when the lock ends drags nothing.
  if (in.GetPointer() && mozeKlik && !StanjeDijaloga::DijalogPrikazan && pritisnuto_) {
    const engine::Vec3 t = TackaUSvetu();
    if (vuce_ == Vuce::Lista) {
      if (sliderHolder) {
        engine::Vec3 p = sliderHolder->localPosition();
        // Measured from the start of the press, not from the last frame, so overshoot isn't
        // accumulated: from 0 with the default limits, moving 2 up stops at 1.4, and coming back
        // to 1 gives 1. The std::max keeps the upper bound from falling below the lower one, which
        // std::clamp requires.
        p.y = std::clamp(pocetakVucenja_.y + (t.y - tackaPritiska_.y), granicaDole,
                         std::max(granicaDole, granicaGore));
        sliderHolder->SetLocalPosition(p);
      }
    } else if (vuce_ != Vuce::Nista) {
      // Vuce has two values, Nista and Lista, ahead of the switches, so Vuce::Zvuk (2) becomes
      // Prekidac::Zvuk (0).
      const Prekidac p = static_cast<Prekidac>(static_cast<int>(vuce_) - 2);
      const float x =
          std::clamp(pocetakVucenja_.x + (t.x - tackaPritiska_.x), -kKrajKlizaca, kKrajKlizaca);
      PostaviX(Klizac(p), x);
      Lice(p, x);
    }
  }
  if (in.GetPointerUp() && mozeKlik && pritisnuto_) {
    pustenoSada_ = true;
    // A press held exactly 0.15 s of frames is no tap.
    kratakTap_ = !engine::AtLeast(time().time() - vremePritiska_, kNajduziTap);
    if (vuce_ == Vuce::Zvuk) engine::Log::Debug("zavrsio slider sound");
    if (vuce_ == Vuce::Vibracija) engine::Log::Debug("zavrsio slider vib");
    // Settling comes before the click of the same release. Tapping a resting knob that is on keeps
    // it on here, then the click flips it off; after a longer hold the click is ignored and this
    // result stands.
    if (vuce_ != Vuce::Lista && vuce_ != Vuce::Nista) {
      Smesti(static_cast<Prekidac>(static_cast<int>(vuce_) - 2));
    }
  }
  // Runs even while touches are locked, so a press cut short by closing doesn't linger.
  if (in.GetPointerUp()) {
    pritisnuto_ = false;
    vuce_ = Vuce::Nista;
  }
}

void SettingsEkranMT::Update() {
  // Both flags describe one frame only and must be cleared before tracking, or a later key click
  // would be judged by an old release.
  pustenoSada_ = false;
  kratakTap_ = false;
  if (time().frameCount() != kadarOtvaranja_) PratiPokazivac();
  // The button convention runs the click of a release over the pressed button.
  EkranSaDugmadimaMT::Update();
  PrikaziFokusirano();
}

void SettingsEkranMT::PrikaziFokusirano() {
  // The keyboard focus scrolls the list so that the focused button shows.
  engine::GameObject* f = Fokusirano();
  if (!f || !sliderHolder || !TasteriVode()) return;
  bool uListi = false;
  // Walks up the parents, since a button may sit several levels below the list; buttons outside it
  // must not scroll it.
  for (engine::GameObject* o = f->parent(); o; o = o->parent()) uListi |= o == sliderHolder;
  auto* c = f->Get<engine::Collider>();
  if (!uListi || !c) return;
  constexpr float kVrhVidljivog = 3.1f, kDnoVidljivog = -4.4f;
  const float y = c->center().y;
  float pomak = 0;
  // Moves just far enough to reach the edge: y = -5 gives 0.6, so a list at 0 goes to 0.6, while
  // one at 1 stops at the default limit of 1.4.
  if (y < kDnoVidljivog) pomak = kDnoVidljivog - y;
  if (y > kVrhVidljivog) pomak = kVrhVidljivog - y;
  if (pomak == 0) return;
  engine::Vec3 p = sliderHolder->localPosition();
  p.y = std::clamp(p.y + pomak, granicaDole, std::max(granicaDole, granicaGore));
  sliderHolder->SetLocalPosition(p);
}

void SettingsEkranMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  // A pointer release counts only as the end of a short tap; keys always do.
  if (pustenoSada_ && !kratakTap_) return;
  if (imeObjekta == "xSettingsDugme") {
    PustiKlik();
    ZatvoriKa(poruke::kUpaliPocetniEkran);
  } else if (imeObjekta == "ZvuciDugme" || imeObjekta == "SliderSound") {
    // Applied before PustiKlik, so that call already runs at the new volume.
    Prebaci(Prekidac::Zvuk);
    PustiKlik();
  } else if (imeObjekta == "VibracijaDugme" || imeObjekta == "SliderVibration") {
    PustiKlik();
    Prebaci(Prekidac::Vibracija);
  } else if (imeObjekta == "NotifikacijeDugme" || imeObjekta == "SliderNotification") {
    PustiKlik();
    Prebaci(Prekidac::Notifikacije);
  } else if (imeObjekta == "ControlsDugme") {
    PustiKlik();
    SledecaKontrola();
  } else if (imeObjekta == "JezikDugme") {
    PustiKlik();
    // Sent directly rather than through ZatvoriKa, so there is no closing wait and touches stay
    // unlocked.
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliJezikEkran);
  } else if (imeObjekta == "ShopDugme") {
    PustiKlik();
    ZatvoriKa(poruke::kUpaliShopEkran);
  } else if (imeObjekta == "SignInDugme") {
    PustiKlik();
    poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kLogujSe);
  } else if (imeObjekta == "SignOutDugme") {
    PustiKlik();
    poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kIzlogujSe);
  } else if (imeObjekta == "PrivacyDugme") {
    PustiKlik();
    web_adrese::Otvori(engine(), web_adrese::kPolitikaPrivatnosti);
  } else if (imeObjekta == "CreditsDugme") {
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliCredits);
  } else {
    KlikNaDugmeIgara(scene(), imeObjekta);
  }
}

void SettingsEkranMT::Escape() {
  // One key press does one thing: if SkloniReklamu returns true, the screen stays open.
  if (poruke::SkloniReklamu(scene())) return;
  if (StanjeDijaloga::DijalogPrikazan) {
    engine::Log::Debug("prikazan je dijalog...preskoci");
  } else {
    ZatvoriKa(poruke::kUpaliPocetniEkran);
  }
}

void SettingsEkranMT::ZatvoriKa(std::string_view poruka) {
  mozeKlik = false;
  // Drops a closing still in its wait, so only the latest destination is sent: choosing the shop
  // and pressing Escape within 0.5 s leads to the start screen.
  StopRoutine("Zatvaranje");
  StartRoutine("Zatvaranje", Zatvaranje(std::string(poruka)));
}

// Takes the string by value because the routine resumes after the caller has returned, when a view
// could dangle. Without an animator the wait and the message still happen.
engine::Routine SettingsEkranMT::Zatvaranje(std::string poruka) {
  if (auto* a = gameObject().Get<engine::Animator>()) a->SetTrigger("Zatvori");
  co_await engine::Wait{kTrajanjeZatvaranja};
  poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruka);
}
