/*
 * Loads a language's text table, keeps the last one read and writes its texts into text objects.
 * Ucitaj turns a known language name into a resource, ZapamcenaTabela spares repeated reads of it,
 * and Primeni checks the positions before it changes an object. The font roles live in the
 * caller's map, which has to be the same one from call to call.
 */
#include "localization/tabela_jezika.h"

#include <algorithm>

#include "common/kljucevi.h"
#include "engine/log.h"
#include "localization/jezici.h"

namespace tabela_jezika {

std::string SacuvaniJezik(engine::Engine& engine) {
  return engine.prefs().GetString(kljuc::kJezik, jezici::kPodrazumevani);
}

std::optional<engine::TextTable> Ucitaj(engine::Engine& engine, const std::string& jezik) {
  if (!jezici::Poznat(jezik)) {
    engine::Log::Warning("jezik nije poznat, tabela se ne ucitava");
    return std::nullopt;
  }
  return engine.resources().LoadTable("Lokalizacija/" + jezik);
}

const engine::TextTable* ZapamcenaTabela::Daj(engine::Engine& engine, const std::string& jezik) {
  // A failed read leaves no table, so the next call tries again. The returned pointer is good only
  // until a call that reads anew.
  if (!tabela_ || jezik_ != jezik) {
    tabela_ = Ucitaj(engine, jezik);
    jezik_ = jezik;
  }
  return tabela_ ? &*tabela_ : nullptr;
}

namespace {

// The Thai face in the weight of a text's own role: regular texts stay
// regular, bold ones (titles, buttons, digits) stay bold.
engine::FontRole ThaiRole(engine::FontRole own) {
  return own == engine::FontRole::Regular ? engine::FontRole::Thai : engine::FontRole::ThaiBold;
}

}  // namespace

bool Primeni(engine::Engine& engine, const engine::TextTable& table, const std::string& jezik,
             std::span<engine::TextRenderer* const> tekstovi, std::span<const int> pozicije,
             Uloge& uloge) {
  const size_t n = std::min(tekstovi.size(), pozicije.size());
  int najveca = -1;
  for (size_t i = 0; i < n; ++i) {
    if (tekstovi[i]) najveca = std::max(najveca, pozicije[i]);
  }
  // Compared as int: against an unsigned size, -1 (no position to fill) would turn huge and reject
  // the table.
  if (najveca >= static_cast<int>(table.size())) {
    engine::Log::Error("tabela \"" + jezik + "\" ima " + std::to_string(table.size()) +
                       " tekstova, a treba joj pozicija " + std::to_string(najveca));
    return false;
  }
  const bool tai = jezik == jezici::kTajlandski;
  const bool arapski = jezik == jezici::kArapski;
  const std::string pismo(jezici::OznakaPisma(jezik));
  for (size_t i = 0; i < n; ++i) {
    engine::TextRenderer* t = tekstovi[i];
    if (!t) continue;
    // Only the first sight records the role; later the object may carry a Thai role set below.
    auto [it, nova] = uloge.try_emplace(t, t->role());
    if (nova && it->second == engine::FontRole::Thai) it->second = engine::FontRole::Regular;
    if (nova && it->second == engine::FontRole::ThaiBold) it->second = engine::FontRole::Bold;
    t->SetRole(tai ? ThaiRole(it->second) : it->second);
    t->SetLanguage(pismo);
    // Font and language are already set here; only the text stays.
    if (pozicije[i] < 0) continue;
    const std::string& tekst = table[static_cast<size_t>(pozicije[i])];
    t->SetText(arapski ? engine.services().shaper().Shape(tekst) : tekst);
  }
  return true;
}

std::string Zameni(std::string u, std::string_view sta, std::string_view cime) {
  if (sta.empty()) return u;
  // The search resumes after the inserted text, so "a" replaced by "aa" in "ba" gives "baa" and
  // ends.
  for (size_t i = u.find(sta); i != std::string::npos; i = u.find(sta, i + cime.size())) {
    u.replace(i, sta.size(), cime);
  }
  return u;
}

}  // namespace tabela_jezika
