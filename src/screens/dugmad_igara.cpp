/*
 * Maps three button names to a click sound and a message sent through the scene; other names are
 * left to the caller.
 */
#include "screens/dugmad_igara.h"

#include <string>

#include "common/poruke.h"

bool KlikNaDugmeIgara(engine::Scene& scene, std::string_view ime) {
  if (ime == "LeaderboardDugme") {
    poruke::PustiZvuk(scene, poruke::zvuk::kKlik);
    poruke::Posalji(scene, poruke::kGooglePlay, poruke::kShowAllLeaderboards);
  } else if (ime == "AchievementsDugme") {
    poruke::PustiZvuk(scene, poruke::zvuk::kKlik);
    poruke::Posalji(scene, poruke::kGooglePlay, poruke::kPrikaziAchivmente);
  } else if (ime == "MoreGamesDugme") {
    poruke::PustiZvuk(scene, poruke::zvuk::kKlik);
    // Without this object nothing is sent, yet the click still sounds and the name counts as
    // handled.
    if (scene.Find(poruke::kKomunikacija)) {
      poruke::Posalji(scene, poruke::kKomunikacija, poruke::kRazneFunkcije,
                      std::string("MoreGames"));
    }
  } else {
    return false;
  }
  return true;
}
