#pragma once

#include <string_view>

namespace engine {
class Engine;
}

// The web addresses the game itself opens in the browser, all in one place.
// Every one is https; `Otvori` refuses anything else.
namespace web_adrese {

// The game's page in the app store.
inline constexpr std::string_view kStranicaUProdavnici =
    "https://play.google.com/store/apps/details?id=com.orbelvanta.mazewinder";
// The maker's privacy policy.
inline constexpr std::string_view kPolitikaPrivatnosti = "https://mazewinder.example/privacy";

// Opens `adresa` in the browser when it is an https address; logs and opens
// nothing otherwise. Returns whether it was handed to the browser.
bool Otvori(engine::Engine& engine, std::string_view adresa);

}  // namespace web_adrese
