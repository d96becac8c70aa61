#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "localization/tabela_jezika.h"

// Texts of the scene that show a table position outside the 64 slots (the
// theme tiles' names, the loader's "Loading", labels that a dialog repeats),
// refreshed each time a language is loaded, with the same font and shaping
// rules as the slots. Objects in `samoEngleski` are English-only wording
// (the tagline under the title) and show only while the language is English.
class DodatniTekstovi : public engine::Component {
 public:
  std::vector<engine::TextRenderer*> Tekstovi;
  std::vector<int> pozicije;
  std::vector<engine::GameObject*> samoEngleski;
  // The language tables' table in use, when the scene has one; else its own.
  tabela_jezika::ZapamcenaTabela* tabela = nullptr;

  void Osvezi();

 protected:
  void OnLanguageChanged() override { Osvezi(); }

 private:
  tabela_jezika::Uloge uloge_;
  tabela_jezika::ZapamcenaTabela svoja_;
};
