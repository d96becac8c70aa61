// The soak test: a long headless run of the real scene, spread over the four
// themes, with random input of every kind (soak_igrac.h), checking after
// every frame that the board is consistent (provera_zmije.h) and that the
// length counter matches the cells the snake occupies.
//
// MW_SOAK_FRAMES sets the number of frames (a short run by default, for CI);
// MW_SOAK_SEED the seed. docs/themes.md gives the command of the long run.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/headless/headless_driver.h"
#include "provera_zmije.h"
#include "scene/scene_builder.h"
#include "soak_igrac.h"

namespace tema_test {
namespace {

constexpr long kKratko = 40000;
// A game ends for good after this many frames even if the snake lives on.
constexpr long kNajviseKadrovaIgre = 6000;

const char* const kImeTable[4] = {"KontrolaMatriceTetris", "KontrolaMatrice",
                                  "KontrolaMatriceSteroids", "KontrolaMatriceExpert"};

long IzOkruzenja(const char* ime, long podrazumevano) {
  const char* v = std::getenv(ime);
  if (!v || !*v) return podrazumevano;
  char* kraj = nullptr;
  const long n = std::strtol(v, &kraj, 10);
  return kraj && *kraj == '\0' && n > 0 ? n : podrazumevano;
}

struct PoTemi {
  long kadrova = 0, koraka = 0, milosti = 0, smrti = 0, ozivljavanja = 0, igara = 0;
  // Revives after which the counter stands above the cells (the rewound
  // snake is shorter, the counter keeps the length at death), and the largest
  // such difference.
  long razlikaPosleOzivljavanja = 0;
  int najvecaRazlika = 0;
};

class Soak {
 public:
  explicit Soak(uint64_t seme) : rng_(seme), seme_(seme) {}

  // Plays one game of `tema` within `budzet` frames; returns the frames used.
  long Igra(int tema, long budzet) {
    SceneOptions opcije;
    opcije.theme = tema;
    if (Od(0, 2)) opcije.board = std::make_pair(Od(10, 25), Od(5, 19));
    engine::Engine eng(engine::EngineConfig{seme_ + static_cast<uint64_t>(igara_), "data"});
    ++igara_;
    eng.prefs().SetInt("tipKontrola", Od(0, 3));
    eng.scene().SetBuilder([opcije](engine::Scene& s) { BuildBoardsOnlyScene(s, opcije); });
    eng.scene().Load();
    HeadlessDriver driver(eng);
    driver.RunFrames(1);
    engine::GameObject* o = eng.scene().Find(kImeTable[tema]);
    if (!o) {
      ADD_FAILURE() << "no board " << kImeTable[tema];
      return budzet;
    }
    KontrolaMatriceOsnova& tabla = *o->Get<KontrolaMatriceOsnova>();
    SoakIgrac igrac(eng, tabla, rng_(), Od(1, 8));
    PoTemi& s = po_[tema];
    ++s.igara;

    int razlika = 0;  // counter minus cells, set anew by each revive
    long kadrova = 1;
    for (; kadrova < budzet && kadrova < kNajviseKadrovaIgre; ++kadrova) {
      if (!igrac.PreKadra()) break;
      const poljeMatrice glava{tabla.pozicijaGlaveX, tabla.pozicijaGlaveY};
      const bool naSamrti = tabla.naSamrti, kraj = tabla.krajIgre;
      driver.RunFrames(1);
      if (tabla.pozicijaGlaveX != glava.x || tabla.pozicijaGlaveY != glava.y) ++s.koraka;
      if (tabla.naSamrti && !naSamrti) ++s.koraka, ++s.milosti;
      if (tabla.krajIgre && !kraj) ++s.koraka, ++s.smrti;
      if (kraj && !tabla.krajIgre) {
        ++s.ozivljavanja;
        razlika = tabla.trenutnaDuzina - ZauzetaPolja(tabla);
        if (razlika != 0) ++s.razlikaPosleOzivljavanja;
        s.najvecaRazlika = std::max(s.najvecaRazlika, razlika);
      }
      if (!Proveri(tema, tabla, igrac, razlika)) break;
    }
    s.kadrova += kadrova;
    for (const engine::LogLine& l : engine::Log::Drain()) {
      if (l.level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << l.text;
    }
    return kadrova;
  }

  void Izvestaj() const {
    long kadrova = 0, koraka = 0, smrti = 0, ozivljavanja = 0;
    for (int t = 0; t < 4; ++t) {
      const PoTemi& s = po_[t];
      std::cout << "theme " << t << ": games " << s.igara << ", frames " << s.kadrova << ", steps "
                << s.koraka << ", grace steps " << s.milosti << ", deaths " << s.smrti
                << ", revives " << s.ozivljavanja << ", revives leaving the counter "
                << "above the cells " << s.razlikaPosleOzivljavanja << " (at most +"
                << s.najvecaRazlika << ")\n";
      kadrova += s.kadrova, koraka += s.koraka, smrti += s.smrti, ozivljavanja += s.ozivljavanja;
    }
    std::cout << "total: frames " << kadrova << ", steps " << koraka << ", deaths " << smrti
              << ", revives " << ozivljavanja << std::endl;
  }

  const std::array<PoTemi, 4>& po() const { return po_; }

 private:
  int Od(int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(rng_); }

  // The board after a frame; false (with a failure) when it is not consistent.
  bool Proveri(int tema, const KontrolaMatriceOsnova& tabla, const SoakIgrac& igrac, int razlika) {
    std::string greska;
    if (igrac.Premotava()) {
      // Only the coloured board keeps its tail in step with the rewound boards.
      if (tema == 3) greska = ProveriZmiju(tabla, Glava::NaTabli);
    } else {
      greska = ProveriZmiju(tabla);
      const int duzina = tabla.trenutnaDuzina - ZauzetaPolja(tabla);
      if (greska.empty() && duzina != razlika) {
        greska = "length counter " + std::to_string(tabla.trenutnaDuzina) + " for " +
                 std::to_string(ZauzetaPolja(tabla)) + " cells";
      }
    }
    if (greska.empty()) return true;
    ADD_FAILURE() << "theme " << tema << ", game " << igara_ << ": " << greska << "\n"
                  << OpisTable(tabla);
    return false;
  }

  std::mt19937_64 rng_;
  uint64_t seme_;
  long igara_ = 0;
  std::array<PoTemi, 4> po_{};
};

TEST(SoakTest, RandomPlayOverTheFourThemesKeepsEveryBoardConsistent) {
  const long ukupno = IzOkruzenja("MW_SOAK_FRAMES", kKratko);
  const auto seme = static_cast<uint64_t>(IzOkruzenja("MW_SOAK_SEED", 1));
  engine::Log::SetEcho(false);
  engine::Log::Drain();
  ResetujStanjeIgre();

  Soak soak(seme);
  long kadrova = 0;
  for (int igra = 0; kadrova < ukupno && !HasFailure(); ++igra) {
    kadrova += soak.Igra(igra % 4, ukupno - kadrova);
  }
  engine::Log::SetEcho(true);
  soak.Izvestaj();
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    EXPECT_GT(soak.po()[t].smrti, 0);
    EXPECT_GT(soak.po()[t].ozivljavanja, 0);
  }
}

}  // namespace
}  // namespace tema_test
