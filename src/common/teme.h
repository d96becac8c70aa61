#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/kljucevi.h"

// The four themes, one row each: everything that names a theme outside its
// rules and its scene content. The scene, the queries, the start screen and
// the shop read it; a new theme is one more row here plus its board engine
// and its scene builder (scene/themes/). docs/themes.md opens with a table of
// every name of each theme (these with its class, files and English name).

namespace tema {

// Theme index `temaBroj`: which board engine plays.
inline constexpr int kBlokovi = 0;   // plain blocks
inline constexpr int kKlasicna = 1;  // classic, two-cell special food
inline constexpr int kTriHrane = 2;  // three foods at once
inline constexpr int kBoje = 3;      // coloured, special food with effects
inline constexpr int kBrojTema = 4;

struct OpisTeme {
  int broj;                        // `temaBroj`
  std::string_view objekatTable;   // scene object of the board engine
  std::string_view koren;          // theme root, inactive until play begins
  std::string_view prefiksSlika;   // pictures "<prefix>/background", "<prefix>/cell/<slot>", ...
  std::string_view dugme;          // the start screen's button that chooses it
  int cena;                        // coins to unlock; 0 for the free theme
  std::string_view kljucKupovine;  // settings key stored once bought; empty for the free theme
  std::string_view ime;            // English name, as the English language table gives it
};

inline constexpr std::array<OpisTeme, kBrojTema> kTeme{{
    {kBlokovi, "KontrolaMatriceTetris", "Tema1", "t0", "Tema1Dugme", 0, "", "Blocks"},
    {kKlasicna, "KontrolaMatrice", "Tema2", "t1", "Tema2Dugme", 200, kljuc::kKupljenaTema2,
     "Classic"},
    {kTriHrane, "KontrolaMatriceSteroids", "Tema3", "t2", "Tema3Dugme", 600, kljuc::kKupljenaTema3,
     "Turbo"},
    {kBoje, "KontrolaMatriceExpert", "Tema4", "t3", "Tema4Dugme", 1200, kljuc::kKupljenaTema4,
     "Expert"},
}};

inline constexpr bool PostojiTema(int broj) {
  return broj >= 0 && broj < kBrojTema;
}
// The row of theme `broj`; the row of theme 0 for an index that names no theme.
inline constexpr const OpisTeme& Tema(int broj) {
  return kTeme[PostojiTema(broj) ? broj : 0];
}

// The name of theme `broj`'s picture `ime`: "<prefix>/<ime>".
inline std::string Slika(int broj, std::string_view ime) {
  std::string s(Tema(broj).prefiksSlika);
  s += '/';
  s += ime;
  return s;
}

static_assert(
    [] {
      for (int i = 0; i < kBrojTema; ++i) {
        if (kTeme[i].broj != i) return false;
      }
      return true;
    }(),
    "every row sits at its own index");

}  // namespace tema
