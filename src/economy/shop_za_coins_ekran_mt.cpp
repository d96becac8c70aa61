#include "economy/shop_za_coins_ekran_mt.h"

#include <algorithm>
#include <array>

#include "common/kljucevi.h"
#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "economy/kontrola_dividera.h"
#include "economy/novcanik.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "screens/visok_ekran.h"
#include "screens/zvuci_sve.h"
#include "services/google_ad_manager.h"
#include "services/komunikacija_mt.h"

namespace {

constexpr float kZakljucanoPosleOtvaranja = 0.8f;
constexpr float kTrajanjeZatvaranja = 0.5f;
constexpr float kCekanjeNagrade = 0.5f;
constexpr float kRazmakProvereVidea = 1.0f;
constexpr engine::Vec3 kListaPostavljena{0, 2.4f, 0};
constexpr engine::Vec3 kListaUMirovanju{0, 0, 0};
constexpr int kNagradaZaVideo = 100;
// The host's confirmations: the value they store and what they pay.
constexpr std::string_view kPotvrdjeno = "aaa";
constexpr int kNagradaZaTvit = 300;
constexpr int kNagradaZaSer = 200;
constexpr int kVideo = 0;
constexpr int kVk = 7;

constexpr std::string_view kKomunikacija = poruke::kKomunikacija;

// One social action of the list: what the bridge is asked, the pending flag,
// the key that marks it done, the analytics event and the reward on return.
struct Akcija {
  int item;                        // "item<n>"
  std::string_view razneFunkcije;  // the bridge's action; empty: a tweet (`Tvitni`)
  // A pointer to the shop's own flag lets the click and the payout handle every action with the
  // same code.
  bool ShopZaCoinsEkranMT::*pending;
  std::string_view kljuc;
  std::string_view vrednost;
  std::string_view dogadjaj;
  int nagrada;
};

// The rewards here are paid on return to the game. A confirmed tweet or share is paid by Tvitnuo
// or Sherovao with their own amounts.
constexpr std::array<Akcija, 7> kAkcije{{
    {2, "LikeCompany", &ShopZaCoinsEkranMT::companylike, kljuc::kLikeCompany, "ss",
     "ShopLikeCompany", 80},
    {3, "LikeGame", &ShopZaCoinsEkranMT::facelike, kljuc::kLikeGame, "ss", "ShopLikeGame", 80},
    {4, "FollowOnTwitter", &ShopZaCoinsEkranMT::followTW, kljuc::kFollowOnTwitter, "aaa",
     "ShopPocinjeFollowTW", 50},
    {5, "", &ShopZaCoinsEkranMT::tweetTW, kljuc::kTweet, "aaa", "ShopPocinjeShareTW", 100},
    {6, "Share", &ShopZaCoinsEkranMT::share, kljuc::kShare, "ss", "ShopObicanShare", 100},
    {7, "FollowOnVK", &ShopZaCoinsEkranMT::followonvk, kljuc::kVk, "ss", "ShopFollowOnVK", 50},
    {8, "YouTube", &ShopZaCoinsEkranMT::youtube, kljuc::kYoutube, "ss", "ShopFollowYoutube", 200},
}};

// The order in which pending rewards are paid, one per return (items).
constexpr std::array<int, 7> kRedIsplate{2, 3, 6, 7, 8, 4, 5};

// Null for numbers without a social action, such as 0, 1 and 9. NagradaPriPovratku uses the result
// unchecked, so every number in kRedIsplate needs a row in kAkcije.
const Akcija* AkcijaZa(int item) {
  for (const Akcija& a : kAkcije) {
    if (a.item == item) return &a;
  }
  return nullptr;
}

// The item number of "item<n>", or -1.
int BrojItema(std::string_view ime) {
  constexpr std::string_view kPrefiks = "item";
  // Exactly one character may follow the prefix: "item7" gives 7, while "item" and "item12" give
  // -1.
  if (ime.size() != kPrefiks.size() + 1 || ime.substr(0, kPrefiks.size()) != kPrefiks) return -1;
  const char c = ime.back();
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

}  // namespace

ShopZaCoinsEkranMT::ShopZaCoinsEkranMT()
    : EkranSaDugmadimaMT(PravilaShopa()), ziv_(std::make_shared<ShopZaCoinsEkranMT*>(this)) {
  On("PodesiDugmicePosleProvere", [this] { PodesiDugmicePosleProvere(); });
  OnString("Tvitnuo", [this](const std::string& s) { Tvitnuo(s); });
  OnString("Sherovao", [this](const std::string& s) { Sherovao(s); });
  On("FixObjectsForS8", [this] { FixObjectsForS8(); });
}

void ShopZaCoinsEkranMT::NapraviPozicije() {
  for (int i = 0; i < kBrojPozicija; ++i) {
    // Slots run downwards 1.1 apart, so slot 0 is at y -0.491 and slot 2 at y -2.691.
    PozicijeDugmica[static_cast<size_t>(i)] = {0, -0.491f - 1.1f * static_cast<float>(i), 0};
  }
}

void ShopZaCoinsEkranMT::OnEnable() {
  EkranSaDugmadimaMT::OnEnable();
  NapraviPozicije();
  mozeKlik = false;
  StartRoutine("Otkljucaj", Otkljucaj());
  kom = nullptr;
  if (engine::GameObject* k = Find(kKomunikacija)) kom = k->Get<KomunikacijaMT>();
  if (kom) {
    kom->ProveriInstaliraneAplikacije();
  } else {
    PodesiDugmice();
  }
  PodesiDugmice();
}

void ShopZaCoinsEkranMT::Start() {
  NapraviPozicije();
  if (sliderHolder) sliderHolder->SetLocalPosition(kListaUMirovanju);
  PodesiDugmice();
}

void ShopZaCoinsEkranMT::OnDisable() {
  EkranSaDugmadimaMT::OnDisable();
  if (sliderHolder) sliderHolder->SetLocalPosition(kListaUMirovanju);
  // ProveraVidea loops without an end of its own, so it has to be stopped here;
  // PodesiDugmicePosleProvere starts it again.
  StopRoutine("ProveraVidea");
}

engine::Routine ShopZaCoinsEkranMT::Otkljucaj() {
  co_await engine::Wait{kZakljucanoPosleOtvaranja};
  mozeKlik = true;
}

int ShopZaCoinsEkranMT::PodesiDugmice() {
  if (sliderHolder) sliderHolder->SetLocalPosition(kListaPostavljena);
  engine::Prefs& p = prefs();
  const bool video = StanjeKomunikacije::imaVideoReklame;
  // The entries in the list's order, each with whether it counts.
  struct Red {
    int item;
    bool broji;
  };
  const std::array<Red, 6> redovi{{
      {kVideo, video},
      {kVk, !p.HasKey(kljuc::kVk) && p.HasKey(kljuc::kImaVK)},
      {2, !p.HasKey(kljuc::kLikeCompany) && p.HasKey(kljuc::kImaFacebook)},
      {6, !p.HasKey(kljuc::kShare)},
      {4, !p.HasKey(kljuc::kFollowOnTwitter) && p.HasKey(kljuc::kImaTwitter)},
      {5, !p.HasKey(kljuc::kTweet) && p.HasKey(kljuc::kImaTwitter)},
  }};
  int n = 0;
  int slot = 0;
  for (const Red& r : redovi) {
    engine::GameObject* d = static_cast<size_t>(r.item) < Dugmici.size()
                                ? Dugmici[static_cast<size_t>(r.item)]
                                : nullptr;
    if (r.broji) ++n;
    // The video entry is always shown (loading until a video is ready); a
    // counted entry takes the next slot; the others stay out of the list, so
    // entries never overlap, leave gaps or move when the video comes.
    const bool prikazan = d && (r.broji || r.item == kVideo);
    if (prikazan) d->SetLocalPosition(PozicijeDugmica[static_cast<size_t>(slot++)]);
    if (d) d->SetActive(prikazan);
  }
  for (engine::GameObject* o : videoSpreman) o->SetActive(video);
  for (engine::GameObject* o : videoSeUcitava) o->SetActive(!video);
  // What this layout was made for, whichever way the shop was opened and in
  // whatever order its start-up and the host's answers came.
  podesioEkrane = !video;
  // The dividers sit between the entries shown.
  if (divideri) divideri->PodesiDividere(slot);
  if (ukras) ukras->SetActive(slot <= kRedovaUzUkras);
  Changed();
  return n;
}

void ShopZaCoinsEkranMT::PodesiDugmicePosleProvere() {
  PodesiDugmice();
  // The running check is stopped first so that the new one begins with a check at once.
  StopRoutine("ProveraVidea");
  StartRoutine("ProveraVidea", ProveraVidea());
}

engine::Routine ShopZaCoinsEkranMT::ProveraVidea() {
  for (;;) {
    // Laid out again when the video came or went since the last layout.
    if (StanjeKomunikacije::imaVideoReklame == podesioEkrane) PodesiDugmice();
    if (kom) kom->ProveravajVideoReklame();
    co_await engine::Wait{kRazmakProvereVidea};
  }
}

void ShopZaCoinsEkranMT::Tvitnuo(const std::string&) {
  Potvrdjeno(kljuc::kTweet, &ShopZaCoinsEkranMT::tweetTW, kNagradaZaTvit);
}

void ShopZaCoinsEkranMT::Sherovao(const std::string&) {
  Potvrdjeno(kljuc::kShare, &ShopZaCoinsEkranMT::share, kNagradaZaSer);
}

void ShopZaCoinsEkranMT::Potvrdjeno(std::string_view kljucAkcije, bool ShopZaCoinsEkranMT::*pending,
                                    int nagrada) {
  // Due while this shop's tap waits for its reward, or while the key does not
  // hold the confirmed value yet; a repeated confirmation pays nothing.
  const bool duguje = this->*pending || prefs().GetString(kljucAkcije) != kPotvrdjeno;
  this->*pending = false;
  if (duguje) novcanik::UplatiSaKljucem(prefs(), kljucAkcije, kPotvrdjeno, nagrada);
  PodesiDugmice();
}

void ShopZaCoinsEkranMT::FixObjectsForS8() {
  RazmakniZaVisokEkran(objectsTop, objectsBottom);
}

void ShopZaCoinsEkranMT::Escape() {
  if (poruke::SkloniReklamu(scene())) return;
  if (!StanjeDijaloga::DijalogPrikazan) {
    Zatvori(poruke::kUpaliPocetniEkran);
  }
}

void ShopZaCoinsEkranMT::Zatvori(std::string_view poruka) {
  // The text is copied into the routine because the view may no longer be valid when the message
  // goes out half a second later.
  StartRoutine("Zatvaranje", Zatvaranje(std::string(poruka)));
}

engine::Routine ShopZaCoinsEkranMT::Zatvaranje(std::string poruka) {
  mozeKlik = false;
  if (auto* a = gameObject().Get<engine::Animator>()) a->SetTrigger("Zatvori");
  // The flow is told only after the wait, which leaves the closing animation time to play.
  co_await engine::Wait{kTrajanjeZatvaranja};
  poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruka);
}

bool ShopZaCoinsEkranMT::PrimaFokus(std::string_view ime) const {
  constexpr std::string_view kStavka = "item";
  if (JeDugme(ime)) return true;
  // The bare word "item" is refused here, since all_of is true for an empty range.
  if (!ime.starts_with(kStavka) || ime.size() == kStavka.size()) return false;
  return std::all_of(ime.begin() + kStavka.size(), ime.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

void ShopZaCoinsEkranMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  // Every click sounds, on empty space and unknown names too.
  if (kojiZvuk) kojiZvuk->PustiZvuk(poruke::zvuk::kKlik);
  if (imeObjekta == "xDugme") {
    Zatvori(poruke::kUpaliPocetniEkran);
  } else if (imeObjekta == "SettingsDugme") {
    Zatvori(poruke::kUpaliSettingsEkran);
  } else if (imeObjekta == "LeaderboardDugme") {
    poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kShowAllLeaderboards);
  } else if (imeObjekta == "AchievementsDugme") {
    PustiKlik();
    poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kPrikaziAchivmente);
  } else if (imeObjekta == "MoreGamesDugme") {
    if (Find(kKomunikacija))
      poruke::Posalji(scene(), kKomunikacija, poruke::kRazneFunkcije, std::string("MoreGames"));
  } else {
    // Unknown names give -1, which matches no branch below, so they do nothing beyond the click
    // sound.
    const int item = BrojItema(imeObjekta);
    if (item == 0) {
      PustiKlik();
      GledajVideo();
    } else if (item == 1) {
      PustiKlik();
      if (kom)
        poruke::Posalji(scene(), kKomunikacija, poruke::kRazneFunkcije, std::string("Invite"));
    } else if (item == 9) {
      PustiKlik();
      poruke::Posalji(scene(), poruke::kKontrolaProtoka, "UpaliMiniGames");
    } else if (item > 1) {
      DrustvenaAkcija(item);
    }
  }
}

// Storing the key at the click takes the entry out of the list at the next layout, whether or not
// the action is finished. The reward waits in the pending flag for NagradaPriPovratku.
void ShopZaCoinsEkranMT::DrustvenaAkcija(int item) {
  const Akcija* a = AkcijaZa(item);
  if (!a) return;
  PustiKlik();
  if (a->razneFunkcije.empty()) {
    // A tweet: the key first, then the host, then the pending reward.
    prefs().SetString(a->kljuc, a->vrednost);
    if (kom) kom->Tvitni();
    this->*(a->pending) = true;
  } else {
    if (kom)
      poruke::Posalji(scene(), kKomunikacija, poruke::kRazneFunkcije,
                      std::string(a->razneFunkcije));
    this->*(a->pending) = true;
    prefs().SetString(a->kljuc, a->vrednost);
  }
  if (Find(kKomunikacija)) {
    poruke::Posalji(scene(), kKomunikacija, poruke::kLogujDogadjaj, std::string(a->dogadjaj));
    poruke::Posalji(scene(), kKomunikacija, "LogujDogadjajFB", std::string(a->dogadjaj));
  }
}

void ShopZaCoinsEkranMT::OnApplicationPause(bool paused) {
  // Only the return to the game pays; going into the background does nothing.
  if (!paused) StartRoutine("NagradaPriPovratku", NagradaPriPovratku());
}

engine::Routine ShopZaCoinsEkranMT::NagradaPriPovratku() {
  // Pays the first pending action in kRedIsplate and leaves the others set. With Share and
  // LikeCompany both pending, this return pays 80 and the next one 100.
  for (int item : kRedIsplate) {
    const Akcija& a = *AkcijaZa(item);
    if (!(this->*(a.pending))) continue;
    // Cleared before the credit, so the same action is not paid again on the next return.
    this->*(a.pending) = false;
    novcanik::Uplati(prefs(), a.nagrada);
    // Uplati has already raised the balance, so the wallet gets Zaradio, which only adds to the
    // lifetime total. DodajPare would credit the coins twice.
    poruke::Posalji(scene(), poruke::kCoinsKontroler, "Zaradio", a.nagrada);
    break;
  }
  co_await engine::Wait{kCekanjeNagrade};
  PodesiDugmice();
}

// ---- The rewarded video.

void ShopZaCoinsEkranMT::GledajVideo() {
  onClickWatchVideo = true;
  // Each request has its own set of subscriptions, so late events of an earlier video do not see
  // the flags of this one.
  auto p = std::make_shared<Pretplate>();
  // On true the video is shown at once, with the reward subscribed before the show so that its
  // event is not missed. On false the loaded and failed events are subscribed, and whichever comes
  // first decides what happens.
  if (ZatraziVideo(p)) {
    Obavesti(std::string(kUcitavaSe));
    p->nagrada = true;
    p->zatvoren = true;
    PrikaziVideo();
  } else {
    p->ucitan = true;
    p->neuspeh = true;
  }
}

void ShopZaCoinsEkranMT::NaUcitan(Pretplate& p) {
  if (!onClickWatchVideo) return;
  // The reward is subscribed only now, just before the show. The two load events are then dropped,
  // so one request shows its video once.
  p.nagrada = true;
  PrikaziVideo();
  p.ucitan = false;
  p.neuspeh = false;
}

void ShopZaCoinsEkranMT::NaNeuspeh(Pretplate& p) {
  if (!onClickWatchVideo) return;
  Obavesti(std::string(kNijeUcitan));
  p.ucitan = false;
  p.neuspeh = false;
}

void ShopZaCoinsEkranMT::NaNagradu(Pretplate&) {
  // The coins come from the reward event alone; loading or closing a video pays nothing.
  novcanik::Uplati(prefs(), kNagradaZaVideo);
}

void ShopZaCoinsEkranMT::Obavesti(const std::string& tekst) {
  engine().services().notices().Show(tekst, false);
}

// A new video of the ad service; its four events reach this shop's handlers
// only while they are subscribed and the shop still exists.
bool ShopZaCoinsEkranMT::ZatraziVideo(std::shared_ptr<Pretplate> p) {
  // The callbacks can outlive the shop. A weak pointer does not keep ziv_ alive, so lock() returns
  // null once the shop is gone and the event is ignored.
  std::weak_ptr<ShopZaCoinsEkranMT*> ziv = ziv_;
  // Builds a callback from a flag and a handler. The flag is read when the event arrives, so
  // GledajVideo can subscribe after the request is made; an event fired during RequestVideo finds
  // its flag still false and is dropped.
  auto kad = [ziv, p](bool Pretplate::*pretplata, void (ShopZaCoinsEkranMT::*handler)(Pretplate&)) {
    return [ziv, p, pretplata, handler] {
      auto shop = ziv.lock();
      if (shop && (*p).*pretplata) ((*shop)->*handler)(*p);
    };
  };
  engine::Ads::RewardedEvents dogadjaji;
  dogadjaji.loaded = kad(&Pretplate::ucitan, &ShopZaCoinsEkranMT::NaUcitan);
  dogadjaji.failedToLoad = kad(&Pretplate::neuspeh, &ShopZaCoinsEkranMT::NaNeuspeh);
  dogadjaji.rewardEarned = kad(&Pretplate::nagrada, &ShopZaCoinsEkranMT::NaNagradu);
  // Touches only the shared subscriptions, so it needs no check that the shop exists.
  dogadjaji.closed = [p] { p->zatvoren = false; };
  if (GoogleAdManager* m = GoogleAdManager::Instance) return m->RequestVideo(std::move(dogadjaji));
  // No ad manager in this scene: nothing can load, and the player is told so.
  engine::Log::Warning("shop: no ad manager for the rewarded video");
  Obavesti(std::string(kNijeUcitan));
  return false;
}

void ShopZaCoinsEkranMT::PrikaziVideo() {
  if (GoogleAdManager* m = GoogleAdManager::Instance) m->ShowVideoAd();
}
