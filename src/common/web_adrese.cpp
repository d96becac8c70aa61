/*
 * Passes an address to the engine's URL service once its scheme has been checked.
 */
#include "common/web_adrese.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services.h"

namespace web_adrese {

bool Otvori(engine::Engine& engine, std::string_view adresa) {
  // The match is case-sensitive; substr shortens safely, so an empty address is simply refused.
  if (adresa.substr(0, 8) != "https://") {
    engine::Log::Warning("adresa nije https, ne otvara se: " + std::string(adresa));
    return false;
  }
  return engine.services().OpenUrl(std::string(adresa));
}

}  // namespace web_adrese
