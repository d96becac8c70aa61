#pragma once

#include <string_view>

#include "engine/message.h"
#include "engine/scene.h"

// Name-addressed messages between subsystems: the scene objects that receive
// them, their handlers, the sound indices, and small helpers that send them.
// A message to an object that does not exist (yet) simply goes nowhere.

namespace poruke {

// Receivers, by scene object name.
inline constexpr std::string_view kZvuciSve = "ZvuciSve";
inline constexpr std::string_view kCoinsKontroler = "CoinsKontroler";
inline constexpr std::string_view kGooglePlay = "GooglePlay";
inline constexpr std::string_view kKomunikacija = "Komunikacija";
inline constexpr std::string_view kKontrolaProtoka = "KontrolaProtokaKrozEkrane";
inline constexpr std::string_view kScreenshotKontroler = "ScreenshotKontroler";

// Handlers the board engines send to.
inline constexpr std::string_view kPustiZvuk = "PustiZvuk";
inline constexpr std::string_view kDodajPare = "DodajPare";
inline constexpr std::string_view kDostigaoVelicinu10 = "DostigaoVelicinu10";
inline constexpr std::string_view kDostigaoVelicinu20 = "DostigaoVelicinu20";
inline constexpr std::string_view kDostigaoVelicinu30 = "DostigaoVelicinu30";
inline constexpr std::string_view kPojeoJeRep = "PojeoJeRep";
inline constexpr std::string_view kSkloniChartboost = "SkloniChartboost";
inline constexpr std::string_view kUpaliPauzaDijalog = "UpaliPauzaDijalog";
inline constexpr std::string_view kVibriraj = "Vibriraj";
inline constexpr std::string_view kVibrirajGameOver = "VibrirajGameOver";
inline constexpr std::string_view kUhvatiScreenshot = "UhvatiScreenshot";
// The game-over hand-off's finish dialog gives way to a revive and to the
// screens that follow a death.
inline constexpr std::string_view kSkloniFinishDialog = "SkloniFinishDialog";

// Handlers of the screen-flow controller, by what they open.
inline constexpr std::string_view kUpaliPocetniEkran = "UpaliPocetniEkran";
inline constexpr std::string_view kUpaliSettingsEkran = "UpaliSettingsEkran";
inline constexpr std::string_view kUpaliShopEkran = "UpaliShopEkran";
inline constexpr std::string_view kUpaliReviveEkran = "UpaliReviveEkran";
inline constexpr std::string_view kUpaliKrajEkran = "UpaliKrajEkran";
inline constexpr std::string_view kUpaliJezikEkran = "UpaliJezikEkran";
inline constexpr std::string_view kUpaliRateDijalog = "UpaliRateDijalog";
inline constexpr std::string_view kUpaliRate2Dijalog = "UpaliRate2Dijalog";
inline constexpr std::string_view kUpaliDailyDijalog = "UpaliDailyDijalog";
inline constexpr std::string_view kUpaliConfirmDijalog = "UpaliConfirmDijalog";
inline constexpr std::string_view kUpaliNotEnoughtDijalog = "UpaliNotEnoughtDijalog";
inline constexpr std::string_view kUpaliCredits = "UpaliCredits";
inline constexpr std::string_view kPokreniIgru = "PokreniIgru";
inline constexpr std::string_view kOzivi = "Ozivi";
inline constexpr std::string_view kUgasiLoader = "UgasiLoader";

// Handlers of the bridge and the games service that the menus send to.
inline constexpr std::string_view kLogujDogadjaj = "LogujDogadjaj";
inline constexpr std::string_view kReklame = "Reklame";
inline constexpr std::string_view kRazneFunkcije = "RazneFunkcije";
inline constexpr std::string_view kShareSlikeFB = "ShareSlikeFB";
inline constexpr std::string_view kShareSlikeTW = "ShareSlikeTW";
inline constexpr std::string_view kShareSlikeDefault = "ShareSlikeDefault";
inline constexpr std::string_view kShowAllLeaderboards = "ShowAllLeaderboards";
inline constexpr std::string_view kPrikaziAchivmente = "PrikaziAchivmente";
inline constexpr std::string_view kDostigaoSteroids = "DostigaoSteroids";
inline constexpr std::string_view kPustiVideoReklame = "PustiVideoReklame";
inline constexpr std::string_view kPosaljiSkor = "PosaljiSkor";
inline constexpr std::string_view kPrikaziLeaderboardZaTemu = "PrikaziLeaderboardZaTemu";
inline constexpr std::string_view kLogujSe = "LogujSe";
inline constexpr std::string_view kIzlogujSe = "IzlogujSe";
inline constexpr std::string_view kProveriSignIn = "ProveriSignIn";

// Handlers of the board engines themselves.
inline constexpr std::string_view kVratiZmiju = "VratiZmiju";
inline constexpr std::string_view kNastaviIzPauze = "NastaviIzPauze";

// The button convention's animator flag: set while a button is pressed.
inline constexpr std::string_view kKliknuo = "Kliknuo";

// Sound indices of `PustiZvuk`.
namespace zvuk {
inline constexpr int kKlik = 1;
inline constexpr int kKrajTeme23 = 2;
inline constexpr int kOzivljavanje = 3;
inline constexpr int kSpecijalka = 5;
inline constexpr int kHranaTema0 = 6;
inline constexpr int kHranaTema1 = 7;
inline constexpr int kHranaTema2 = 8;
inline constexpr int kHranaTema3 = 9;
inline constexpr int kZarada = 10;
inline constexpr int kKrajTeme01 = 11;
}  // namespace zvuk

// Sends `handler` with `arg` to the active object named `objekat`.
void Posalji(engine::Scene& scene, std::string_view objekat, std::string_view handler,
             const engine::MessageArg& arg = {});

// Back while a full-screen ad is up takes the ad down and does nothing else:
// true when it did, and the caller's own Back waits for the next press.
bool SkloniReklamu(engine::Scene& scene);

void PustiZvuk(engine::Scene& scene, int zvuk);
void DodajPare(engine::Scene& scene, int koini);
// The size achievement for the n-th food of either kind (10, 20 or 30); nothing otherwise.
void JaviVelicinu(engine::Scene& scene, int brojSvihPojedenih);

}  // namespace poruke
