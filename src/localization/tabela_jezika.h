#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/engine.h"
#include "engine/render.h"
#include "engine/text_table.h"

// What both table components share: reading the current language's table
// and writing its texts into text objects.
namespace tabela_jezika {

// The stored language ("jezik"), "Engleski" when none is stored.
std::string SacuvaniJezik(engine::Engine& engine);

// The table of `jezik`. Nothing (logged) for a name that is none of the 27
// languages, which is never used to build a resource name, and for a missing
// or unreadable table.
std::optional<engine::TextTable> Ucitaj(engine::Engine& engine, const std::string& jezik);

// The last table read, kept so that every text of one language reads it once
// (the shipped tables do not change while the game runs).
class ZapamcenaTabela {
 public:
  // The table of `jezik`, read only when it is not the one kept; nothing
  // when it cannot be read (see Ucitaj).
  const engine::TextTable* Daj(engine::Engine& engine, const std::string& jezik);

 private:
  std::string jezik_;
  std::optional<engine::TextTable> tabela_;
};

// Text objects' own font roles, remembered the first time they are seen, so
// that leaving Thai gives each its regular or bold face back.
using Uloge = std::map<const engine::TextRenderer*, engine::FontRole>;

// Writes table[pozicije[i]] into tekstovi[i] (slots with a negative position
// or no object are skipped), with the Thai font for "Tajlandski", the CJK
// hint of the language and Arabic shaping for "Arapski". A table too short
// for any of the positions changes nothing and returns false.
bool Primeni(engine::Engine& engine, const engine::TextTable& table, const std::string& jezik,
             std::span<engine::TextRenderer* const> tekstovi, std::span<const int> pozicije,
             Uloge& uloge);

// `u` with every occurrence of `sta` replaced by `cime` (a table's
// placeholders: the price, the theme's name, "{n}", "{player}").
std::string Zameni(std::string u, std::string_view sta, std::string_view cime);

}  // namespace tabela_jezika
