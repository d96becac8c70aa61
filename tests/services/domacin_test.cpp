// The desktop host: what it answers to each request, one frame later, and
// the answer to a game's end.

#include "services/stand_ins/adrese.h"
#include "services/stand_ins/lokalni_domacin.h"
#include "usluge_pomoc.h"

namespace usluge_test {
namespace {

class DomacinTest : public UslugeTest {
 protected:
  DomacinTest() : servisi_(InstalirajLokalneServise(engine_, nullptr)) {
    scene().Create("Pumpa").Add<PumpaLokalnihServisa>();
    // A receiver in place of the bridge, so the callbacks can be read back.
    scene().Create("Komunikacija");
    // Runs the two new objects in and throws away what was sent meanwhile, so the first Povratni
    // of a test starts from nothing.
    Kadrovi();
    Poslato();
  }
  void Zahtev(const std::string& ime, const std::string& parametar) {
    engine_.services().host().Request(ime, parametar);
  }
  // The callbacks that reached "Komunikacija" since the last call.
  std::vector<std::pair<std::string, std::string>> Povratni() {
    // Poslato hands over everything, so messages to other receivers are lost here too. Callbacks
    // to the bridge must carry a string, or std::get throws.
    std::vector<std::pair<std::string, std::string>> r;
    for (auto& p : Poslato()) {
      if (p.kome == "Komunikacija") r.emplace_back(p.handler, std::get<std::string>(p.arg));
    }
    return r;
  }
  using Lista = std::vector<std::pair<std::string, std::string>>;

  LokalniServisi& servisi_;
};

TEST_F(DomacinTest, AGamesEndIsAnsweredWithImaOnlyWhenTheReviveVideoIsReady) {
  engine_.services().host().GameEnded();
  Kadrovi();
  EXPECT_TRUE(Povratni().empty()) << "the answer waits until the death has shown";
  Sekunde(0.45);
  EXPECT_EQ(Povratni(), (Lista{{"ProverioReklame", "nema"}}));
  // Once the loading time has passed, a video is ready and the same question gets the other
  // answer.
  Sekunde(LokalneReklame::kUcitavanje);
  engine_.services().host().GameEnded();
  Sekunde(0.45);
  EXPECT_EQ(Povratni(), (Lista{{"ProverioReklame", "ima"}}));
  prefs().SetInt("LokalneReklameNeuspesne", 1);
  Kadrovi();
  // A video that loaded stays ready; the next one never loads.
  ASSERT_TRUE(servisi_.reklame->PustiKucniVideo({}));
  servisi_.reklame->Zatvori();
  Sekunde(2);
  engine_.services().host().GameEnded();
  Sekunde(0.45);
  EXPECT_EQ(Povratni(), (Lista{{"ProverioReklame", "nema"}}));
}

TEST_F(DomacinTest, TheAnswerToADeathComes27FramesLaterWhateverFrameItCameAt) {
  for (int64_t kadar : {int64_t{13}, int64_t{46}, int64_t{96}, int64_t{1237}}) {
    SCOPED_TRACE(kadar);
    // Runs up to an absolute frame. Each round ends 27 frames after its start, so the second one
    // begins at 13 + 27 = 40 and needs 46 - 40 = 6 more. The values must therefore rise by at
    // least 27.
    Kadrovi(static_cast<long>(kadar - engine_.time().frameCount()));
    engine_.services().host().GameEnded();
    Kadrovi(26);
    EXPECT_TRUE(Povratni().empty());
    Kadrovi(1);  // 0.45 s
    EXPECT_EQ(Povratni().size(), 1u);
  }
}

TEST_F(DomacinTest, TheReviveVideoIsWatchedOrSkipped) {
  Sekunde(LokalneReklame::kUcitavanje);
  Zahtev("PustiVideoReklame", "aaaa");
  Kadrovi();
  EXPECT_EQ(Povratni(), (Lista{{"PustioVideoReklame", ""}}));
  EXPECT_EQ(servisi_.reklame->prikaz(), LokalneReklame::Prikaz::KucniVideo);
  // The extra 0.1 s carries the clock past the end of the video, so both closing callbacks have
  // arrived.
  Sekunde(LokalneReklame::kTrajanjeVidea + 0.1);
  EXPECT_EQ(Povratni(), (Lista{{"OdgledaoCeoVideo", ""}, {"ZavrsioVideoReklame", ""}}));
  // The next video loads again; closing it early skips.
  Zahtev("PustiVideoReklame", "aaaa");
  Kadrovi();
  // A request made while the next video is still loading is dropped without any callback, and has
  // to be made again.
  EXPECT_TRUE(Povratni().empty());
  Sekunde(LokalneReklame::kUcitavanje);
  Zahtev("PustiVideoReklame", "aaaa");
  Sekunde(1);
  servisi_.reklame->Zatvori();
  Kadrovi();
  EXPECT_EQ(
      Povratni(),
      (Lista{{"PustioVideoReklame", ""}, {"SkipovaoVideo", ""}, {"ZavrsioVideoReklame", ""}}));
}

TEST_F(DomacinTest, TheEndOfAGameShowsAHouseInterstitialAndStartUpShowsNone) {
  Zahtev("Reklame", "Pocetak");
  Kadrovi();
  EXPECT_TRUE(Povratni().empty());
  EXPECT_EQ(servisi_.reklame->prikaz(), LokalneReklame::Prikaz::Nista);
  Zahtev("Reklame", "KrajIgre");
  Kadrovi();
  EXPECT_EQ(Povratni(), (Lista{{"ChartboostPrikazan", ""}}));
  Zahtev("SkloniChartboost", "aaa");
  Kadrovi();
  EXPECT_EQ(Povratni(), (Lista{{"ChartboostSklonjen", ""}}));
  // The next game ends 30 s later; its ad is closed by the player.
  Sekunde(LokalneReklame::kRazmakOglasa);
  engine_.services().host().GameEnded();
  Sekunde(0.45);
  // Drops the answer to the game's end, leaving only the ad's own callbacks for the next check.
  Povratni();
  Zahtev("Reklame", "KrajIgre");
  // No frame runs between the request and the close, so the ad must already be up when Request
  // returns. Its two callbacks then arrive together, in order.
  servisi_.reklame->Zatvori();
  Kadrovi();
  EXPECT_EQ(Povratni(), (Lista{{"ChartboostPrikazan", ""}, {"ChartboostSklonjen", ""}}));
  // The player has already closed the ad, so asking to remove it must not report a second closing.
  Zahtev("SkloniChartboost", "aaa");
  Kadrovi();
  EXPECT_TRUE(Povratni().empty());
}

TEST_F(DomacinTest, OneFullScreenAdAtMostStandsBetweenADeathAndTheNextGame) {
  LokalneReklame& r = *servisi_.reklame;
  auto smrt = [this] {
    engine_.services().host().GameEnded();
    Sekunde(0.45);
    Povratni();
  };
  // True only if the house interstitial was shown and nothing else was reported.
  auto krajIgre = [this] {
    Zahtev("Reklame", "KrajIgre");
    Kadrovi();
    return Povratni() == Lista{{"ChartboostPrikazan", ""}};
  };
  r.RequestInterstitial("unit");
  Sekunde(LokalneReklame::kUcitavanje);
  // The ad service's interstitial over the revive offer: the end screen's
  // house interstitial does not follow it.
  smrt();
  r.ShowInterstitial();
  // The 30 s pause is counted from the frame the ad was shown, not from when it was closed.
  const int64_t prikazan = engine_.time().frameCount();
  ASSERT_EQ(r.prikaz(), LokalneReklame::Prikaz::Interstitial);
  r.Zatvori();
  EXPECT_FALSE(krajIgre());
  // The next death: paced 30 s from that interstitial, to the frame.
  smrt();
  // 30 s are 1800 frames, so the request at 1799 is still refused. krajIgre runs time on itself,
  // which brings the second call to the limit.
  Kadrovi(static_cast<long>(prikazan + 1799 - engine_.time().frameCount()));
  EXPECT_FALSE(krajIgre());
  EXPECT_EQ(r.prikaz(), LokalneReklame::Prikaz::Nista);
  EXPECT_TRUE(krajIgre());
  r.Zatvori();
  // The ad service's next interstitial waits for the house one's 30 s too.
  r.RequestInterstitial("unit");
  Sekunde(LokalneReklame::kUcitavanje);
  r.ShowInterstitial();
  EXPECT_EQ(r.prikaz(), LokalneReklame::Prikaz::Nista);
  Sekunde(LokalneReklame::kRazmakOglasa);
  // No new RequestInterstitial is needed: the refused show left the loaded ad in place.
  r.ShowInterstitial();
  EXPECT_EQ(r.prikaz(), LokalneReklame::Prikaz::Interstitial);
}

TEST_F(DomacinTest, NoSocialAppIsInstalledOnTheDesktop) {
  Zahtev("ProveriInstaliraneAplikacije", "aa");
  Kadrovi();
  EXPECT_EQ(Povratni(), (Lista{{"PodesavamAkoNemaInstalirane", "Facebook"},
                               {"PodesavamAkoNemaInstalirane", "Twitter"},
                               {"PodesavamAkoNemaInstalirane", "vkontakte"},
                               {"PodesavamAkoNemaInstalirane", "youtube"},
                               {"PodesavamAkoNemaInstalirane", "instagram"}}));
  Zahtev("ProveravajVideoReklame", "aa");
  Kadrovi();
  // With no video ready the shop's check stays silent, unlike a game's end, which is answered with
  // "nema".
  EXPECT_TRUE(Povratni().empty());
  Sekunde(LokalneReklame::kUcitavanje);
  Zahtev("ProveravajVideoReklame", "aa");
  Kadrovi();
  EXPECT_EQ(Povratni(), (Lista{{"ProverioVideoReklameShop", "ima"}}));
}

TEST_F(DomacinTest, ActionsOpenTheirHttpsPagesAndUnknownOnesNothing) {
  for (const char* akcija : {"MoreGames", "Invite", "LikeCompany", "LikeGame", "FollowOnTwitter",
                             "Share", "FollowOnVK", "YouTube"}) {
    SCOPED_TRACE(akcija);
    Zahtev("RazneFunkcije", akcija);
    auto o = servisi_.pregledac->Uzmi();
    ASSERT_EQ(o.size(), 1u);
    // rfind from position 0 can only match at the very start, so this is a test for the prefix.
    EXPECT_EQ(o[0].rfind("https://", 0), 0u);
  }
  // Names are matched exactly, including case, and a parameter that is itself an address is not
  // opened.
  for (const char* akcija : {"", "moregames", "file:///etc/passwd", "https://evil.example/"}) {
    Zahtev("RazneFunkcije", akcija);
    EXPECT_TRUE(servisi_.pregledac->Uzmi().empty()) << akcija;
  }
}

TEST_F(DomacinTest, ATweetCarriesTheTextInTheLanguageAsked) {
  Zahtev("Tvitni", "Nemacki");
  // A language without a text of its own falls back to English, as the second page shows.
  Zahtev("Tvitni", "Klingonski");
  auto o = servisi_.pregledac->Uzmi();
  ASSERT_EQ(o.size(), 2u);
  EXPECT_NE(o[0].find(adrese::Kodiraj(adrese::TekstDeljenja("Nemacki"))), std::string::npos);
  EXPECT_NE(o[1].find(adrese::Kodiraj(adrese::TekstDeljenja("Engleski"))), std::string::npos);
  EXPECT_EQ(o[0].rfind("https://twitter.com/intent/tweet?text=", 0), 0u);
  engine_.services().sharing().Share("", "Srpski");
  o = servisi_.pregledac->Uzmi();
  ASSERT_EQ(o.size(), 1u);
  // C4 8D is the UTF-8 form of č, so this looks for the encoded "četiri" of the Serbian text.
  EXPECT_NE(o[0].find("%C4%8Detiri"), std::string::npos);
}

TEST_F(DomacinTest, EveryRequestIsRecordedInOrder) {
  Zahtev("LogujDogadjaj", "PokreceTemu1");
  Zahtev("Vibriraj", "");
  // Uzmi empties the record, so the second call below finds nothing.
  auto z = servisi_.domacin->Uzmi();
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].ime, "LogujDogadjaj");
  EXPECT_EQ(z[0].parametar, "PokreceTemu1");
  EXPECT_EQ(z[1].ime, "Vibriraj");
  EXPECT_TRUE(servisi_.domacin->Uzmi().empty());
}

TEST(Kodiraj, LeavesOnlyUnreservedCharacters) {
  // Encoding goes byte by byte with capital hex digits: é is the two bytes C3 A9 and becomes
  // %C3%A9, while letters and ~ pass unchanged.
  EXPECT_EQ(adrese::Kodiraj("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
}

}  // namespace
}  // namespace usluge_test
