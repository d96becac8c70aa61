#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/stanje_igre.h"
#include "common/teme.h"
#include "engine/component.h"
#include "engine/render.h"
#include "localization/tabela_jezika.h"

// The language tables on "XMLParser": loads the current language's table
// into the game's 64 text slots and composes the texts that are asked for.
class xmlParserMT : public engine::Component, public StanjeJezika {
 public:
  static constexpr int kBrojSlotova = 64;
  // Position of the purchase template and of the first theme name.
  static constexpr int kPozicijaKupovine = 2;
  static constexpr int kPrvoImeTeme = 3;

  // The text objects of the whole game, wired by the scene; slot 0 gets no text.
  std::array<engine::TextRenderer*, kBrojSlotova> Tekstovi{};
  // Table position of each slot's text.
  std::array<int, kBrojSlotova> brojkeZaTekstove = {
      -1, 0,  1,  45, 46, 7,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25,
      26, 27, 28, 29, 30, 31, 32, 32, 32, 32, 32, 32, 32, 33, 34, 45, 46, 35, 36, 37, 47, 48,
      38, 39, 40, 41, 42, 45, 46, 8,  54, 54, 15, 38, 60, 60, 59, 61, 61, 62, 63, 64};
  // Store edition: 1 and 2 pick the store-dependent text of slot 48.
  int verzijaStora = 0;
  // Theme prices, the same the start screen shows and the purchase charges.
  std::array<int, tema::kBrojTema> ceneTema = {tema::kTeme[0].cena, tema::kTeme[1].cena,
                                               tema::kTeme[2].cena, tema::kTeme[3].cena};
  // Position in the keyboard shortcuts' list of names.
  int brojPom = 0;
  // The notification text drawn by the last ZakaziNotifikaciju.
  std::string zakazanaNotifikacija;
  // The table in use, shared with the scene's other texts of the tables.
  tabela_jezika::ZapamcenaTabela tabela;

  // Loads the stored language's table and refreshes every slot.
  void PromeniJezik();
  // The purchase question for theme `tema` (0-3), shaped for Arabic; empty
  // when `tema` is no theme or the table cannot be read.
  std::string VratiTextZaTemu(int tema);
  // One of the end-of-game messages at random, as written in the table.
  std::string VratiTextZaPoruku();
  // Draws a notification text for a local notification.
  void ZakaziNotifikaciju();
  // The current language's text at table position `pozicija`, shaped for
  // Arabic; `engleski` when the table cannot be read or is too short.
  // `oblikovano` false gives the text in logical order, for a text that is
  // composed of several and shaped as a whole with `Oblikuj`.
  std::string VratiText(int pozicija, std::string_view engleski = {}, bool oblikovano = true);
  // `tekst` shaped when the language is Arabic, else as it is.
  std::string Oblikuj(const std::string& tekst);
  // VratiText through the scene's "XMLParser"; `engleski` without one.
  static std::string Tekst(engine::Scene& s, int pozicija, std::string_view engleski,
                           bool oblikovano = true);
  // Oblikuj through the scene's "XMLParser"; `tekst` as it is without one.
  static std::string Oblikovan(engine::Scene& s, const std::string& tekst);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // The Z and X keys are all its Update reads.
  bool IdleWithoutInput() const override { return true; }

 private:
  // The table position of a random text in [od, doPozicije].
  std::string NasumicanTekst(int od, int doPozicije);

  tabela_jezika::Uloge uloge_;
};
