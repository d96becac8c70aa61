/*
 * Routes named messages between the game's objects and the host. The constructor registers two
 * groups of handlers: requests from the game, which mostly end in PozoviEclipse, and answers
 * coming back, which change shared ad state, stored counters or other scene objects. Awake keeps
 * one live instance across scene loads, then sets the theme and the settings from the store. A
 * request returns no result to its caller; whatever the host has to say arrives later as a message
 * of the second group.
 */
#include "services/komunikacija_mt.h"

#include "common/kljucevi.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "localization/xml_parser_mt.h"
#include "services/imena.h"
#include "services/konfiguracija.h"

namespace {

// Seconds between two full-screen ad attempts.
constexpr double kRazmakReklama = 30;
// A time away counts for sign-in prompting when it is more than 5 minutes and
// at most 10 minutes.
constexpr std::chrono::seconds kNajkraceOdsustvo{5 * 60};
constexpr std::chrono::seconds kNajduzeOdsustvo{10 * 60};
// The third counted return to the game offers sign-in.
constexpr int kSesijaZaPrijavu = 3;
// The fifth watched revive video earns the achievement.
constexpr int kRewindZaDostignuce = konfiguracija::kVideaZaDostignuce;
// From the fifth invite on, the invite reward is earned.
constexpr int kInviteZaNagradu = 5;
// Vibration lengths on the desktop (gamepad rumble).
constexpr int kVibracijaSkretanje = 40;
constexpr int kVibracijaKraj = 400;
// Valid theme indexes run from 0 to 3. The leaderboard list in konfiguracija.h also has one entry
// per theme, so the two counts must change together.
constexpr int kBrojTema = 4;

// A missing key counts as on; a stored value other than 1 counts as off.
bool Ukljuceno(const engine::Prefs& p, std::string_view kljuc) {
  return p.GetInt(kljuc, 1) == 1;
}

}  // namespace

KomunikacijaMT::KomunikacijaMT() {
  RegistrujHandlere();
  RegistrujPovratne();
}

void KomunikacijaMT::RegistrujHandlere() {
  using namespace imena::zahtev;
  // Registered both with and without a string, so the message is handled in either form.
  OnString(std::string(kSkloniChartboost), [this](const std::string&) { SkloniChartboost(); });
  On(std::string(kSkloniChartboost), [this] { SkloniChartboost(); });
  OnString(std::string(kReklame), [this](const std::string& l) { Reklame(l); });
  On(std::string(kPustiVideoReklame), [this] { PustiVideoReklame(); });
  On(std::string(kVibriraj), [this] { Vibracija(kVibriraj, kVibracijaSkretanje); });
  On(std::string(kVibrirajGameOver), [this] { Vibracija(kVibrirajGameOver, kVibracijaKraj); });
  OnString(std::string(kLogujDogadjaj),
           [this](const std::string& d) { PozoviEclipse(kLogujDogadjaj, d); });
  OnString("LogujDogadjajFB", [](const std::string&) {});
  OnString(std::string(kRazneFunkcije), [this](const std::string& akcija) {
    // The host gets kOnemoguciResume ahead of the action itself. PustiVideoReklame keeps the same
    // order, while Reklame sends it after its main request.
    PozoviEclipse(kOnemoguciResume, "aaa");
    PozoviEclipse(kRazneFunkcije, akcija);
  });
  On(std::string(kOnemoguciResume), [this] { PozoviEclipse(kOnemoguciResume, "aaa"); });
  OnString(std::string(kShareSlikeDefault),
           [this](const std::string& p) { PozoviEclipse(kShareSlikeDefault, p); });
  OnString(std::string(kShareSlikeFB),
           [this](const std::string& p) { PozoviEclipse(kShareSlikeFB, p); });
  OnString("ShareSlikeTW", [this](const std::string& p) { ShareSlikeTW(p); });
}

void KomunikacijaMT::RegistrujPovratne() {
  using namespace imena::povratni;
  // The flag and the blocker object change as a pair: both go on here and both go off with
  // kChartboostSklonjen. The ad that the game draws itself raises the same flag but leaves the
  // blocker alone.
  OnString(std::string(kChartboostPrikazan), [this](const std::string&) {
    Chartboost = true;
    PostaviBlokator(true);
  });
  OnString(std::string(kChartboostSklonjen), [this](const std::string&) {
    Chartboost = false;
    PostaviBlokator(false);
  });
  OnString(std::string(kProverioReklame), [this](const std::string& odgovor) {
    // The revive or end screen takes the finish dialog's place.
    SendMessage(imena::kScreenshotKontroler, imena::kSkloniFinishDialog);
    // The comparison is exact: an answer that differs from kIma in any way leads to the end
    // screen.
    SendMessage(imena::kKontrolaProtoka,
                odgovor == imena::kIma ? imena::kUpaliReviveEkran : imena::kUpaliKrajEkran);
  });
  OnString(std::string(kProverioVideoReklameShop), [](const std::string& arg) {
    engine::Log::Info("proverio videoShop: " + arg);
    imaVideoReklame = true;
  });
  // While a video plays the game is silent, when its sound is on at all.
  OnString(std::string(kPustioVideoReklame), [this](const std::string&) {
    if (StanjeSettinga::sound) audio().SetVolume(0);
  });
  // Restores full volume, the same level PodesiNaPocetku sets when sound is on, and not whatever
  // level was in force before the video.
  OnString(std::string(kZavrsioVideoReklame), [this](const std::string&) {
    if (StanjeSettinga::sound) audio().SetVolume(1);
  });
  OnString(std::string(kOdgledaoCeoVideo), [this](const std::string&) { OdgledaoCeoVideo(); });
  OnString(std::string(kSkipovaoVideo),
           [](const std::string&) { engine::Log::Info("preskocio video"); });
  OnString(std::string(kPodesavamAkoImaInstalirane),
           [this](const std::string& ime) { PromeniAplikaciju(ime, true); });
  OnString(std::string(kPodesavamAkoNemaInstalirane),
           [this](const std::string& ime) { PromeniAplikaciju(ime, false); });
  // Stores for every listed app the same marker that PromeniAplikaciju writes for one.
  OnString(std::string(kUkljuciSve), [this](const std::string&) {
    for (const auto& a : imena::kDrustveneAplikacije) prefs().SetString(a.kljuc, "sadsad");
    engine::Log::Info("Init sucess");
  });
  OnString(std::string(kPoslaoInvite), [this](const std::string&) { PoslaoInvite(); });
  OnString(std::string(kPodesiAdTitleInterstitial), [](const std::string& t) {
    adtitleFaceInterstitial = t;
    engine::Log::Info("PodesiAdTitleInterstitial : " + t);
  });
  OnString(std::string(kPodesiDescriptionInterstitial),
           [](const std::string& t) { adDescriptionInterstitial = t; });
  OnString(std::string(kPodesiCallToActionInterstitial),
           [](const std::string& t) { adCalltoActionFaceInterstitial = t; });
  OnString(std::string(kPodesiAdChoiceUrlInterstitial),
           [](const std::string& t) { adAdChoiceUrlInterstitial = t; });
  OnString(std::string(kOglasJeSaVelikuSliku), [](const std::string&) {});
  OnString(std::string(kUcitanNativeAdZaInterstitial), [](const std::string&) {});
  OnString(std::string(kProveriCene), [this](const std::string& s) { ProveriCene(s); });
}

void KomunikacijaMT::Awake() {
  // Without a wired table the scene's "XMLParser" serves, if there is one.
  if (!language) {
    if (engine::GameObject* o = scene().FindIncludingInactive(imena::kXmlParser)) {
      language = o->Get<xmlParserMT>();
    }
  }
  // Only the first bridge takes this branch. It must survive reloads, because later bridges find
  // it through `instance` and hand their scene references to it.
  if (instance == nullptr) {
    instance = this;
    gameObject().SetSurviveReload(true);
  } else if (instance != this) {
    // The scene was loaded again: the live bridge takes this load's objects,
    // since the ones it held went with the old scene. A native ad it has
    // shown stays shown: it shows at most once per run.
    instance->language = language;
    instance->onemoguciKlikChartboost = onemoguciKlikChartboost;
    instance->nativeInterstitialObject = nativeInterstitialObject;
    instance->icon = icon;
    instance->textures = textures;
    scene().Destroy(&gameObject());
  }
  // Gives the time away a real starting point even before the first pause. The steps from here on
  // also run on a duplicate bridge, so each scene load reads the theme and settings again and has
  // its own language table apply the language.
  vremeIzlaskaIzAplikacije = time().Now();
  PrviPutIliTema();
  PodesiNaPocetku();
  if (language) language->PromeniJezik();
}

void KomunikacijaMT::OnDestroy() {
  // A duplicate bridge is destroyed while the first one lives on, so the pointer is cleared only
  // by the bridge it points to.
  if (instance == this) instance = nullptr;
}

// An engine that goes away frees its objects without their last hooks.
KomunikacijaMT::~KomunikacijaMT() {
  if (instance == this) instance = nullptr;
}

void KomunikacijaMT::PrviPutIliTema() {
  engine::Prefs& p = prefs();
  if (p.HasKey(kljuc::kPokrenuoNekad)) {
    // A stored theme outside the four starts the first one.
    const int tema = p.GetInt(kljuc::kTemaBroj, 0);
    // A stored 3 is kept, while 4 or -1 becomes 0. Only the value in memory is corrected; the
    // stored one stays as it was.
    StanjePocetnogEkrana::temaBroj = tema >= 0 && tema < kBrojTema ? tema : 0;
    return;
  }
  p.SetInt(kljuc::kTemaBroj, 0);
  StanjePocetnogEkrana::temaBroj = 0;
  p.SetInt(kljuc::kMuzikaOn, 1);
  p.SetInt(kljuc::kVibracijaOn, 1);
  p.SetInt(kljuc::kNotifikacijeOn, 1);
  // Only the existence of this key is tested above, not its text. It is set after the defaults, so
  // it marks them as complete.
  p.SetString(kljuc::kPokrenuoNekad, "aaa");
}

// Copies the three stored switches into the shared StanjeSettinga flags. Vibracija, the video
// handlers and OnApplicationPause test those flags and do not go back to the store, so a change
// made in the store alone does not reach them until this runs again.
void KomunikacijaMT::PodesiNaPocetku() {
  const engine::Prefs& p = prefs();
  if (Ukljuceno(p, kljuc::kMuzikaOn)) {
    StanjeSettinga::sound = true;
    audio().SetVolume(1);
    engine::Log::Info("zvuk upaljen");
  } else {
    StanjeSettinga::sound = false;
    audio().SetVolume(0);
    engine::Log::Info("zvuk ugasen");
  }
  StanjeSettinga::vibration = Ukljuceno(p, kljuc::kVibracijaOn);
  StanjeSettinga::notifications = Ukljuceno(p, kljuc::kNotifikacijeOn);
  // With notifications off, the reminders already planned are withdrawn.
  if (!StanjeSettinga::notifications) {
    PozoviEclipse(imena::zahtev::kBrisiSveNotifikacije, "aaa");
  }
}

// Handles both directions: going away records the time and may plan a reminder, coming back
// measures the absence and may count it towards the sign-in offer.
void KomunikacijaMT::OnApplicationPause(bool paused) {
  if (paused) {
    vremeIzlaskaIzAplikacije = time().Now();
    if (StanjeSettinga::notifications) SendMessage(imena::kXmlParser, imena::kZakaziNotifikaciju);
    return;
  }
  // While the flag is still set, a resume only clears it and is not measured as a return.
  if (prviPut) {
    prviPut = false;
    return;
  }
  const auto odsustvo = time().Now() - vremeIzlaskaIzAplikacije;
  engine::Log::Info(std::to_string(std::chrono::duration<double>(odsustvo).count()));
  const double sekunde = std::chrono::duration<double>(odsustvo).count();
  // An absence of 240 s is too short and one of 660 s too long, so neither is counted; 420 s is.
  if (engine::MoreThan(sekunde, kNajduzeOdsustvo.count()) ||
      !engine::MoreThan(sekunde, kNajkraceOdsustvo.count())) {
    return;
  }
  const int sesija = prefs().NextCount(kljuc::kSesijaGplay);
  prefs().SetInt(kljuc::kSesijaGplay, sesija);
  engine::Log::Info("sesija gplay " + std::to_string(sesija));
  // Tests for equality, so the offer goes out at the third counted return and is not repeated at
  // the fourth or later ones.
  if (sesija == kSesijaZaPrijavu) SendMessage(imena::kGooglePlay, imena::kLogujSe);
}

void KomunikacijaMT::PozoviEclipse(std::string_view imeFunkcije, std::string_view parametar) {
  engine().services().host().Request(std::string(imeFunkcije), std::string(parametar));
}

// Closes one ad per call. If the game's own ad is up, it is switched off and the host is not
// asked; otherwise the request goes to the host.
void KomunikacijaMT::SkloniChartboost() {
  if (nativeInterstitialObject && nativeInterstitialObject->activeInHierarchy()) {
    nativeInterstitialObject->SetActive(false);
    return;
  }
  PozoviEclipse(imena::zahtev::kSkloniChartboost, "aaa");
}

void KomunikacijaMT::Reklame(const std::string& lokacija) {
  const double t = time().realtimeSinceStartup();
  // With the last accepted attempt at 100 s, a call at 120 s is refused and one at 130 s goes
  // through.
  if (!engine::AtLeast(t - vremeZadnjegPrikaza, kRazmakReklama)) {
    engine::Log::Info("nije proslo 30 sekundi");
    return;
  }
  // Stamped before anything is known to have been shown, so an accepted attempt that the host
  // cannot fill still starts a new wait. Refused attempts do not move the time.
  vremeZadnjegPrikaza = t;
  if (unifiedNativeAdFullyLoaded && nativeInterstitialObject) {
    // Using the native ad clears its flag, so the next accepted attempt goes to the host unless
    // the flag has been raised again. `lokacija` plays no part on this path.
    unifiedNativeAdFullyLoaded = false;
    nativeInterstitialObject->SetActive(true);
    return;
  }
  PozoviEclipse(imena::zahtev::kReklame, lokacija);
  PozoviEclipse(imena::zahtev::kOnemoguciResume, "aaa");
}

void KomunikacijaMT::PustiVideoReklame() {
  PozoviEclipse(imena::zahtev::kOnemoguciResume, "aaa");
  PozoviEclipse(imena::zahtev::kPustiVideoReklame, "aaaa");
}

// The vibration switch is tested here, so both registered vibration messages obey it.
void KomunikacijaMT::Vibracija(std::string_view zahtev, int milisekunde) {
  if (!StanjeSettinga::vibration) return;
  PozoviEclipse(zahtev, "");
  engine().services().Vibrate(milisekunde);
}

// Pays for a video watched to the end; the handler for a skipped one only logs. The finish dialog
// is dismissed before kOzivi is sent, and that dismissal also keeps a KrajIgre routine still
// waiting from opening the dialog over the revived game.
void KomunikacijaMT::OdgledaoCeoVideo() {
  PozoviEclipse(imena::zahtev::kLogujDogadjaj, "oziveo");
  const int broj = prefs().NextCount(kljuc::kBrojRewind);
  prefs().SetInt(kljuc::kBrojRewind, broj);
  if (broj == kRewindZaDostignuce) SendMessage(imena::kGooglePlay, imena::kDostigao5Rewind);
  // No finish dialog stays over a game that plays on.
  SendMessage(imena::kScreenshotKontroler, imena::kSkloniFinishDialog);
  SendMessage(imena::kKontrolaProtoka, imena::kOzivi);
}

void KomunikacijaMT::PoslaoInvite() {
  const int n = prefs().NextCount(kljuc::kBrojInvite);
  // The fourth invite leaves the key unset, the fifth sets it, and later ones write the same value
  // again.
  if (n >= kInviteZaNagradu) prefs().SetString(kljuc::kInvite, "aaa");
  prefs().SetInt(kljuc::kBrojInvite, n);
  // Comes after both writes, so a shop refreshed here can read the new state. The dialog message
  // that follows goes out for every invite, not just the fifth.
  OsveziShop();
  SendMessage(imena::kKontrolaProtoka, imena::kUpaliRewardDijalog, std::string("fbinvite"));
}

// "Installed" is stored as the presence of the app's key, so a missing app has its key deleted.
// The loop does not stop at a match, so entries sharing a name would change together. An unknown
// name changes no key but still refreshes the shop.
void KomunikacijaMT::PromeniAplikaciju(const std::string& ime, bool ima) {
  for (const auto& a : imena::kDrustveneAplikacije) {
    if (a.ime != ime) continue;
    if (ima) {
      prefs().SetString(a.kljuc, "sadsad");
    } else {
      prefs().DeleteKey(a.kljuc);
    }
  }
  OsveziShop();
}

void KomunikacijaMT::OsveziShop() {
  if (engine::GameObject* shop = Find(imena::kShopZaCoinsEkran)) {
    SendMessage(shop, imena::kPodesiDugmicePosleProvere);
  }
}

void KomunikacijaMT::PostaviBlokator(bool upaljen) {
  if (onemoguciKlikChartboost) onemoguciKlikChartboost->SetActive(upaljen);
}

void KomunikacijaMT::ProveriInstaliraneAplikacije() {
  PozoviEclipse(imena::zahtev::kProveriInstaliraneAplikacije, "aa");
}

void KomunikacijaMT::ProveravajVideoReklame() {
  PozoviEclipse(imena::zahtev::kProveravajVideoReklame, "aa");
}

std::string KomunikacijaMT::TrenutniJezik() const {
  return StanjeJezika::jezik;
}

void KomunikacijaMT::Tvitni() {
  PozoviEclipse(imena::zahtev::kTvitni, TrenutniJezik());
}

void KomunikacijaMT::ShareSlikeTW(const std::string& putanja) {
  engine().services().sharing().Share(putanja, TrenutniJezik());
}

void KomunikacijaMT::OtvoriNativeInterstitialAd() {
  engine::Log::Info("OtvoriNativeInterstitialAd");
}
