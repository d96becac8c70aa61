#pragma once

#include <string_view>

#include "common/poruke.h"

// Names that the platform services exchange with the rest of the game: the
// objects they address, the handlers they send, and the host's requests and
// callbacks. Shared by the bridge, the games service, the ads and their
// desktop stand-ins, so that a sender and its receiver cannot drift apart;
// a name the rest of the game sends too is the one in common/poruke.h.

namespace imena {

// Scene objects.
inline constexpr std::string_view kKomunikacija = poruke::kKomunikacija;
inline constexpr std::string_view kGooglePlay = poruke::kGooglePlay;
inline constexpr std::string_view kKontrolaProtoka = poruke::kKontrolaProtoka;
inline constexpr std::string_view kXmlParser = "XMLParser";
inline constexpr std::string_view kShopZaCoinsEkran = "ShopZaCoinsEkran";
inline constexpr std::string_view kSettingsEkran = "SettingsEkran";
inline constexpr std::string_view kGoogleAdManager = "GoogleAdManager";
inline constexpr std::string_view kScreenshotKontroler = poruke::kScreenshotKontroler;

// Handlers of the flow controller, the games service and others that the
// services send to.
inline constexpr std::string_view kUpaliReviveEkran = poruke::kUpaliReviveEkran;
inline constexpr std::string_view kUpaliKrajEkran = poruke::kUpaliKrajEkran;
inline constexpr std::string_view kOzivi = poruke::kOzivi;
inline constexpr std::string_view kUpaliRewardDijalog = "UpaliRewardDijalog";
inline constexpr std::string_view kDostigao5Rewind = "Dostigao5Rewind";
inline constexpr std::string_view kLogujSe = poruke::kLogujSe;
inline constexpr std::string_view kZakaziNotifikaciju = "ZakaziNotifikaciju";
inline constexpr std::string_view kPodesiDugmicePosleProvere = "PodesiDugmicePosleProvere";
inline constexpr std::string_view kProverioGoogle = "ProverioGoogle";
inline constexpr std::string_view kOnemoguciResume = "OnemoguciResume";
inline constexpr std::string_view kSkloniFinishDialog = poruke::kSkloniFinishDialog;

// Requests to the host plug-in.
namespace zahtev {
inline constexpr std::string_view kSkloniChartboost = poruke::kSkloniChartboost;
inline constexpr std::string_view kOnemoguciResume = "OnemoguciResume";
inline constexpr std::string_view kReklame = poruke::kReklame;
inline constexpr std::string_view kPustiVideoReklame = poruke::kPustiVideoReklame;
inline constexpr std::string_view kVibriraj = poruke::kVibriraj;
inline constexpr std::string_view kVibrirajGameOver = poruke::kVibrirajGameOver;
inline constexpr std::string_view kLogujDogadjaj = poruke::kLogujDogadjaj;
inline constexpr std::string_view kRazneFunkcije = poruke::kRazneFunkcije;
inline constexpr std::string_view kShareSlikeDefault = poruke::kShareSlikeDefault;
inline constexpr std::string_view kShareSlikeFB = poruke::kShareSlikeFB;
inline constexpr std::string_view kProveriInstaliraneAplikacije = "ProveriInstaliraneAplikacije";
inline constexpr std::string_view kProveravajVideoReklame = "ProveravajVideoReklame";
inline constexpr std::string_view kTvitni = "Tvitni";
inline constexpr std::string_view kBrisiSveNotifikacije = "BrisiSveNotifikacije";
}  // namespace zahtev

// Callbacks of the host plug-in, all to "Komunikacija" with one string.
namespace povratni {
inline constexpr std::string_view kChartboostPrikazan = "ChartboostPrikazan";
inline constexpr std::string_view kChartboostSklonjen = "ChartboostSklonjen";
inline constexpr std::string_view kProverioReklame = "ProverioReklame";
inline constexpr std::string_view kProverioVideoReklameShop = "ProverioVideoReklameShop";
inline constexpr std::string_view kPustioVideoReklame = "PustioVideoReklame";
inline constexpr std::string_view kZavrsioVideoReklame = "ZavrsioVideoReklame";
inline constexpr std::string_view kOdgledaoCeoVideo = "OdgledaoCeoVideo";
inline constexpr std::string_view kSkipovaoVideo = "SkipovaoVideo";
inline constexpr std::string_view kPodesavamAkoImaInstalirane = "PodesavamAkoImaInstalirane";
inline constexpr std::string_view kPodesavamAkoNemaInstalirane = "PodesavamAkoNemaInstalirane";
inline constexpr std::string_view kUkljuciSve = "UkljuciSve";
inline constexpr std::string_view kPoslaoInvite = "PoslaoInvite";
inline constexpr std::string_view kPodesiAdTitleInterstitial = "PodesiAdTitleInterstitial";
inline constexpr std::string_view kPodesiDescriptionInterstitial = "PodesiDescriptionInterstitial";
inline constexpr std::string_view kPodesiCallToActionInterstitial =
    "PodesiCallToActionInterstitial";
inline constexpr std::string_view kPodesiAdChoiceUrlInterstitial = "PodesiAdChoiceUrlInterstitial";
inline constexpr std::string_view kOglasJeSaVelikuSliku = "OglasJeSaVelikuSliku";
inline constexpr std::string_view kUcitanNativeAdZaInterstitial = "UcitanNativeAdZaInterstitial";
inline constexpr std::string_view kProveriCene = "ProveriCene";
}  // namespace povratni

// The answer of `ProverioReklame` that means a rewarded video is available.
inline constexpr std::string_view kIma = "ima";

// The social apps the host reports on, with the settings key of each.
struct DrustvenaAplikacija {
  std::string_view ime;
  std::string_view kljuc;
};
inline constexpr DrustvenaAplikacija kDrustveneAplikacije[] = {
    {"Facebook", "ImaFacebook"}, {"Twitter", "ImaTwitter"},     {"vkontakte", "ImaVK"},
    {"youtube", "ImaYoutube"},   {"instagram", "ImaInstagram"},
};

}  // namespace imena
