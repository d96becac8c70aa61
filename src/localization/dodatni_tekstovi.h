#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "localization/tabela_jezika.h"

// Texts of the scene that show a table position outside the 64 slots (the
// theme tiles' names, the loader's "Loading", labels that a dialog repeats),
// refreshed each time a language is loaded, with the same font and shaping
// rules as the slots. A negative position gives a text only the language's
// font and script (texts that their components compose); `osvezavanja` run
// after every load, for texts kept by components that cannot read the tables.
class DodatniTekstovi : public engine::Component {
 public:
  std::vector<engine::TextRenderer*> Tekstovi;
  std::vector<int> pozicije;
  std::vector<std::function<void()>> osvezavanja;
  // The language tables' table in use, when the scene has one; else its own.
  tabela_jezika::ZapamcenaTabela* tabela = nullptr;

  void Osvezi();

 protected:
  void OnLanguageChanged() override { Osvezi(); }

 private:
  tabela_jezika::Uloge uloge_;
  tabela_jezika::ZapamcenaTabela svoja_;
};
