/*
 * Registers a handler for the PodesiJezik message, whose text is a language name; an existing
 * language key wins over that name, whatever it holds.
 */
#include "screens/glavna_kamera.h"

#include "common/kljucevi.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "localization/jezici.h"
#include "localization/xml_parser_mt.h"

void GlavnaKamera::Awake() {
  OnString("PodesiJezik", [this](const std::string& pom) { PodesiJezik(pom); });
}

void GlavnaKamera::PodesiJezik(const std::string& pom) {
  engine::Prefs& prefs = engine().prefs();
  if (!prefs.HasKey(kljuc::kJezik)) {
    if (jezici::Poznat(pom)) {
      prefs.SetString(kljuc::kJezik, pom);
    } else {
      engine::Log::Warning("PodesiJezik: jezik nije poznat");
    }
  }
  // Runs even when nothing was stored.
  if (JezikSkripta) JezikSkripta->PromeniJezik();
}
