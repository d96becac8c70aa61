// The settings screen: its switches by tap and by drag, the tap rule and the
// click lock, the control scheme, the language, its buttons and Back.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "screens/ekran_sa_dugmadima.h"
#include "screens/tok_pomoc.h"
#include "settings/settings_ekran_mt.h"

namespace {

class SettingsTest : public TokTest {
 protected:
  // The start screen, then the settings screen with its touches unlocked.
  void Otvori(const std::vector<std::pair<std::string, int>>& prefs = {}) {
    Pokreni(std::nullopt, prefs);
    eng->services().SetBrowser(std::make_unique<ZapisaniPregledac>(otvoreno));
    DoPocetnog();
    Klik("SettingsDugme");
    Sekunde(0.55);
    ASSERT_TRUE(Aktivan("SettingsEkran"));
    Sekunde(0.85);
    Zvuci();
    ZaboraviPoruke();
  }
  SettingsEkranMT& Ekran() { return *Komponenta<SettingsEkranMT>("SettingsEkran"); }
  float X(const std::string& ime) { return Bilo(ime)->localPosition().x; }
  float Alfa(const std::string& ime) { return Bilo(ime)->Get<engine::SpriteRenderer>()->alpha(); }
  float ListaY() { return Bilo("SettingsLista")->localPosition().y; }

  // World units are 96 window pixels (y upwards here).
  static constexpr float kPiksela = 96.0f;
  // Press on `ime`, move by (dx, dy) world units in `koraka` steps, hold for
  // `kadrova` frames in all (at least the steps), release where it is.
  void Vuci(const std::string& ime, float dx, float dy, int koraka = 4, int kadrova = 30) {
    const engine::Vec2 p = Tacka(ime);
    Pritisni(p);
    engine::Vec2 q = p;
    for (int i = 1; i <= koraka; ++i) {
      q = {p.x + dx * kPiksela * static_cast<float>(i) / static_cast<float>(koraka),
           p.y + dy * kPiksela * static_cast<float>(i) / static_cast<float>(koraka)};
      eng->input().PointerMove(q);
      Kadrovi(1);
    }
    if (kadrova > koraka + 1) Kadrovi(kadrova - koraka - 1);
    Pusti(q);
  }
  // Press and release on `ime` without moving, `kadrova` frames apart.
  void Drzi(const std::string& ime, int kadrova) {
    const engine::Vec2 p = Tacka(ime);
    Pritisni(p);
    if (kadrova > 1) Kadrovi(kadrova - 1);
    Pusti(p);
  }

  std::vector<std::string> otvoreno;
};

}  // namespace

TEST_F(SettingsTest, ATapOnARowOrAKnobTogglesItsSwitchAndStoresIt) {
  Otvori();
  struct Slucaj {
    const char* dugme;
    const char* kljuc;
    bool* zastavica;
    const char* klizac;
  };
  const Slucaj slucajevi[] = {
      {"ZvuciDugme", "MuzikaOn", &SettingsEkranMT::sound, "SliderSound"},
      {"SliderVibration", "VibracijaOn", &SettingsEkranMT::vibration, "SliderVibration"},
      {"NotifikacijeDugme", "NotifikacijeOn", &SettingsEkranMT::notifications,
       "SliderNotification"},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.dugme);
    Klik(c.dugme);
    EXPECT_FALSE(*c.zastavica);
    EXPECT_EQ(eng->prefs().GetInt(c.kljuc, 0), 2);
    EXPECT_FLOAT_EQ(X(c.klizac), -0.47f);
    EXPECT_EQ(Zvuci(), std::vector<int>{1});
    Klik(c.dugme);
    EXPECT_TRUE(*c.zastavica);
    EXPECT_EQ(eng->prefs().GetInt(c.kljuc, 0), 1);
    EXPECT_FLOAT_EQ(X(c.klizac), 0.47f);
    Zvuci();
  }
  // Sound is the master volume; the click of turning it off is silent.
  Klik("ZvuciDugme");
  EXPECT_EQ(eng->audio().volume(), 0.0f);
  Klik("SliderSound");
  EXPECT_EQ(eng->audio().volume(), 1.0f);
  EXPECT_FLOAT_EQ(Alfa("ZelenoSound"), 1.0f);
  EXPECT_FLOAT_EQ(Alfa("CrvenoSound"), 0.0f);
}

TEST_F(SettingsTest, AReleasedKnobSettlesOnFromZeroAndOffBelowIt) {
  Otvori();
  struct Slucaj {
    float x;
    bool ukljucen;
  };
  for (const Slucaj c : {Slucaj{0.0f, true}, Slucaj{-0.01f, false}, Slucaj{0.3f, true}}) {
    SCOPED_TRACE(c.x);
    SettingsEkranMT::sound = !c.ukljucen;
    engine::Vec3 p = Bilo("SliderSound")->localPosition();
    p.x = c.x;
    Bilo("SliderSound")->SetLocalPosition(p);
    // Held too long to be a tap: it only settles.
    Drzi("SliderSound", 20);
    EXPECT_EQ(SettingsEkranMT::sound, c.ukljucen);
    EXPECT_EQ(eng->prefs().GetInt("MuzikaOn", 0), c.ukljucen ? 1 : 2);
    EXPECT_EQ(eng->audio().volume(), c.ukljucen ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(X("SliderSound"), c.ukljucen ? 0.47f : -0.47f);
    EXPECT_TRUE(Zvuci().empty());
  }
}

TEST_F(SettingsTest, DraggingAKnobFadesItsFacesAndStaysWithinItsBounds) {
  Otvori();
  const engine::Vec2 p = Tacka("SliderVibration");
  Pritisni(p);
  Kadrovi(1);
  EXPECT_NEAR(Alfa("ZelenoVibration"), 1.0f, 1e-5);
  EXPECT_NEAR(Alfa("CrvenoVibration"), 0.0f, 1e-5);
  eng->input().PointerMove({p.x - 0.47f * kPiksela, p.y});
  Kadrovi(1);
  EXPECT_NEAR(X("SliderVibration"), 0.0f, 1e-4);
  EXPECT_NEAR(Alfa("ZelenoVibration"), 0.5f, 1e-4);
  EXPECT_NEAR(Alfa("CrvenoVibration"), 0.5f, 1e-4);
  // Far past either end the knob stops there; the list does not follow.
  eng->input().PointerMove({p.x + 5 * kPiksela, p.y + 3 * kPiksela});
  Kadrovi(1);
  EXPECT_FLOAT_EQ(X("SliderVibration"), 0.47f);
  eng->input().PointerMove({p.x - 5 * kPiksela, p.y - 3 * kPiksela});
  Kadrovi(1);
  EXPECT_FLOAT_EQ(X("SliderVibration"), -0.47f);
  EXPECT_EQ(ListaY(), 0.0f);
  Pusti({p.x - 5 * kPiksela, p.y - 3 * kPiksela});
  EXPECT_FALSE(SettingsEkranMT::vibration);
  EXPECT_EQ(eng->prefs().GetInt("VibracijaOn", 0), 2);

  // The list scrolls between 0 and 1.4, and moves no knob.
  Vuci("ShopDugme", 0, 8);
  EXPECT_FLOAT_EQ(ListaY(), 1.4f);
  Vuci("ShopDugme", 2, -20);
  EXPECT_FLOAT_EQ(ListaY(), 0.0f);
  Vuci("ShopDugme", 0, 0.5f);
  EXPECT_NEAR(ListaY(), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(X("SliderVibration"), -0.47f);
  EXPECT_FLOAT_EQ(X("SliderSound"), 0.47f);
}

TEST_F(SettingsTest, TurningNotificationsOffByDragLeavesTheVolume) {
  Otvori();
  Vuci("SliderNotification", -1, 0);
  EXPECT_FALSE(SettingsEkranMT::notifications);
  EXPECT_EQ(eng->prefs().GetInt("NotifikacijeOn", 0), 2);
  EXPECT_EQ(eng->audio().volume(), 1.0f);
  EXPECT_TRUE(SettingsEkranMT::sound);
}

TEST_F(SettingsTest, APressHeldForATapsLengthClicksNothingButStillSettlesAKnob) {
  Otvori();
  // 8 frames (0.133 s) is a tap: the knob settles on, then toggles off.
  Drzi("SliderSound", 8);
  EXPECT_FALSE(SettingsEkranMT::sound);
  Klik("SliderSound");
  ASSERT_TRUE(SettingsEkranMT::sound);
  Zvuci();
  // 9 frames (0.15 s) is no tap: the knob only settles where it is.
  Drzi("SliderSound", 9);
  EXPECT_TRUE(SettingsEkranMT::sound);
  EXPECT_TRUE(Zvuci().empty());
  // A drag of the knob held as long still settles it where it was left.
  Vuci("SliderSound", -0.6f, 0, 4, 12);
  EXPECT_FALSE(SettingsEkranMT::sound);
  EXPECT_EQ(eng->prefs().GetInt("MuzikaOn", 0), 2);
  // A button held as long does nothing.
  ZaboraviPoruke();
  Drzi("JezikDugme", 9);
  Drzi("ControlsDugme", 12);
  EXPECT_FALSE(Poslato("KontrolaProtokaKrozEkrane UpaliJezikEkran"));
  EXPECT_EQ(Ekran().tipKontrola, 0);
  EXPECT_TRUE(Zvuci().empty());
}

TEST_F(SettingsTest, TouchesWaitForTheLockAfterAnOpeningButNotAfterTheLanguageScreen) {
  Pokreni();
  DoPocetnog();
  Klik("SettingsDugme");
  Sekunde(0.55);
  ASSERT_TRUE(Aktivan("SettingsEkran"));
  // Within 0.8 s nothing answers: no toggle, no drag.
  Klik("ZvuciDugme");
  Vuci("SliderVibration", -1, 0, 4, 6);
  EXPECT_TRUE(SettingsEkranMT::sound);
  EXPECT_TRUE(SettingsEkranMT::vibration);
  Sekunde(0.8);
  Klik("JezikDugme");
  ASSERT_TRUE(Aktivan("JezikEkran"));
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliSettingsEkran");
  Kadrovi(1);
  // Back from the language screen touches work at once.
  Klik("ZvuciDugme");
  EXPECT_FALSE(SettingsEkranMT::sound);
  // Closing to the start screen locks them again for the next opening.
  Klik("xSettingsDugme");
  Klik("VibracijaDugme");
  EXPECT_TRUE(SettingsEkranMT::vibration);
  Sekunde(0.5);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  Sekunde(0.9);
  Klik("SettingsDugme");
  Sekunde(0.55);
  Klik("VibracijaDugme");
  EXPECT_TRUE(SettingsEkranMT::vibration);
}

TEST_F(SettingsTest, TheControlSchemeCyclesFromTheStoredOne) {
  struct Slucaj {
    int sacuvano;
    int oznaka;
    int posle;
    int oznakaPosle;
  };
  const char* oznake[] = {"SwipeTekst", "TapTekst", "ButtonsTekst"};
  for (const Slucaj c :
       {Slucaj{0, 0, 1, 1}, Slucaj{1, 1, 2, 2}, Slucaj{2, 2, 0, 0}, Slucaj{5, 2, 6, 2}}) {
    SCOPED_TRACE(c.sacuvano);
    ResetujStanjeIgre();
    Otvori({{"tipKontrola", c.sacuvano}});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Aktivan(oznake[i]), i == c.oznaka) << oznake[i];
    Klik("ControlsDugme");
    EXPECT_EQ(eng->prefs().GetInt("tipKontrola", -1), c.posle);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Aktivan(oznake[i]), i == c.oznakaPosle) << oznake[i];
  }
}

TEST_F(SettingsTest, TheLanguageShowsItsFlagAndItsOwnName) {
  struct Slucaj {
    const char* jezik;
    int zastava;
    std::string ime;
  };
  const Slucaj slucajevi[] = {
      {"Engleski", 0, "English"},
      {"Ruski", 3, "P\u0423\u0421\u0421\u041a\u0418\u0419"},
      {"Grcki", 18, "E\u039b\u039b\u0397\u039d\u0399\u039a\u0386"},
      {"Norveski", 23, "NORSK\nBOKM\u00c5L"},
      {"Koreanski", 26, "\ud55c\uad6d\uc5b4"},
      {"Klingonski", -1, "English"},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.jezik);
    ResetujStanjeIgre();
    Pokreni();
    eng->prefs().SetString("jezik", c.jezik);
    DoPocetnog();
    Klik("SettingsDugme");
    Sekunde(0.55);
    for (int i = 0; i < 27; ++i) {
      EXPECT_EQ(Aktivan("Zastava" + std::to_string(i)), i == c.zastava) << i;
    }
    EXPECT_EQ(Nadji("ImeJezikaTekst")->Get<engine::TextRenderer>()->text(), c.ime);
  }
  // The Latin capitals, not Cyrillic or Greek ones.
  EXPECT_EQ(slucajevi[1].ime[0], 'P');
  EXPECT_EQ(slucajevi[2].ime[0], 'E');
}

TEST_F(SettingsTest, EveryButtonDoesItsOwnThing) {
  Otvori();
  struct Slucaj {
    const char* dugme;
    const char* poruka;
    bool klik;
  };
  const Slucaj slucajevi[] = {
      {"SignInDugme", "GooglePlay LogujSe", true},
      {"SignOutDugme", "GooglePlay IzlogujSe", true},
      {"LeaderboardDugme", "GooglePlay ShowAllLeaderboards", true},
      {"AchievementsDugme", "GooglePlay PrikaziAchivmente", true},
      {"CreditsDugme", "KontrolaProtokaKrozEkrane UpaliCredits", false},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.dugme);
    Vuci("ShopDugme", 0, 2);  // the lower buttons into view
    Zvuci();
    ZaboraviPoruke();
    Klik(c.dugme);
    EXPECT_TRUE(Poslato(c.poruka));
    EXPECT_EQ(Zvuci(), c.klik ? std::vector<int>{1} : std::vector<int>{});
    if (Aktivan("CreditsDijalog")) Klik("OkDugme");
  }
  // The privacy policy opens in the browser, over https.
  Klik("PrivacyDugme");
  ASSERT_EQ(otvoreno.size(), 1u);
  EXPECT_EQ(otvoreno[0].rfind("https://", 0), 0u);
  // More games asks the bridge, and nothing when the bridge is gone.
  ZaboraviPoruke();
  Klik("MoreGamesDugme");
  EXPECT_TRUE(Poslato("Komunikacija RazneFunkcije \"MoreGames\""));
  Nadji("Komunikacija")->SetActive(false);
  ZaboraviPoruke();
  Klik("MoreGamesDugme");
  EXPECT_FALSE(Poslato("Komunikacija RazneFunkcije \"MoreGames\""));
  Bilo("Komunikacija")->SetActive(true);
  // The shop, after the closing animation.
  Klik("ShopDugme");
  EXPECT_TRUE(Komponenta<engine::Animator>("SettingsEkran")->triggers().count("Zatvori") ||
              Aktivan("SettingsEkran"));
  Sekunde(0.45);
  EXPECT_TRUE(Aktivan("SettingsEkran"));
  Sekunde(0.1);
  EXPECT_TRUE(Aktivan("ShopZaCoinsEkran"));
}

TEST_F(SettingsTest, BackClosesTheAdOrWaitsForTheDialogOrLeaves) {
  Otvori();
  StanjeKomunikacije::Chartboost = true;
  Taster(engine::Key::Back);
  EXPECT_TRUE(Poslato("Komunikacija SkloniChartboost"));
  StanjeKomunikacije::Chartboost = false;
  StanjeDijaloga::DijalogPrikazan = true;
  engine::Log::Drain();
  Taster(engine::Key::Back);
  bool preskocio = false;
  for (auto& l : engine::Log::Drain()) preskocio |= l.text == "prikazan je dijalog...preskoci";
  EXPECT_TRUE(preskocio);
  StanjeDijaloga::DijalogPrikazan = false;
  Sekunde(1);
  EXPECT_TRUE(Aktivan("SettingsEkran"));
  Taster(engine::Key::Back);
  Sekunde(0.55);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  EXPECT_TRUE(Zvuci().empty());
}

TEST_F(SettingsTest, ATallScreenStopsTheListAndSpreadsTheEnds) {
  Otvori();
  const float gore = Bilo("SettingsGore")->localPosition().y;
  eng->scene().SendByName("SettingsEkran", "FixObjectsForS8");
  EXPECT_FLOAT_EQ(Bilo("SettingsGore")->localPosition().y, gore + 0.7f);
  Vuci("ShopDugme", 0, 3);
  EXPECT_EQ(ListaY(), 0.0f);
  // "ProverioGoogle" changes nothing.
  eng->scene().SendByName("SettingsEkran", "ProverioGoogle", std::string("logovan"));
  EXPECT_TRUE(Aktivan("SettingsEkran"));
}

TEST_F(SettingsTest, TheNextGamePlaysWithTheChosenScheme) {
  Otvori();
  Klik("ControlsDugme");
  Klik("ControlsDugme");
  ASSERT_EQ(eng->prefs().GetInt("tipKontrola", -1), 2);
  Klik("xSettingsDugme");
  Sekunde(1.5);
  Klik("PlayDugme");
  Sekunde(1);
  EXPECT_TRUE(Aktivan("DugmiciKontrola"));
  EXPECT_FALSE(Aktivan("SvajpKontrola"));
  EXPECT_FALSE(Aktivan("RandomKontrola"));
}

// Back from the language screen, the keys go on from the language row.
TEST_F(SettingsTest, BackFromTheLanguageScreenTheFocusIsOnTheLanguageRow) {
  Otvori();
  Taster(engine::Key::Enter);  // the first key shows the focus
  ASSERT_NE(Ekran().Fokusirano(), nullptr);
  for (int i = 0; i < 12 && Ekran().Fokusirano()->name() != "JezikDugme"; ++i) {
    Taster(engine::Key::Down);
  }
  ASSERT_EQ(Ekran().Fokusirano()->name(), "JezikDugme");
  Taster(engine::Key::Enter);
  ASSERT_TRUE(Aktivan("JezikEkran"));
  Sekunde(0.5);
  Taster(engine::Key::Back);
  ASSERT_TRUE(Aktivan("SettingsEkran"));
  ASSERT_FALSE(Aktivan("JezikEkran"));
  Kadrovi(2);
  ASSERT_NE(Ekran().Fokusirano(), nullptr);
  EXPECT_EQ(Ekran().Fokusirano()->name(), "JezikDugme");
}

// The 0.8 s click locks and the tap lengths (0.15 s on the settings screen,
// 0.135 s in the shop and on the language screen) hold to the frame wherever
// a run is: the same counts of frames whatever frame the screens open at.
TEST_F(SettingsTest, TheLocksAndTheTapLengthsHoldToTheFrameWhateverFrameTheyStartAt) {
  // Frames from an opening until the screen takes touches.
  auto doOtkljucavanja = [&](const std::string& ekran) {
    int n = 0;
    while (!Aktivan(ekran) && n < 200) Kadrovi(1), ++n;
    n = 0;
    while (!Komponenta<EkranSaDugmadimaMT>(ekran)->mozeKlik && n < 200) Kadrovi(1), ++n;
    return n;
  };
  std::vector<std::vector<int>> brojevi;
  for (int pomak : {0, 23, 1237}) {
    SCOPED_TRACE(pomak);
    driver.reset();
    eng.reset();
    SetUp();
    Pokreni();
    Kadrovi(pomak);
    Sekunde(4.05);
    Klik("ContinueDugme");
    Sekunde(0.9);
    std::vector<int> b;
    Klik("SettingsDugme");
    b.push_back(doOtkljucavanja("SettingsEkran"));
    Drzi("SliderSound", 9);  // 0.15 s: no tap
    EXPECT_TRUE(SettingsEkranMT::sound);
    Drzi("SliderSound", 8);  // 0.133 s: a tap
    EXPECT_FALSE(SettingsEkranMT::sound);

    eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliShopEkran");
    b.push_back(doOtkljucavanja("ShopZaCoinsEkran"));
    Sekunde(1.5);
    ZaboraviPoruke();
    Drzi("item6", 9);
    EXPECT_FALSE(Poslato("Komunikacija RazneFunkcije \"Share\""));
    Drzi("item6", 8);
    EXPECT_TRUE(Poslato("Komunikacija RazneFunkcije \"Share\""));

    eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliJezikEkran");
    Sekunde(0.5);
    ASSERT_TRUE(Aktivan("JezikEkran"));
    Drzi("JezikDugme3", 9);
    EXPECT_EQ(eng->prefs().GetString("jezik", "Engleski"), "Engleski");
    Drzi("JezikDugme3", 8);
    EXPECT_EQ(eng->prefs().GetString("jezik", "Engleski"), "Ruski");
    brojevi.push_back(b);
  }
  for (const auto& b : brojevi) {
    EXPECT_EQ(b, brojevi[0]);
    for (int n : b) {
      EXPECT_GE(n, 47) << "0.8 s is 48 frames";
      EXPECT_LE(n, 49);
    }
  }
}
