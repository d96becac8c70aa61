#pragma once

// The menus' texts in English. Every text object of the menus is named after
// what it says and ends in "Tekst" ("PlayDugmeTekst", "PauzaNaslovTekst"), so
// that the language tables can be wired to the objects by name.
namespace tekst {
inline constexpr const char* kNaslov = "MAZE WINDER";
inline constexpr const char* kPodnaslov = "four snakes, one appetite";
inline constexpr const char* kUcitavanje = "LOADING";
inline constexpr const char* kNastavi = "TAP TO CONTINUE";
inline constexpr const char* kIgraj = "PLAY";
inline constexpr const char* kTeme[4] = {"BLOCKS", "CLASSIC", "FEAST", "RAINBOW"};
inline constexpr const char* kIzaberiTemu = "CHOOSE YOUR SNAKE";
inline constexpr const char* kPauza = "PAUSED";
inline constexpr const char* kNastaviIgru = "RESUME";
inline constexpr const char* kPocetna = "HOME";
inline constexpr const char* kPonovo = "RESTART";
inline constexpr const char* kKrajIgre = "GAME OVER";
inline constexpr const char* kRezultat = "SCORE";
inline constexpr const char* kDuzina = "LENGTH";
inline constexpr const char* kIzlaz = "QUIT GAME?";
inline constexpr const char* kIzlazPitanje = "Leaving so soon?";
inline constexpr const char* kDa = "YES";
inline constexpr const char* kNe = "NO";
inline constexpr const char* kNazad = "BACK";
inline constexpr const char* kU_redu = "OK";
}  // namespace tekst
