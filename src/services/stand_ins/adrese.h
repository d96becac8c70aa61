#pragma once

#include <optional>
#include <string>
#include <string_view>

// The web addresses the desktop host opens: one page per action of the
// shop and the menus, and the share page with the game's text in the
// player's language. Every address here is https.

namespace adrese {

// The game's own page, where "more games" and shares lead.
inline constexpr std::string_view kStranicaIgre = "https://mazewinder.example/";

// The page of a `RazneFunkcije` action; nothing for an unknown action.
std::optional<std::string> ZaAkciju(std::string_view akcija);

// The text a share carries, in the named language (English when unknown).
std::string TekstDeljenja(std::string_view jezik);

// A share-intent address carrying the text in the named language.
std::string Deljenje(std::string_view jezik);

// `tekst` with everything but letters, digits and -._~ percent-encoded.
std::string Kodiraj(std::string_view tekst);

}  // namespace adrese
