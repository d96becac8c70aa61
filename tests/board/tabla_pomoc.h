#pragma once

// Test fixture for the board engines: a headless engine with a HUD camera, a
// classic board with cell views, score and counter digits, the special-kind
// indicator, the countdown display and the two scheme areas; a scripted
// random source; and one helper that lays out a position from ASCII art.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "board/jedna_brojka_mt.h"
#include "board/kontrola_specijalki_mt.h"
#include "board/odbrojavanje.h"
#include "common/stanje_igre.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/message.h"
#include "platform/headless/headless_driver.h"
#include "themes/kontrola_matrice_mt.h"

namespace tabla_test {

// Children that stand for pictures: plain objects, all hidden.
inline std::vector<engine::GameObject*> Deca(engine::Scene& s, engine::GameObject& roditelj, int n,
                                             bool prvoVidljivo = false) {
  std::vector<engine::GameObject*> deca;
  for (int i = 0; i < n; ++i) {
    deca.push_back(&s.Create(std::to_string(i), &roditelj, prvoVidljivo && i == 0));
  }
  return deca;
}

inline JednaBrojkaMT& Cifra(engine::Scene& s, const char* ime, bool nula) {
  engine::GameObject& o = s.Create(ime);
  auto& c = o.Add<JednaBrojkaMT>();
  c.Deca = Deca(s, o, 10, nula);
  return c;
}

// A position in cell codes, rows from the top (y = H - 1) down to y = 0,
// tokens separated by spaces, "." for an empty cell. The head is the cell
// with a head code; the tail is found by walking the body from the neck to
// the tail end along the directions the codes give.
using Slika = std::vector<std::string>;

// An empty row of a 10 x 5 board.
constexpr const char* kPrazanRed = ". . . . . . . . . .";

// A 10 x 5 board whose row y (0 at the bottom) is `red`, the others empty.
inline Slika Red(int y, const char* red) {
  Slika s(5, kPrazanRed);
  s[4 - y] = red;
  return s;
}

class TablaTest : public ::testing::Test {
 protected:
  // Builds the scene with a W x H classic board; the board starts in the
  // first frame (start layout, food, refresh, countdown).
  void Napravi(int w = 20, int h = 20, uint64_t seme = 7) {
    NapraviSa<KontrolaMatriceMT>(w, h, seme);
  }
  // The same for a board engine of another theme, built by `dodaj` on the object.
  template <class T>
  T& NapraviSa(int w, int h, uint64_t seme);
  // Runs the first frame so that the board starts.
  void Pokreni();
  // Replaces the board with `slika` (same size as the board), head and tail
  // derived from it, both directions set from the head's code, and stops the
  // countdown and any pending step, so that steps run only when called.
  void Postavi(const Slika& slika);
  // Stops the countdown and the pending step; a countdown may start again.
  void Zaustavi();

  // Values the board's random draws return, in order; when they run out the
  // engine's seeded generator takes over.
  std::deque<int> slucajni;
  int izvucenih = 0;
  // The [min, max) of every draw, in order.
  std::vector<std::pair<int, int>> opsezi;

  void Kadrovi(long n) { driver->RunFrames(n); }
  void Sekunde(double s) { driver->RunSeconds(s); }
  // Recorded name-addressed messages since the last call.
  std::vector<engine::MessageRecord> Poruke() { return eng->bus().Drain(); }
  // Each recorded message as "target handler arg" (arg left out when none), in order.
  static std::vector<std::string> Opisi(const std::vector<engine::MessageRecord>& poruke);
  // The handlers of the recorded messages to `objekat`, in order.
  static std::vector<std::string> Za(const std::vector<engine::MessageRecord>& poruke,
                                     const std::string& objekat);
  bool KorakZakazan() const;

  int Kod(int x, int y) const { return osnova->Polje(x, y); }
  // Slot shown by the view of (x, y), -1 for none.
  int Vidljivo(int x, int y) const;
  // Screen point of a world point through the HUD camera.
  engine::Vec2 Ekran(engine::Vec2 svet) const;
  // A press and release of the pointer at a screen point, one frame each.
  void Dodir(engine::Vec2 ekran);
  void Taster(engine::Key k, bool dole) { eng->input().KeyEvent(k, dole); }

  void TearDown() override;

  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<HeadlessDriver> driver;
  engine::Camera* kamera = nullptr;
  KontrolaMatriceMT* tabla = nullptr;
  // The board engine of any theme.
  KontrolaMatriceOsnova* osnova = nullptr;
  engine::GameObject* objekatTable = nullptr;
  JednaBrojkaMT* score[4] = {};
  JednaBrojkaMT* desetice = nullptr;
  JednaBrojkaMT* jedinice = nullptr;
  KontrolaSpecijalkiMT* indikator = nullptr;
  engine::GameObject* odbrojavanje = nullptr;
  engine::GameObject* svajp = nullptr;
  engine::GameObject* random = nullptr;
  engine::GameObject* dugmad = nullptr;
};

// ---- Implementation.

inline engine::GameObject& SablonPolja(engine::Scene& s, engine::GameObject* roditelj) {
  engine::GameObject& o = s.Create("Polje", roditelj);
  o.Add<ParceTableMT>().Deca = Deca(s, o, kBrojSlotova);
  return o;
}

template <class T>
T& TablaTest::NapraviSa(int w, int h, uint64_t seme) {
  ResetujStanjeIgre();
  eng = std::make_unique<engine::Engine>(engine::EngineConfig{seme, "data"});
  driver = std::make_unique<HeadlessDriver>(*eng);
  eng->bus().SetRecording(true);
  engine::Scene& s = eng->scene();
  T* t = nullptr;
  s.Construct([&] {
    engine::GameObject& k = s.Create("HudCamera");
    k.SetLocalPosition({0, 0, -10});
    kamera = &k.Add<engine::Camera>();
    kamera->SetCullingMask(1u << 5);

    engine::GameObject& kontrole = s.Create("KontroleSve");
    svajp = &s.Create("SvajpObjekat", &kontrole, false);
    random = &s.Create("RandomObjekat", &kontrole, false);
    dugmad = &s.Create("Dugmici", &kontrole, false);
    const struct {
      const char* ime;
      engine::Vec2 p;
    } dugmici[] = {
        {"Desno", {1.5f, -3}}, {"Levo", {-1.5f, -3}}, {"Gore", {0, -2}}, {"Dole", {0, -4}}};
    for (auto& d : dugmici) {
      engine::GameObject& o = s.Create(d.ime, dugmad);
      o.SetLocalPosition({d.p.x, d.p.y, 0});
      o.SetLayer(5);
      o.Add<engine::Collider>(engine::Vec2{1.1f, 1.1f});
    }
    engine::GameObject& pauza = s.Create("PauzaDugme", &kontrole);
    pauza.SetLocalPosition({-2.3f, 4.5f, 0});
    pauza.SetLayer(5);
    pauza.Add<engine::Collider>(engine::Vec2{0.7f, 0.7f});

    const char* imena[4] = {"Hiljade", "Stotine", "Desetice", "Jedinice"};
    for (int i = 0; i < 4; ++i) score[i] = &Cifra(s, imena[i], true);
    desetice = &Cifra(s, "DeseticeBroj", false);
    jedinice = &Cifra(s, "JediniceBroj", false);
    engine::GameObject& ind = s.Create("Indikator");
    indikator = &ind.Add<KontrolaSpecijalkiMT>();
    indikator->Deca = Deca(s, ind, 5);

    odbrojavanje = &s.Create("OdbrojavanjeGame", nullptr, false);
    odbrojavanje->Add<Odbrojavanje>().brojevi = Deca(s, *odbrojavanje, 3);

    objekatTable = &s.Create("KontrolaMatrice");
    t = &objekatTable->Add<T>();
    t->sirinaMatrice = w;
    t->visinaMatrice = h;
    t->drzacTable = &s.Create("DrzacTable", objekatTable);
    t->sablonPolja = SablonPolja;
    t->HudCamera = kamera;
    t->svajpObjekat = svajp;
    t->randomObjekat = random;
    t->odbrojavanjeGame = odbrojavanje;
    t->hiljadeScore = score[0];
    t->stotineScore = score[1];
    t->deseticeScore = score[2];
    t->jediniceScore = score[3];
    if constexpr (std::is_base_of_v<KontrolaMatriceMT, T>) {
      t->kontrolaSpec = indikator;
      t->deseticeBroj = desetice;
      t->jediniceBroj = jedinice;
      tabla = t;
    }
    osnova = t;
    t->PostaviIzvorSlucajnih([this](int min, int max) {
      ++izvucenih;
      opsezi.emplace_back(min, max);
      if (slucajni.empty()) return eng->random().Range(min, max);
      const int v = slucajni.front();
      slucajni.pop_front();
      EXPECT_TRUE(v >= min && v < max) << v << " outside [" << min << ", " << max << ")";
      return v;
    });
  });
  return *t;
}

inline void TablaTest::Pokreni() {
  Kadrovi(1);
}

inline void TablaTest::Zaustavi() {
  eng->scene().scheduler().Stop(osnova, KontrolaMatriceOsnova::kOdbrojavanje);
  eng->scene().scheduler().Stop(osnova, KontrolaMatriceOsnova::kPozoviMove);
  // No countdown runs any more, so one may start.
  osnova->mozeOdbrojavanje = true;
}

inline bool TablaTest::KorakZakazan() const {
  return eng->scene().scheduler().IsRunning(osnova, KontrolaMatriceOsnova::kPozoviMove);
}

inline void TablaTest::Postavi(const Slika& slika) {
  const int w = osnova->sirina();
  const int h = osnova->visina();
  ASSERT_EQ(static_cast<int>(slika.size()), h) << "rows";
  std::vector<int> kodovi(static_cast<size_t>(w) * h, 0);
  for (int red = 0; red < h; ++red) {
    std::istringstream tok(slika[red]);
    std::string t;
    int x = 0;
    while (tok >> t) {
      ASSERT_LT(x, w) << "row " << red << " too long";
      kodovi[static_cast<size_t>(x) * h + (h - 1 - red)] = t == "." ? 0 : std::stoi(t);
      ++x;
    }
    ASSERT_EQ(x, w) << "row " << red << " too short";
  }
  osnova->matricaPolja = kodovi;

  // The head, then the body walked back from the neck.
  poljeMatrice glava{-1, -1};
  int smer = 0;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const int c = osnova->Polje(x, y);
      if ((c >= 1 && c <= 4) || (c >= 61 && c <= 64)) {
        glava = {x, y};
        smer = c % 10 - 1;
      }
    }
  }
  ASSERT_GE(glava.x, 0) << "no head";
  osnova->pozicijaGlaveX = glava.x;
  osnova->pozicijaGlaveY = glava.y;
  osnova->smerKretanja = osnova->prethodniSmerKretanja = static_cast<SmerKretanja>(smer);
  osnova->tail.clear();
  // Sides of a bend: right 0, left 1, top 2, bottom 3.
  auto strane = [](int c) -> std::pair<int, int> {
    switch (c % 10) {
      case 1:
        return {0, 3};
      case 2:
        return {0, 2};
      case 3:
        return {1, 3};
      default:
        return {1, 2};
    }
  };
  auto suprotan = [](int d) { return d ^ 1; };
  int kaGlavi = suprotan(smer);  // from the current cell, the side facing the head
  poljeMatrice p = Sused(glava, kaGlavi, w, h);
  kaGlavi = smer;
  for (int korak = 0; korak < w * h; ++korak) {
    const int c = osnova->Polje(p.x, p.y);
    osnova->tail.push_back(p);
    int dalje;
    if (c >= 11 && c <= 14) break;
    if ((c >= 21 && c <= 24) || (c >= 41 && c <= 44)) {
      dalje = suprotan(c % 10 - 1);
    } else if ((c >= 31 && c <= 34) || (c >= 51 && c <= 54)) {
      auto [a, b] = strane(c);
      dalje = a == kaGlavi ? b : a;
    } else {
      ADD_FAILURE() << "cell (" << p.x << ", " << p.y << ") code " << c << " is not body";
      break;
    }
    p = Sused(p, dalje, w, h);
    kaGlavi = suprotan(dalje);
  }
  osnova->pojeoUPrethodnomKoraku = false;
  osnova->OsveziSliku();
  Zaustavi();
}

inline std::vector<std::string> TablaTest::Opisi(const std::vector<engine::MessageRecord>& poruke) {
  std::vector<std::string> out;
  for (const auto& m : poruke) {
    std::string d = m.to + " " + m.handler;
    if (const int* i = std::get_if<int>(&m.arg)) d += " " + std::to_string(*i);
    if (const std::string* t = std::get_if<std::string>(&m.arg)) d += " \"" + *t + "\"";
    out.push_back(std::move(d));
  }
  return out;
}

inline std::vector<std::string> TablaTest::Za(const std::vector<engine::MessageRecord>& poruke,
                                              const std::string& objekat) {
  std::vector<std::string> out;
  for (auto& m : poruke) {
    if (m.to != objekat) continue;
    std::string h = m.handler;
    if (std::holds_alternative<int>(m.arg)) h += " " + std::to_string(std::get<int>(m.arg));
    out.push_back(h);
  }
  return out;
}

inline int TablaTest::Vidljivo(int x, int y) const {
  ParceTableMT* v = osnova->PrikazPolja(x, y);
  if (!v) return -2;
  int vidljivo = -1;
  for (size_t i = 0; i < v->Deca.size(); ++i) {
    if (v->Deca[i]->activeSelf()) {
      EXPECT_EQ(vidljivo, -1) << "two children shown at (" << x << ", " << y << ")";
      vidljivo = static_cast<int>(i);
    }
  }
  EXPECT_EQ(vidljivo, v->prethodnoUkljuceno);
  return vidljivo;
}

inline engine::Vec2 TablaTest::Ekran(engine::Vec2 svet) const {
  const engine::Vec3 e = kamera->WorldToScreenPoint({svet.x, svet.y, 0});
  return {e.x, e.y};
}

inline void TablaTest::Dodir(engine::Vec2 ekran) {
  eng->input().PointerEvent(true, ekran);
  Kadrovi(1);
  eng->input().PointerEvent(false, ekran);
  Kadrovi(1);
}

inline void TablaTest::TearDown() {
  tabla = nullptr;
  osnova = nullptr;
  driver.reset();
  eng.reset();
}

}  // namespace tabla_test
