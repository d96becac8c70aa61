#pragma once

#include <optional>
#include <string>
#include <vector>

// A plain snapshot of a board engine's state, for the automation protocol's
// board query and for tests. Fields a theme does not have stay empty.
struct BoardReport {
  struct Specijalka {
    bool aktivna = false;
    int koraka = 0;
    int x = -1;
    int y = -1;
  };

  int theme = 0;
  int W = 0;
  int H = 0;
  std::vector<std::vector<int>> cells;  // cells[x][y]
  int headX = 0;
  int headY = 0;
  std::vector<std::pair<int, int>> tail;  // neck first
  int smer = 0;
  int prethodniSmer = 0;
  float brzinaZmije = 0;
  int score = 0;
  int duzina = 0;
  int brojPojedenih = 0;
  int brojSvihPojedenih = 0;
  bool krajIgre = false;
  bool naSamrti = false;
  bool pojeoUPrethodnomKoraku = false;
  bool zabraniMove = false;
  bool mozeOdbrojavanje = false;
  bool poceoIgru = false;
  bool stepPending = false;
  int matriceStanja = 0;
  int sviRepovi = 0;
  std::optional<Specijalka> specijalka;
  std::optional<float> pravaBrzina;
  std::optional<int> brojkaHrane;
  std::optional<int> trenutnaBoja;
  std::optional<std::vector<int>> bojeRepova;
  std::optional<std::string> scoreText;
};

// Implemented by every board engine so that the app can report on the one in play.
class IzvestajTable {
 public:
  virtual ~IzvestajTable() = default;
  virtual BoardReport Izvestaj() const = 0;
  // Whether the game on this board has ended; as Izvestaj().krajIgre, without
  // building the whole snapshot (it is asked every frame).
  virtual bool IgraZavrsena() const = 0;
};
