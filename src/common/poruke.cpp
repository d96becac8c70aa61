/*
 * Sends messages to scene objects by name; the helpers fill in receiver and handler and go through
 * Posalji.
 */
#include "common/poruke.h"

#include "common/stanje_igre.h"

namespace poruke {

void Posalji(engine::Scene& scene, std::string_view objekat, std::string_view handler,
             const engine::MessageArg& arg) {
  scene.SendByName(objekat, handler, arg);
}

bool SkloniReklamu(engine::Scene& scene) {
  // The flag is only read here, so Back is consumed for as long as it stays set.
  if (!StanjeKomunikacije::Chartboost) return false;
  Posalji(scene, kKomunikacija, kSkloniChartboost);
  return true;
}

void PustiZvuk(engine::Scene& scene, int zvuk) {
  Posalji(scene, kZvuciSve, kPustiZvuk, zvuk);
}

void DodajPare(engine::Scene& scene, int koini) {
  Posalji(scene, kCoinsKontroler, kDodajPare, koini);
}

void JaviVelicinu(engine::Scene& scene, int brojSvihPojedenih) {
  // Only exact counts match: 10 sends its message, 11 sends nothing.
  switch (brojSvihPojedenih) {
    case 10:
      Posalji(scene, kGooglePlay, kDostigaoVelicinu10);
      break;
    case 20:
      Posalji(scene, kGooglePlay, kDostigaoVelicinu20);
      break;
    case 30:
      Posalji(scene, kGooglePlay, kDostigaoVelicinu30);
      break;
    default:
      break;
  }
}

}  // namespace poruke
