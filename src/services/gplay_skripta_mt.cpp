/*
 * Answers messages about the games service: signs the player in or out, reports achievements and
 * scores, and opens the service's screens. The constructor copies the ids and binds each message
 * to its action; `Start` may then sign in unasked. Sign-in answers come through callbacks, which
 * test `ziv_` before they use the component, and a failure reported to `LogujSe` is followed by
 * polling. The key `kLogovanSaGoogle` and the counter `kSesijaGplay` are stored in the preferences
 * and steer later starts.
 */
#include "services/gplay_skripta_mt.h"

#include "common/kljucevi.h"
#include "common/poruke.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "services/imena.h"
#include "services/konfiguracija.h"

namespace {

// After any successful sign-in the bridge's resume rule never prompts again.
constexpr int kSesijaPosleUspeha = 50;
// A sign-in that reported failure too early gets about 5 s to finish.
constexpr int kBrojProvera = 10;
constexpr double kRazmakProvera = 0.5;
constexpr int kRepZaDostignuce = konfiguracija::kRepovaZaDostignuce;
constexpr const char* kAnketa = "ProveravajPrijavu";

// Achievement indices.
enum Dostignuce { kVelicina10, kVelicina20, kVelicina30, k5Rewind, kSteroids, kRep, kEarn300 };

}  // namespace

GPlaySkriptaMT::GPlaySkriptaMT() {
  for (size_t i = 0; i < AchIDs.size(); ++i) AchIDs[i] = konfiguracija::kAchIDs[i];
  for (size_t i = 0; i < LeaderBoardIds.size(); ++i) {
    LeaderBoardIds[i] = konfiguracija::kLeaderBoardIds[i];
  }
  const std::pair<std::string_view, int> dostignuca[] = {
      {poruke::kDostigaoVelicinu10, kVelicina10},
      {poruke::kDostigaoVelicinu20, kVelicina20},
      {poruke::kDostigaoVelicinu30, kVelicina30},
      {imena::kDostigao5Rewind, k5Rewind},
      {"DostigaoSteroids", kSteroids},
      {"DostigaoEarn300", kEarn300},
  };
  for (auto [ime, indeks] : dostignuca) {
    // The index is copied into each handler, because the loop variable is gone by the time a
    // message arrives.
    On(std::string(ime), [this, i = indeks] { OtkljucajDostignuce(i); });
  }
  On(std::string(poruke::kPojeoJeRep), [this] {
    const int rep = prefs().NextCount(kljuc::kBrojRep);
    prefs().SetInt(kljuc::kBrojRep, rep);
    // The test is "at least", not "equal": a threshold reached while signed out is reported by a
    // later message, once the player is signed in.
    if (rep >= kRepZaDostignuce) OtkljucajDostignuce(kRep);
  });
  On("PosaljiSkor", [this] { PosaljiSkor(); });
  On("PrikaziLeaderboardZaTemu", [this] { PrikaziLeaderboardZaTemu(); });
  On("ShowAllLeaderboards", [this] { ShowAllLeaderboards(); });
  On("PrikaziAchivmente", [this] { PrikaziAchivmente(); });
  On(std::string(imena::kLogujSe), [this] { LogujSe(); });
  On("IzlogujSe", [this] { IzlogujSe(); });
  On("ProveriSignIn", [this] { ProveriSignIn(); });
}

// A sign-in callback may still be pending here. It holds only a weak pointer to this flag, so it
// returns early both after this call and after the component has been freed.
void GPlaySkriptaMT::OnDestroy() {
  *ziv_ = false;
}

bool GPlaySkriptaMT::Prijavljen() const {
  return engine().services().games().SignedIn();
}

void GPlaySkriptaMT::Start() {
  engine::Log::Info("aktiviran plugin");
  // Only the presence of the key matters, not its text. It is written by a successful sign-in and
  // deleted by `IzlogujSe`.
  if (prefs().HasKey(kljuc::kLogovanSaGoogle)) {
    LogujSe();
    return;
  }
  if (!prviPut) return;
  prviPut = false;
  // Read before the counter is raised, since 0 is what marks a player who has not been counted
  // yet: only then is sign-in offered unasked. A successful sign-in sets the counter to 50, which
  // also rules this offer out.
  const int pre = prefs().GetInt(kljuc::kSesijaGplay, 0);
  const int posle = prefs().NextCount(kljuc::kSesijaGplay);
  prefs().SetInt(kljuc::kSesijaGplay, posle);
  engine::Log::Info("sesija gplay " + std::to_string(posle));
  if (pre == 0) LogujSe();
}

// Does nothing when the settings screen is not found; `ProveriSignIn` lets the current state be
// asked for again.
void GPlaySkriptaMT::JaviSettingsu(bool logovan) {
  if (engine::GameObject* s = Find(imena::kSettingsEkran)) {
    SendMessage(s, imena::kProverioGoogle, std::string(logovan ? "logovan" : "nijelogovan"));
  }
}

void GPlaySkriptaMT::OnemoguciResume() {
  if (engine::GameObject* k = Find(imena::kKomunikacija)) {
    SendMessage(k, imena::kOnemoguciResume);
  }
}

// The steps of a sign-in that worked. A player found signed in already is
// also told to the bridge; a sign-in whose callback (or the polling) reported
// success logs it.
void GPlaySkriptaMT::Ulogovan(bool vec) {
  JaviSettingsu(true);
  engine::Log::Info("logovao se konacno");
  if (vec) OnemoguciResume();
  prefs().SetString(kljuc::kLogovanSaGoogle, "aaa");
  if (!vec) engine::Log::Info("logovao se");
  JaviSettingsu(true);
}

// Ends in `Ulogovan` at once if the service already reports the player signed in; otherwise the
// outcome arrives in the callback, after this method may have returned.
void GPlaySkriptaMT::LogujSe() {
  engine::Log::Info("krece logovanje");
  OnemoguciResume();
  if (Prijavljen()) {
    Ulogovan(true);
    return;
  }
  std::weak_ptr<bool> ziv = ziv_;
  engine().services().games().SignIn([this, ziv](bool uspeh) {
    // Must stay the first line of the callback: everything below it uses `this`.
    if (auto z = ziv.lock(); !z || !*z) return;
    if (uspeh) {
      prefs().SetInt(kljuc::kSesijaGplay, kSesijaPosleUspeha);
      Ulogovan(false);
      return;
    }
    engine::Log::Info("greska u logovanju");
    JaviSettingsu(false);
    if (gameObject().activeInHierarchy()) {
      // A poll left from an earlier failure is stopped first, so that two never run side by side
      // and the new one gets its full number of tries.
      StopRoutine(kAnketa);
      StartRoutine(kAnketa, ProveravajPrijavu());
    }
  });
}

// Checks first and waits afterwards: the ten checks fall at about 0, 0.5 and so on up to 4.5 s.
// Each miss tells the settings screen "not signed in"; the first hit runs the success steps and
// ends the poll.
engine::Routine GPlaySkriptaMT::ProveravajPrijavu() {
  for (int i = 0; i < kBrojProvera; ++i) {
    if (Prijavljen()) {
      Ulogovan(false);
      co_return;
    }
    JaviSettingsu(false);
    co_await engine::Wait{kRazmakProvera};
  }
}

void GPlaySkriptaMT::IzlogujSe() {
  // Without the key the next `Start` does not sign the player straight back in.
  prefs().DeleteKey(kljuc::kLogovanSaGoogle);
  engine().services().games().SignOut();
  engine::Log::Info("izlogovao se");
  JaviSettingsu(false);
}

void GPlaySkriptaMT::ProveriSignIn() {
  JaviSettingsu(Prijavljen());
}

void GPlaySkriptaMT::OtkljucajDostignuce(int indeks) {
  // Valid indices are 0 to 6, in the order of the `Dostignuce` values, which must therefore match
  // the order of `AchIDs`.
  if (indeks < 0 || indeks >= static_cast<int>(AchIDs.size())) return;
  engine::Log::Info("otkljucava ach " + std::to_string(indeks));
  if (Prijavljen()) engine().services().games().ReportAchievement(AchIDs[indeks], 100);
}

void GPlaySkriptaMT::PosaljiSkor() {
  // The message carries no data: theme and score are read from shared state, so both must be set
  // before it is sent. The theme index also picks the leaderboard, 0 to 3.
  const int tema = StanjePocetnogEkrana::temaBroj;
  if (tema < 0 || tema >= static_cast<int>(LeaderBoardIds.size())) return;
  const int skor = StanjeKomunikacije::trenutanSkor;
  engine::Log::Info("salje skor: " + std::to_string(skor) + " za temu" + std::to_string(tema + 1));
  engine::Log::Info("igrica br: " + std::to_string(tema) + " salje skor: " + std::to_string(skor));
  if (Prijavljen()) engine().services().games().ReportScore(LeaderBoardIds[tema], skor);
}

void GPlaySkriptaMT::PrikaziLeaderboardZaTemu() {
  engine::Log::Info("Prikazi leaderboard za temu: " +
                    std::to_string(StanjePocetnogEkrana::temaBroj));
  ShowLeaderBoard(StanjePocetnogEkrana::temaBroj);
}

void GPlaySkriptaMT::ShowLeaderBoard(int indeks) {
  engine::Log::Info("prikazi leaderboard " + std::to_string(indeks));
  OnemoguciResume();
  OtvoriEkran(Ekran::Jedna, indeks);
}

void GPlaySkriptaMT::ShowAllLeaderboards() {
  OnemoguciResume();
  OtvoriEkran(Ekran::Sve, -1);
}

void GPlaySkriptaMT::PrikaziAchivmente() {
  engine::Log::Info("PrikaziAchivmente GOOGLE");
  OtvoriEkran(Ekran::Dostignuca, -1);
  engine::Log::Info(" Prikazuje se Achivmente ");
}

// Opens the screen at once for a signed-in player, otherwise signs in first and opens it only on
// success. `tabela` matters only for `Ekran::Jedna`; the other callers pass -1.
void GPlaySkriptaMT::OtvoriEkran(Ekran ekran, int tabela) {
  engine::GamesService& igre = engine().services().games();
  // Captured by value, as the callback below keeps its own copy and may run long after this method
  // has returned. It holds `this`, so it may be called only after the `ziv` test.
  auto otvori = [this, ekran, tabela] {
    engine::GamesService& g = engine().services().games();
    switch (ekran) {
      case Ekran::Jedna:
        // A theme index outside the table opens nothing.
        if (tabela >= 0 && tabela < static_cast<int>(LeaderBoardIds.size())) {
          g.ShowLeaderboard(LeaderBoardIds[tabela]);
        }
        break;
      case Ekran::Sve:
        g.ShowAllLeaderboards();
        break;
      case Ekran::Dostignuca:
        g.ShowAchievements();
        break;
    }
  };
  if (igre.SignedIn()) {
    otvori();
    return;
  }
  std::weak_ptr<bool> ziv = ziv_;
  igre.SignIn([this, ziv, ekran, otvori](bool uspeh) {
    if (auto z = ziv.lock(); !z || !*z) return;
    if (!uspeh) {
      if (ekran != Ekran::Dostignuca) engine::Log::Info("greska u logovanju");
      return;
    }
    prefs().SetInt(kljuc::kSesijaGplay, kSesijaPosleUspeha);
    // A sign-in made for the achievements screen sets the counter but not the key, so it does not
    // by itself make a later `Start` sign in.
    if (ekran != Ekran::Dostignuca) {
      OnemoguciResume();
      prefs().SetString(kljuc::kLogovanSaGoogle, "aaa");
    }
    otvori();
  });
}
