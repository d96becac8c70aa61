#pragma once

// The consistency of a board's snake, as the soak test and the theme tests
// check it: exactly one head code on the board, at the head position; every
// tail cell holds a body code and the last one a tail end; no cell twice;
// each cell next to the one before it on the torus; and no snake code
// anywhere outside the snake.

#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "board/kontrola_matrice_osnova.h"

namespace tema_test {

inline bool JeGlava(int c) {
  return (c >= 1 && c <= 4) || (c >= 61 && c <= 64);
}
inline bool JeTelo(int c) {
  return (c >= 21 && c <= 24) || (c >= 31 && c <= 34) || (c >= 41 && c <= 44) ||
         (c >= 51 && c <= 54);
}
// Codes below food that are not empty belong to the snake.
inline bool JeZmija(int c) {
  return c > 0 && c < 71;
}

// Cells the snake occupies by its head and tail lists.
inline int ZauzetaPolja(const KontrolaMatriceOsnova& t) {
  return static_cast<int>(t.tail.size()) + 1;
}

// Where the head is looked for.
enum class Glava {
  // At the board's head position (in play).
  NaPoziciji,
  // Wherever the one head code lies (during a rewind, before the revive puts
  // the head position back).
  NaTabli,
};

// Empty when the snake is consistent, else what is wrong.
inline std::string ProveriZmiju(const KontrolaMatriceOsnova& t, Glava gde = Glava::NaPoziciji) {
  const int w = t.sirina(), h = t.visina();
  std::ostringstream greska;
  int gx = t.pozicijaGlaveX, gy = t.pozicijaGlaveY;
  int glava = 0;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      if (!JeGlava(t.Polje(x, y))) continue;
      ++glava;
      if (gde == Glava::NaTabli) gx = x, gy = y;
    }
  }
  if (glava != 1) {
    greska << glava << " head codes on the board";
    return greska.str();
  }
  if (!t.UnutarTable(gx, gy)) {
    greska << "head (" << gx << ", " << gy << ") off the board";
    return greska.str();
  }
  if (!JeGlava(t.Polje(gx, gy))) {
    greska << "head cell (" << gx << ", " << gy << ") holds " << t.Polje(gx, gy);
    return greska.str();
  }
  if (t.tail.empty()) return "the tail is empty";
  std::set<std::pair<int, int>> zmija{{gx, gy}};
  poljeMatrice prethodno{gx, gy};
  for (size_t i = 0; i < t.tail.size(); ++i) {
    const poljeMatrice p = t.tail[i];
    if (!t.UnutarTable(p.x, p.y)) {
      greska << "tail[" << i << "] (" << p.x << ", " << p.y << ") off the board";
      return greska.str();
    }
    const int c = t.Polje(p.x, p.y);
    const bool kraj = i + 1 == t.tail.size();
    if (kraj ? !kod::JeKrajRepa(c) || c > 14 : !JeTelo(c)) {
      greska << "tail[" << i << "] (" << p.x << ", " << p.y << ") holds " << c
             << (kraj ? ", not a tail end" : ", not a body code");
      return greska.str();
    }
    if (!zmija.insert({p.x, p.y}).second) {
      greska << "tail[" << i << "] (" << p.x << ", " << p.y << ") is taken twice";
      return greska.str();
    }
    bool susedno = false;
    for (int s = 0; s < 4; ++s) susedno = susedno || Sused(prethodno, s, w, h) == p;
    if (!susedno) {
      greska << "tail[" << i << "] (" << p.x << ", " << p.y << ") is not next to (" << prethodno.x
             << ", " << prethodno.y << ")";
      return greska.str();
    }
    prethodno = p;
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      if (JeZmija(t.Polje(x, y)) && !zmija.count({x, y})) {
        greska << "snake code " << t.Polje(x, y) << " at (" << x << ", " << y
               << ") outside the snake";
        return greska.str();
      }
    }
  }
  return {};
}

}  // namespace tema_test

namespace tema_test {

// The board as rows of codes from the top row down, with the head, the tail
// and the flags: what a failure report needs to show the fault.
inline std::string OpisTable(const KontrolaMatriceOsnova& t) {
  std::ostringstream o;
  for (int y = t.visina() - 1; y >= 0; --y) {
    for (int x = 0; x < t.sirina(); ++x) {
      const int c = t.Polje(x, y);
      o << (x ? " " : "");
      if (c == 0) {
        o << " .";
      } else {
        o << (c < 10 ? " " : "") << c;
      }
    }
    o << "   y=" << y << "\n";
  }
  o << "head (" << t.pozicijaGlaveX << ", " << t.pozicijaGlaveY << "), tail";
  for (const poljeMatrice& p : t.tail) o << " (" << p.x << ", " << p.y << ")";
  o << "\nsmer " << static_cast<int>(t.smerKretanja) << ", prethodni "
    << static_cast<int>(t.prethodniSmerKretanja) << ", naSamrti " << t.naSamrti << ", krajIgre "
    << t.krajIgre << ", pojeo " << t.pojeoUPrethodnomKoraku << ", poceoIgru " << t.poceoIgru
    << ", mozeOdbrojavanje " << t.mozeOdbrojavanje << ", pauziran " << t.pauziran << ", duzina "
    << t.trenutnaDuzina << "\n";
  return o.str();
}

}  // namespace tema_test
