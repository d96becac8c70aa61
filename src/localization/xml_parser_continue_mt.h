#pragma once

#include <array>

#include "engine/component.h"
#include "engine/render.h"
#include "localization/tabela_jezika.h"

// Keeps the loader's continue button in the current language: loads its one
// text each time its object is enabled, when the language changes (a first
// start's language handed over by the host after the scene is up) and on the
// Z and X keys.
class xmlParserContinueMT : public engine::Component {
 public:
  std::array<engine::TextRenderer*, 1> Tekstovi{};
  std::array<int, 1> brojkeZaTekstove = {65};
  int brojPom = 0;
  // The language tables' table in use, when the scene has one; else its own.
  tabela_jezika::ZapamcenaTabela* tabela = nullptr;

  void Ucitaj();

 protected:
  void OnEnable() override { Ucitaj(); }
  void OnLanguageChanged() override { Ucitaj(); }
  void Update() override;
  bool IdleWithoutInput() const override { return true; }

 private:
  tabela_jezika::Uloge uloge_;
  tabela_jezika::ZapamcenaTabela svoja_;
};
