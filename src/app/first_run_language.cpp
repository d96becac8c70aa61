/*
 * Finds the language named by the locale variables and sends it to the scene, as long as none is
 * stored.
 */
#include "app/first_run_language.h"

#include "common/kljucevi.h"
#include "engine/log.h"
#include "localization/jezici.h"

std::string LocaleLanguage(const EnvironmentFn& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env ? env(name) : nullptr;
    // The search stops here even for an unknown language: with LC_ALL=C, LANG is not consulted.
    if (value && *value) return std::string(jezici::IzLokala(value));
  }
  return {};
}

bool SendFirstRunLanguage(engine::Engine& engine, std::string_view language) {
  if (engine.prefs().HasKey(kljuc::kJezik) || !jezici::Poznat(language)) return false;
  engine::Log::Info("first run: language " + std::string(language) + " from the locale");
  return engine.scene().SendByName("Main Camera", "PodesiJezik", std::string(language));
}
