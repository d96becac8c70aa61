#pragma once

#include <string_view>

// Keys of the settings store, by subsystem. On/off values are stored as
// 1 (on) and 2 (off); a missing key reads as on.
namespace kljuc {
// Screen flow.
inline constexpr std::string_view kSesija = "Sesija";
// Themes.
inline constexpr std::string_view kTemaBroj = "temaBroj";
inline constexpr std::string_view kKupljenaTema2 = "KupljenaTema2";
inline constexpr std::string_view kKupljenaTema3 = "KupljenaTema3";
inline constexpr std::string_view kKupljenaTema4 = "KupljenaTema4";
// Coins.
inline constexpr std::string_view kBrojKoina = "brojKoina";
inline constexpr std::string_view kUkupnaZarada = "UkupnaZarada";
// Shop social actions (string flags: presence alone counts).
inline constexpr std::string_view kLikeCompany = "LikeCompany";
inline constexpr std::string_view kLikeGame = "LikeGame";
inline constexpr std::string_view kVk = "vk";
inline constexpr std::string_view kYoutube = "youtube";
inline constexpr std::string_view kShare = "Share";
inline constexpr std::string_view kFollowOnTwitter = "FollowOnTwitter";
inline constexpr std::string_view kTweet = "Tweet";
// Language.
inline constexpr std::string_view kJezik = "jezik";
// Control scheme of the board (0, 1 or 2).
inline constexpr std::string_view kTipKontrola = "tipKontrola";
// Sound, vibration and notification switches.
inline constexpr std::string_view kMuzikaOn = "MuzikaOn";
inline constexpr std::string_view kVibracijaOn = "VibracijaOn";
inline constexpr std::string_view kNotifikacijeOn = "NotifikacijeOn";
// Bridge.
inline constexpr std::string_view kPokrenuoNekad = "pokrenuonekad";
inline constexpr std::string_view kBrojRewind = "brojRewind";
inline constexpr std::string_view kBrojInvite = "brojInvite";
inline constexpr std::string_view kInvite = "Invite";
inline constexpr std::string_view kImaFacebook = "ImaFacebook";
inline constexpr std::string_view kImaTwitter = "ImaTwitter";
inline constexpr std::string_view kImaVK = "ImaVK";
inline constexpr std::string_view kImaYoutube = "ImaYoutube";
inline constexpr std::string_view kImaInstagram = "ImaInstagram";
// Games service.
inline constexpr std::string_view kSesijaGplay = "SesijaGplay";
inline constexpr std::string_view kLogovanSaGoogle = "LogovanSaGoogle";
inline constexpr std::string_view kBrojRep = "brojRep";
}  // namespace kljuc
