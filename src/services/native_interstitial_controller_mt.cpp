/*
 * Fills and runs the ad that the game draws itself. Switching the object on mutes the sound, picks
 * a layout and fills it from the bridge; switching it off undoes this in OnDisable, so each way of
 * closing only has to deactivate the object. While the ad is up, Update turns a press and a
 * release on the same named object into a click. The shared Chartboost flag is raised when a
 * layout is filled and lowered on closing.
 */
#include "services/native_interstitial_controller_mt.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "localization/dodatne_pozicije.h"
#include "localization/xml_parser_mt.h"
#include "services/imena.h"
#include "services/stand_ins/lokalne_reklame.h"

namespace {
// Four openings in five show the second layout.
constexpr int kPragDrugogRasporeda = 20;
constexpr float kDometPogotka = 30;
constexpr const char* kDugmePritisnuto = "dugmePritisnuto";
// This and the next two are scene object names as RaycastName returns them; renaming an object in
// the scene without changing its constant here disables its click.
constexpr const char* kZatvori = "xDugmeNativeInterstitial";
constexpr const char* kOglas = "NativeInterstitialDugme";
constexpr const char* kAdChoices = "adchoicesDugme";
}  // namespace

// Compares the picture's proportions with the box's to find which side limits the size, then cuts
// fractions off. In a box of 923 x 512, a 1200 x 600 picture has ratio 2 against about 1.8, so it
// becomes 923 x 461; a 500 x 500 one becomes 512 x 512. Small pictures are enlarged too. A side of
// zero or less gives 0 x 0, which also avoids dividing by zero.
VelicinaSlike UklopiSliku(int sirina, int visina, float W, float H) {
  if (sirina <= 0 || visina <= 0 || W <= 0 || H <= 0) return {};
  // The cast has to come before the division: in integers 1200 / 627 would be 1.
  const double m = static_cast<double>(sirina) / visina;
  if (m < static_cast<double>(W) / H) return {static_cast<int>(m * H), static_cast<int>(H)};
  return {static_cast<int>(W), static_cast<int>(W / m)};
}

NativeInterstitialControllerMT::NativeInterstitialControllerMT() {
  On("ZatvoriSve", [this] { ZatvoriSve(); });
  On("KlikNaAdchoice", [this] { KlikNaAdchoice(); });
  On("UgasiDijaloge", [this] { UgasiDijaloge(); });
}

void NativeInterstitialControllerMT::OnEnable() {
  // Saved before muting and before the early exits below, since deactivating the object leads to
  // OnDisable, which restores this value.
  prethodniVolume = audio().volume();
  audio().SetVolume(0);
  // Asks OnDisable to request a new ad; a click on the ad itself takes this back.
  ponovi = true;
  const int r = random().Range(0, 100);
  // A draw of 0 to 19 picks index 0, and 20 or more picks index 1.
  izabraniRaspored = r >= kPragDrugogRasporeda ? 1 : 0;
  KomunikacijaMT* most = KomunikacijaMT::instance;
  if (!most) {
    gameObject().SetActive(false);
    return;
  }
  const bool prijavljen =
      izabraniRaspored == 0 ? most->RegisterForDialog1() : most->RegisterForDialog2();
  if (!prijavljen) {
    gameObject().SetActive(false);
    return;
  }
  Popuni(izabraniRaspored, *most);
}

// The house ad's lines are recognised by exact equality with the LokalneReklame constants; a text
// that differs by one character is treated as outside content.
std::string NativeInterstitialControllerMT::UJeziku(const std::string& tekst) {
  // The house ad's own lines are the game's: the player reads them in the
  // current language. Other content shows as it came, shaped for the script.
  if (tekst == LokalneReklame::kNativniOpis) {
    return xmlParserMT::Tekst(scene(), pozicija::kNativniOpis, tekst);
  }
  if (tekst == LokalneReklame::kNativniPoziv) {
    return xmlParserMT::Tekst(scene(), pozicija::kNativniPoziv, tekst);
  }
  return xmlParserMT::Oblikovan(scene(), tekst);
}

// `raspored` must be 0 or 1, because it indexes both arrays unchecked. Scene references left null
// are skipped one by one.
void NativeInterstitialControllerMT::Popuni(int raspored, KomunikacijaMT& most) {
  KomunikacijaMT::Chartboost = true;
  Raspored& r = rasporedi[raspored];
  if (oznaka) oznaka->SetText(xmlParserMT::Tekst(scene(), pozicija::kOznakaReklame, "Ad"));
  if (r.title) r.title->SetText(UJeziku(KomunikacijaMT::adtitleFaceInterstitial));
  if (r.callToAction) {
    r.callToAction->SetText(UJeziku(KomunikacijaMT::adCalltoActionFaceInterstitial));
  }
  if (r.description) r.description->SetText(UJeziku(KomunikacijaMT::adDescriptionInterstitial));
  // With no picture at all the layout shows its texts alone.
  const Tekstura* velika = most.textures.empty() ? nullptr : &most.textures.front();
  // Without an icon the large picture serves in the small place too. The small one keeps its own
  // pixel size, while the large one is fitted to the layout's box.
  const Tekstura* mala = most.icon ? &*most.icon : velika;
  if (mala) {
    velicinaMale = {mala->sirina, mala->visina};
    PostaviSliku(r.slika, *mala, velicinaMale);
  }
  if (velika) {
    velicinaVelike = UklopiSliku(velika->sirina, velika->visina, r.sirinaBig, r.visinaBig);
    PostaviSliku(r.slikaBig, *velika, velicinaVelike);
  }
  // Switched on last, so the layout appears with its contents already set.
  if (dijalozi[raspored]) dijalozi[raspored]->SetActive(true);
}

void NativeInterstitialControllerMT::PostaviSliku(engine::GameObject* o, const Tekstura& t,
                                                  VelicinaSlike v) {
  if (!o) return;
  if (auto* s = o->Get<engine::SpriteRenderer>()) s->SetPicture(t.slika);
  // At the default 1/200, a width of 400 pixels gives a scale of 2.
  o->SetLocalScale({v.sirina * jedinicaPoPikselu, v.visina * jedinicaPoPikselu, 1});
}

void NativeInterstitialControllerMT::OnDisable() {
  audio().SetVolume(prethodniVolume);
  KomunikacijaMT::Chartboost = false;
  if (ponovi && Find(imena::kKomunikacija) && KomunikacijaMT::instance) {
    KomunikacijaMT::instance->UcitajNoviNativeInterstitialAd();
  }
  UgasiDijaloge();
  izabraniRaspored = -1;
  // Forgets a press still held at closing, so a release after the next opening cannot complete it.
  pritisnuto_.clear();
}

void NativeInterstitialControllerMT::UgasiDijaloge() {
  for (engine::GameObject* d : dijalozi) {
    if (d) d->SetActive(false);
  }
}

void NativeInterstitialControllerMT::ZatvoriSve() {
  engine::Log::Info("zatvara native ad");
  gameObject().SetActive(false);
}

void NativeInterstitialControllerMT::OtvoriAdChoices() {
  // Only a web address is handed to the browser; anything else is refused.
  engine().services().OpenUrl(KomunikacijaMT::adAdChoiceUrlInterstitial);
}

void NativeInterstitialControllerMT::KlikNaAdchoice() {
  engine::Log::Info("otvara adchoices3");
  OtvoriAdChoices();
}

// An empty name means the press hit nothing. Objects that are not found or have no Animator are
// skipped.
void NativeInterstitialControllerMT::PostaviDugme(const std::string& ime, bool pritisnuto) {
  if (ime.empty()) return;
  engine::GameObject* o = scene().Find(ime);
  if (auto* a = o ? o->Get<engine::Animator>() : nullptr) a->SetBool(kDugmePritisnuto, pritisnuto);
}

void NativeInterstitialControllerMT::Update() {
  if (!HudCamera) return;
  const engine::Input& in = input();
  if (in.GetPointerDown()) {
    pritisnuto_ = HudCamera->RaycastName(in.PointerPosition(), kDometPogotka);
    PostaviDugme(pritisnuto_, true);
  }
  if (in.GetPointerUp()) {
    const std::string ispod = HudCamera->RaycastName(in.PointerPosition(), kDometPogotka);
    // Taken into a local and cleared first, because the click below may close the ad, and
    // OnDisable clears the member. A release elsewhere cancels the click, but the button still
    // returns to its unpressed state.
    const std::string bilo = std::exchange(pritisnuto_, {});
    if (!bilo.empty() && ispod == bilo) KlikNa2DObjekat(bilo);
    PostaviDugme(bilo, false);
  }
}

void NativeInterstitialControllerMT::KlikNa2DObjekat(const std::string& ime) {
  engine::Log::Info("KlikNa2DObjekat native ad: " + ime);
  if (ime == kZatvori) {
    engine::Log::Info("zatvara native ad");
    gameObject().SetActive(false);
  } else if (ime == kOglas) {
    engine::Log::Info("OtvoriNativeAd");
    // Must be cleared before the object is switched off, since OnDisable reads it to decide on
    // requesting a new ad.
    ponovi = false;
    if (Find(imena::kKomunikacija) && KomunikacijaMT::instance) {
      KomunikacijaMT::instance->OtvoriNativeInterstitialAd();
    }
    gameObject().SetActive(false);
  } else if (ime == kAdChoices) {
    engine::Log::Info("otvara adchoices");
    OtvoriAdChoices();
  }
}
