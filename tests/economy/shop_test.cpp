// The shop: the layout and its dividers, the tap rule and the click lock,
// the social actions with their pending rewards paid one per return, the
// host's confirmations, the rewarded video and the way out.

#include <climits>
#include <string>
#include <vector>

#include "common/kljucevi.h"
#include "shop_pomoc.h"

namespace koini_test {
namespace {

using Niz = std::vector<std::string>;

// Compares whole strings, so an entry with a different parameter or a longer text does not count
// as found.
bool Sadrzi(const Niz& niz, const std::string& s) {
  return std::find(niz.begin(), niz.end(), s) != niz.end();
}

// Each case runs on its own engine and store, so the keys of one case do not leak into the next.
// The return value of PodesiDugmice and the number of entries on screen are checked apart, as they
// differ whenever no video is ready.
TEST_F(ShopTest, LayoutCountsVideoInstalledAppsAndUndoneActions) {
  struct Slucaj {
    const char* ime;
    bool video;
    std::vector<std::string_view> kljucevi;  // stored before the shop opens
    // What PodesiDugmice returns. The video entry counts here only when a video is ready: with VK
    // installed and no video the result is 2, for VK and share, while three entries are shown.
    int broj;
    int prikazano;  // entries shown: the video entry is always one of them
    // Expected slot of item7, or -1 when the entry is hidden because VK is not installed or its
    // action is already done.
    int slotVk;
  };
  const Slucaj slucajevi[] = {
      {"everything", true, {kljuc::kImaVK, kljuc::kImaFacebook, kljuc::kImaTwitter}, 6, 6, 1},
      {"nothing installed, no video", false, {}, 1, 2, -1},
      {"video, nothing installed", true, {}, 2, 2, -1},
      {"VK without video", false, {kljuc::kImaVK}, 2, 3, 1},
      {"VK done", true, {kljuc::kImaVK, kljuc::kVk}, 2, 2, -1},
      {"all done",
       false,
       {kljuc::kImaVK, kljuc::kImaFacebook, kljuc::kImaTwitter, kljuc::kVk, kljuc::kLikeCompany,
        kljuc::kShare, kljuc::kFollowOnTwitter, kljuc::kTweet},
       0,
       1,
       -1},
      {"twitter only", false, {kljuc::kImaTwitter, kljuc::kTweet}, 2, 3, -1},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.ime);
    NoviEngine();
    // The flag and the keys must be in place before Napravi, because the frame it runs opens the
    // shop and lays out the list.
    StanjeKomunikacije::imaVideoReklame = c.video;
    // The shop itself stores other values under the action keys, such as "aaa" for a tweet. The
    // "all done" case shows that the layout takes an action as done with this value too.
    for (std::string_view k : c.kljucevi) prefs().SetString(k, "sadsad");
    Napravi();
    EXPECT_EQ(shop->PodesiDugmice(), c.broj);
    // Dividers stand between entries, so there is one fewer than the entries shown: 5 for six
    // entries, 0 for the video entry alone.
    EXPECT_EQ(Divideri(), c.prikazano - 1);
    EXPECT_EQ(shop->ukras->activeSelf(), c.prikazano <= 3) << "the picture fills a short list";
    EXPECT_EQ(Slot(0), 0);
    EXPECT_EQ(c.video ? VideoSpreman() : VideoSeUcitava(), true);
    EXPECT_EQ(Slot(7), c.slotVk);
    EXPECT_EQ(shop->sliderHolder->localPosition(), (engine::Vec3{0, 2.4f, 0}));
  }
}

// The list is laid out once: the video entry holds the first slot from the
// start, so the host's answer changes its look and moves nothing.
TEST_F(ShopTest, NoEntryMovesWhenTheVideoComesOrGoes) {
  // With all three apps installed and no action done, all six entries that can take a slot are
  // shown from the start.
  for (std::string_view k : {kljuc::kImaVK, kljuc::kImaFacebook, kljuc::kImaTwitter})
    prefs().SetString(k, "sadsad");
  Napravi();
  // Starts the check that repeats every second; without it the changes of the flag in the loop
  // below would not reach the screen.
  scena().SendByName("ShopZaCoinsEkran", "PodesiDugmicePosleProvere");
  // The slots of the video, VK, like, share, follow and tweet entries.
  auto slotovi = [this] {
    std::vector<int> v;
    // The item numbers are listed in the expected order down the screen, so a full list reads 0 to
    // 5.
    for (int i : {0, 7, 2, 6, 4, 5}) v.push_back(Slot(i));
    return v;
  };
  const std::vector<int> pre = slotovi();
  EXPECT_EQ(pre, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(VideoSeUcitava());
  EXPECT_EQ(Divideri(), 5);
  for (bool video : {true, false, true}) {
    SCOPED_TRACE(video);
    StanjeKomunikacije::imaVideoReklame = video;
    // Slightly more than one period of the check, so at least one check runs between the change of
    // the flag and the expectations.
    Sekunde(1.05);
    EXPECT_EQ(slotovi(), pre);
    EXPECT_EQ(Divideri(), 5);
    EXPECT_EQ(video ? VideoSpreman() : VideoSeUcitava(), true);
    // The returned count follows the video, 6 with it and 5 without, although the slots and
    // dividers stay as they were.
    EXPECT_EQ(shop->PodesiDugmice(), video ? 6 : 5);
  }
}

TEST_F(ShopTest, SlotsAreStackedDownTheHolder) {
  Napravi();
  EXPECT_EQ(shop->PozicijeDugmica[0], (engine::Vec3{0, -0.491f, 0}));
  // Slots are 1.1 apart, so index 18 lies at -0.491 - 19.8 = -20.291.
  EXPECT_EQ(shop->PozicijeDugmica[18], (engine::Vec3{0, -0.491f - 1.1f * 18, 0}));
}

// These taps go through the input and the camera, unlike the tests that call KlikNa2DObjekat, so
// the lock and the limit on the length of a press both apply.
TEST_F(ShopTest, TapsCountOnlyAfterTheLockAndWhenShortAndAlwaysSound) {
  Napravi();
  // Locked for 0.8 s after opening: nothing at all.
  Dodir(Item(6));
  EXPECT_TRUE(eng->audio().DrainPlayed().empty());
  EXPECT_FALSE(shop->share);
  Sekunde(0.8);

  // Held past 0.135 s: no click, no sound, no press look.
  Dodir(Item(6), 12);
  // The press must outlast 0.135 s: at 60 frames a second 12 frames are 0.2 s, while the 3 frames
  // of the accepted tap below are 0.05 s.
  EXPECT_TRUE(eng->audio().DrainPlayed().empty());
  EXPECT_FALSE(shop->share);
  EXPECT_FALSE(prefs().HasKey(kljuc::kShare));

  // A quick tap on empty space: the click sound only.
  const engine::Vec2 prazno{20, 20};
  // Dodir aims at the centre of an object's collider, so a press on empty space has to be fed to
  // the input by hand.
  eng->input().PointerEvent(true, prazno);
  Kadrovi(1);
  eng->input().PointerEvent(false, prazno);
  Kadrovi(1);
  EXPECT_EQ(eng->audio().DrainPlayed(), (std::vector<int>{1}));
  // The click sound of an empty tap is played without a PustiZvuk message, whereas a tap on an
  // entry sends one, as the list below shows.
  EXPECT_TRUE(Poruke().empty());

  // A quick tap on the share entry.
  Dodir(Item(6), 3);
  EXPECT_TRUE(shop->share);
  EXPECT_EQ(prefs().GetString(kljuc::kShare), "ss");
  // The whole list is compared, so the order counts as well: the sound, the request to the bridge,
  // then the two log events.
  EXPECT_EQ(Poruke(), (Niz{"ZvuciSve PustiZvuk 1", "Komunikacija RazneFunkcije Share",
                           "Komunikacija LogujDogadjaj ShopObicanShare",
                           "Komunikacija LogujDogadjajFB ShopObicanShare"}));
}

TEST_F(ShopTest, TwoPendingRewardsArePaidOnTwoReturnsInTableOrder) {
  Napravi();
  // KlikNa2DObjekat takes the entry's name and skips the pointer, so it works on the hidden item8
  // and right after opening, without waiting for the lock.
  shop->KlikNa2DObjekat("item8");  // YouTube, 200
  shop->KlikNa2DObjekat("item2");  // like the maker, 80, paid first
  Poruke();
  Povratak();
  // One return pays one reward. The like was tapped second but comes first in the table, so the
  // balance is 80 now and 80 + 200 = 280 after the next return.
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 80);
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), 80);
  EXPECT_TRUE(Sadrzi(Poruke(), "CoinsKontroler Zaradio 80"));
  Povratak();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 280);
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), 280);
  EXPECT_TRUE(Sadrzi(Poruke(), "CoinsKontroler Zaradio 200"));
  Povratak();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 280) << "nothing is left to pay";
  // Rewards paid on a return also add to the lifetime total, unlike confirmations and videos.
  EXPECT_EQ(prefs().GetInt(kljuc::kUkupnaZarada), 280);
}

TEST_F(ShopTest, AShareConfirmedByTheHostPays200AndTheReturnNothingForIt) {
  Napravi();
  shop->KlikNa2DObjekat("item6");
  // The host answers by object and method name with a string argument, and the test takes the same
  // route.
  scena().SendByName("ShopZaCoinsEkran", "Sherovao", std::string("ok"));
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 200);
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), 200);
  // The tap stored "ss"; the confirmation replaces it with "aaa".
  EXPECT_EQ(prefs().GetString(kljuc::kShare), "aaa");
  Poruke();
  Povratak();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 200);
  EXPECT_FALSE(Sadrzi(Poruke(), "CoinsKontroler Zaradio 100"));

  // Without the confirmation the return pays 100, once.
  NoviEngine();
  Napravi();
  shop->KlikNa2DObjekat("item6");
  Povratak();
  Povratak();
  // The second return adds nothing, because the first one used up the pending reward.
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 100);
}

TEST_F(ShopTest, ATweetStoresItsKeyBeforeAskingTheHostAndAConfirmationPays300) {
  Napravi();
  shop->KlikNa2DObjekat("item5");
  EXPECT_EQ(prefs().GetString(kljuc::kTweet), "aaa");
  EXPECT_TRUE(shop->tweetTW);
  EXPECT_TRUE(Sadrzi(domacin->zahtevi, "Tvitni Engleski"));
  scena().SendByName("ShopZaCoinsEkran", "Tvitnuo", std::string(""));
  // The confirmation clears the flag that the tap set.
  EXPECT_FALSE(shop->tweetTW);
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 300);
  EXPECT_FALSE(prefs().HasKey(kljuc::kUkupnaZarada)) << "a confirmation earns no lifetime total";
}

TEST_F(ShopTest, AConfirmationStoresItsKeyAndItsCoinsAsOneChangeAndPaysOnce) {
  struct Slucaj {
    const char* handler;
    // The nullptr cases cover a confirmation that arrives with no tap before it; it pays the same
    // amount.
    const char* item;  // tapped first, or nullptr
    std::string_view kljuc;
    int nagrada;
  };
  const Slucaj slucajevi[] = {
      {"Tvitnuo", "item5", kljuc::kTweet, 300},
      {"Tvitnuo", nullptr, kljuc::kTweet, 300},
      {"Sherovao", "item6", kljuc::kShare, 200},
      {"Sherovao", nullptr, kljuc::kShare, 200},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(std::string(c.handler) + (c.item ? " after a tap" : " alone"));
    NoviEngine();
    Napravi();
    if (c.item) shop->KlikNa2DObjekat(c.item);
    // Drops the states recorded so far. The tap on item5 already stores "aaa" with no coins, so a
    // state left from the tap would break the rule checked below.
    snimci.clear();
    scena().SendByName("ShopZaCoinsEkran", c.handler, std::string(""));
    // Every state a kill could leave has the key and the coins, or neither.
    for (const Sadrzaj& s : snimci) {
      auto k = s.find(std::string(c.kljuc));
      // Only "aaa" marks a confirmation; the "ss" left by a tap on share does not.
      const bool potvrda = k != s.end() && k->second == engine::Prefs::Value(std::string("aaa"));
      // No case stores a balance beforehand, so the mere presence of the balance key means that
      // the coins were paid.
      const bool placeno = s.count(std::string(kljuc::kBrojKoina)) > 0;
      EXPECT_EQ(potvrda, placeno);
    }
    EXPECT_EQ(prefs().GetString(c.kljuc), "aaa");
    EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), c.nagrada);
    // The host repeating itself pays nothing more.
    scena().SendByName("ShopZaCoinsEkran", c.handler, std::string(""));
    scena().SendByName("ShopZaCoinsEkran", c.handler, std::string(""));
    EXPECT_EQ(CoinsKontrolerMT::brojKoina, c.nagrada);
    EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), c.nagrada);
  }
}

TEST_F(ShopTest, EveryCreditStopsAtTheLargestBalance) {
  for (const char* nacin : {"Tvitnuo", "Sherovao", "return", "video"}) {
    SCOPED_TRACE(nacin);
    NoviEngine();
    // Leaves room for 47 coins, less than the smallest reward used here, 80, so each way of paying
    // has to stop at INT_MAX; a plain addition would overflow the int. It is stored before Napravi
    // so that the game starts with this balance.
    prefs().SetInt(kljuc::kBrojKoina, INT_MAX - 47);
    Napravi();
    ASSERT_EQ(CoinsKontrolerMT::brojKoina, INT_MAX - 47);
    // A std::string makes the comparisons below look at the text and not at the pointers.
    const std::string n = nacin;
    if (n == "return") {
      shop->KlikNa2DObjekat("item2");
      Povratak();
    } else if (n == "video") {
      shop->KlikNa2DObjekat("item0");
      auto v = oglasi->videi.back();
      // The double does not link the two: RewardedLoaded reads this flag of the newest video, so
      // it is set before the loaded event is sent.
      v->ucitan = true;
      v->dogadjaji.loaded();
      v->dogadjaji.rewardEarned();
    } else {
      scena().SendByName("ShopZaCoinsEkran", n, std::string(""));
    }
    EXPECT_EQ(CoinsKontrolerMT::brojKoina, INT_MAX);
    EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), INT_MAX);
  }
}

TEST_F(ShopTest, EverySocialItemStoresItsKeyAndSendsItsEvent) {
  struct Slucaj {
    const char* item;
    std::string_view kljuc;
    const char* vrednost;
    // The tweet has no RazneFunkcije action, so for it only the stored key and the two log events
    // are checked.
    const char* akcija;  // RazneFunkcije, or nullptr for the tweet
    const char* dogadjaj;
  };
  const Slucaj slucajevi[] = {
      {"item2", kljuc::kLikeCompany, "ss", "LikeCompany", "ShopLikeCompany"},
      {"item3", kljuc::kLikeGame, "ss", "LikeGame", "ShopLikeGame"},
      {"item4", kljuc::kFollowOnTwitter, "aaa", "FollowOnTwitter", "ShopPocinjeFollowTW"},
      {"item5", kljuc::kTweet, "aaa", nullptr, "ShopPocinjeShareTW"},
      {"item6", kljuc::kShare, "ss", "Share", "ShopObicanShare"},
      {"item7", kljuc::kVk, "ss", "FollowOnVK", "ShopFollowOnVK"},
      {"item8", kljuc::kYoutube, "ss", "YouTube", "ShopFollowYoutube"},
  };
  Napravi();
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.item);
    shop->KlikNa2DObjekat(c.item);
    EXPECT_EQ(prefs().GetString(c.kljuc), c.vrednost);
    // Kept in a local, as several checks look at the same batch of messages.
    const Niz p = Poruke();
    if (c.akcija) {
      EXPECT_TRUE(Sadrzi(p, std::string("Komunikacija RazneFunkcije ") + c.akcija));
    }
    EXPECT_TRUE(Sadrzi(p, std::string("Komunikacija LogujDogadjaj ") + c.dogadjaj));
    EXPECT_TRUE(Sadrzi(p, std::string("Komunikacija LogujDogadjajFB ") + c.dogadjaj));
  }
  // After "item7" the VK entry is no longer placed.
  prefs().SetString(kljuc::kImaVK, "sadsad");
  shop->PodesiDugmice();
  EXPECT_EQ(Slot(7), -1);
}

TEST_F(ShopTest, WithoutTheBridgeTheListIsLaidOutAndEventsAreSkipped) {
  Napravi(false);
  EXPECT_EQ(shop->kom, nullptr);
  shop->KlikNa2DObjekat("item6");
  shop->KlikNa2DObjekat("MoreGamesDugme");
  for (const std::string& m : Poruke()) EXPECT_EQ(m.find("Komunikacija"), std::string::npos) << m;
  EXPECT_TRUE(shop->share);
  // The requests to the host go through the bridge, so without it the tap sets its flag but the
  // host hears nothing.
  EXPECT_TRUE(domacin->zahtevi.empty());
}

TEST_F(ShopTest, AVideoLoadedLaterIsShownAndPays100WithoutLifetimeTotal) {
  Napravi();
  shop->KlikNa2DObjekat("item0");
  // Napravi emptied the list after the ad manager's own request, so this video is the one the tap
  // asked for.
  ASSERT_EQ(oglasi->videi.size(), 1u);
  auto v = oglasi->videi[0];
  // The double hands out videos that are not loaded unless spreman is set, so nothing can be shown
  // yet.
  EXPECT_EQ(v->prikazan, 0);
  v->ucitan = true;
  v->dogadjaji.loaded();
  EXPECT_EQ(v->prikazan, 1);
  v->dogadjaji.rewardEarned();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 100);
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), 100);
  EXPECT_FALSE(prefs().HasKey(kljuc::kUkupnaZarada));
  // Loaded again later: it is unsubscribed and shows nothing more.
  v->dogadjaji.loaded();
  EXPECT_EQ(v->prikazan, 1);
  v->dogadjaji.closed();
  EXPECT_TRUE(obavestenja->obavestenja.empty());
}

TEST_F(ShopTest, AVideoReadyAtOnceSaysLoadingAndShows) {
  Napravi();
  // The next video is loaded from the moment it is requested, so it is shown without any loaded
  // event.
  oglasi->spreman = true;
  shop->KlikNa2DObjekat("item0");
  ASSERT_EQ(oglasi->videi.size(), 1u);
  EXPECT_EQ(oglasi->videi[0]->prikazan, 1);
  EXPECT_EQ(obavestenja->obavestenja, (Niz{"Loading Video..."}));
  oglasi->videi[0]->dogadjaji.rewardEarned();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 100);
}

TEST_F(ShopTest, AFailedVideoSaysSoOnceAndPaysNothing) {
  Napravi();
  shop->KlikNa2DObjekat("item0");
  auto v = oglasi->videi[0];
  v->dogadjaji.failedToLoad();
  // A repeated failure adds no second notice, and a reward event after it pays nothing.
  v->dogadjaji.failedToLoad();
  EXPECT_EQ(obavestenja->obavestenja, (Niz{"Reward video failed to load"}));
  v->dogadjaji.rewardEarned();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 0);
}

TEST_F(ShopTest, EachRequestIsANewVideoAndOnePaysOncePerWatch) {
  Napravi();
  shop->KlikNa2DObjekat("item0");
  shop->KlikNa2DObjekat("item0");
  ASSERT_EQ(oglasi->videi.size(), 2u);
  // The later request is the one to load, since RewardedLoaded of the double looks only at the
  // newest video.
  auto v = oglasi->videi[1];
  v->ucitan = true;
  v->dogadjaji.loaded();
  v->dogadjaji.rewardEarned();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 100);
  // The first video never loaded: its reward handler was never subscribed.
  oglasi->videi[0]->dogadjaji.rewardEarned();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 100);
}

TEST_F(ShopTest, EventsOfAVideoArrivingAfterTheShopIsGoneDoNothing) {
  Napravi();
  shop->KlikNa2DObjekat("item0");
  // This shared pointer keeps the video and its events alive, so they can still be fired once the
  // shop is destroyed.
  auto v = oglasi->videi[0];
  v->ucitan = true;
  // Loading first subscribes the reward handler; otherwise the reward fired below would be ignored
  // even with the shop still there.
  v->dogadjaji.loaded();
  scena().Destroy(&shop->gameObject());
  Kadrovi(1);
  v->dogadjaji.rewardEarned();
  v->dogadjaji.loaded();
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 0);
}

TEST_F(ShopTest, TheVideoCheckFollowsTheBridgeEverySecondWhileOpen) {
  Napravi();
  domacin->zahtevi.clear();
  scena().SendByName("ShopZaCoinsEkran", "PodesiDugmicePosleProvere");
  EXPECT_TRUE(shop->podesioEkrane) << "the first check runs at once";
  EXPECT_TRUE(VideoSeUcitava());
  StanjeKomunikacije::imaVideoReklame = true;
  Sekunde(1.05);
  // podesioEkrane was true after the check without a video and is false after the one that found a
  // video.
  EXPECT_FALSE(shop->podesioEkrane);
  EXPECT_TRUE(VideoSpreman());
  // One request comes from the check that ran at once and one from the check a second later.
  EXPECT_EQ(
      std::count(domacin->zahtevi.begin(), domacin->zahtevi.end(), "ProveravajVideoReklame aa"), 2);
  // Closed: the checks stop, and opening again does not restart them.
  shop->gameObject().SetActive(false);
  EXPECT_EQ(shop->sliderHolder->localPosition(), (engine::Vec3{0, 0, 0}));
  domacin->zahtevi.clear();
  shop->gameObject().SetActive(true);
  Sekunde(3);
  // Opening again asks about the installed apps, but three seconds bring no video check, since
  // only PodesiDugmicePosleProvere starts that.
  EXPECT_FALSE(Sadrzi(domacin->zahtevi, "ProveravajVideoReklame aa"));
  EXPECT_TRUE(Sadrzi(domacin->zahtevi, "ProveriInstaliraneAplikacije aa"));
}

TEST_F(ShopTest, LeavingFiresZatvoriAndOpensTheNextScreenHalfASecondLater) {
  struct Slucaj {
    const char* kako;
    const char* poruka;
  };
  for (const Slucaj& c :
       {Slucaj{"xDugme", "UpaliPocetniEkran"}, Slucaj{"SettingsDugme", "UpaliSettingsEkran"},
        Slucaj{"Escape", "UpaliPocetniEkran"}}) {
    SCOPED_TRACE(c.kako);
    NoviEngine();
    Napravi();
    Sekunde(0.8);
    Poruke();
    if (std::string(c.kako) == "Escape") {
      eng->input().KeyEvent(engine::Key::Back, true);
      Kadrovi(1);
      eng->input().KeyEvent(engine::Key::Back, false);
      Kadrovi(1);
    } else {
      shop->KlikNa2DObjekat(c.kako);
    }
    EXPECT_FALSE(shop->mozeKlik);
    EXPECT_TRUE(shop->gameObject().Get<engine::Animator>()->triggers().count("Zatvori"));
    // The next screen must not be asked for at once; the request comes only after the half second
    // that follows.
    EXPECT_FALSE(Sadrzi(Poruke(), std::string("KontrolaProtokaKrozEkrane ") + c.poruka));
    Sekunde(0.5);
    EXPECT_TRUE(Sadrzi(Poruke(), std::string("KontrolaProtokaKrozEkrane ") + c.poruka));
  }
}

TEST_F(ShopTest, EscapeWithAnAdUpOnlyClosesTheAd) {
  Napravi();
  StanjeKomunikacije::Chartboost = true;
  eng->input().KeyEvent(engine::Key::Back, true);
  Kadrovi(1);
  eng->input().KeyEvent(engine::Key::Back, false);
  Kadrovi(1);
  EXPECT_TRUE(Sadrzi(Poruke(), "Komunikacija SkloniChartboost"));
  // Twice the half second that leaving takes, so a delayed opening of the start screen would show
  // up in the messages.
  Sekunde(1);
  EXPECT_FALSE(Sadrzi(Poruke(), "KontrolaProtokaKrozEkrane UpaliPocetniEkran"));
}

}  // namespace
}  // namespace koini_test

namespace koini_test {
namespace {

TEST_F(ShopTest, WithoutAnAdManagerTheVideoSaysItFailedAndPaysNothing) {
  Napravi();
  // Removed only after Napravi, whose setup creates the manager; the frame that follows lets the
  // destruction take effect before the tap.
  scena().Destroy(scena().Find("GoogleAdManager"));
  Kadrovi(1);
  shop->KlikNa2DObjekat("item0");
  // Napravi left the list empty, so an empty list here means that the tap requested no video at
  // all.
  EXPECT_TRUE(oglasi->videi.empty());
  EXPECT_EQ(obavestenja->obavestenja, (std::vector<std::string>{"Reward video failed to load"}));
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 0);
}

}  // namespace
}  // namespace koini_test
