// Cost of one step of the classic board engine on its 20 x 20 board and on
// the largest, 64 x 64: Move with its diff refresh, board snapshot, tail
// snapshot and rescheduling; the same on a board full of snake (every cell,
// head chasing its tail end round a cycle through every cell); and, as the
// floor, copying and comparing the board's cells once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "platform/headless/headless_driver.h"
#include "scene/themes/theme_classic.h"
#include "themes/kontrola_matrice_mt.h"

namespace {

struct Tabla {
  std::unique_ptr<engine::Engine> eng;
  KontrolaMatriceMT* tabla = nullptr;
  long koraka = 0;

  // Between frames, as in play: every so often a frame runs (untimed) so that
  // the engine's per-frame bookkeeping does not pile up.
  void PosleKoraka(benchmark::State& state) {
    if (++koraka % 64 != 0) return;
    state.PauseTiming();
    HeadlessDriver(*eng).RunFrames(1);
    state.ResumeTiming();
  }

  explicit Tabla(int strana) {
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{1, "data"});
    engine::Scene& s = eng->scene();
    s.Construct([&] {
      engine::GameObject& o = s.Create("KontrolaMatrice");
      tabla = &o.Add<KontrolaMatriceMT>();
      tabla->sirinaMatrice = strana;
      tabla->visinaMatrice = strana;
      tabla->drzacTable = &s.Create("DrzacTable");
      tabla->sablonPolja = NapraviKlasicnoPolje;
    });
    HeadlessDriver(*eng).RunFrames(1);
    s.scheduler().Stop(tabla, KontrolaMatriceOsnova::kOdbrojavanje);
  }
};

// Start layout without food: the snake runs along its row for ever.
void BM_KorakKlasicnaTabla(benchmark::State& state) {
  Tabla t(static_cast<int>(state.range(0)));
  for (int& c : t.tabla->matricaPolja) {
    if (c == 71) c = 0;
  }
  t.tabla->OsveziSliku();
  for (auto _ : state) {
    t.tabla->Move();
    benchmark::DoNotOptimize(t.tabla->pozicijaGlaveX);
    t.PosleKoraka(state);
  }
  if (t.tabla->krajIgre) state.SkipWithError("the snake died");
}
BENCHMARK(BM_KorakKlasicnaTabla)->ArgName("side")->Arg(20)->Arg(64);

// Direction from a to its neighbour b on the torus of side n.
int Smer(poljeMatrice a, poljeMatrice b, int n) {
  for (int d = 0; d < 4; ++d) {
    if (Sused(a, d, n, n) == b) return d;
  }
  return 0;
}

// Every cell is snake: a boustrophedon cycle, tail end first, head last.
void PopuniZmijom(KontrolaMatriceMT& t, int n) {
  std::vector<poljeMatrice> put;
  for (int y = 0; y < n; ++y) {
    for (int i = 0; i < n; ++i) put.push_back({y % 2 == 0 ? i : n - 1 - i, y});
  }
  static constexpr int kVrat[4][4] = {
      {21, 0, 34, 33}, {0, 22, 32, 31}, {31, 33, 23, 0}, {32, 34, 0, 24}};
  const size_t cells = put.size();
  t.Polje(put[0]) = 11 + Smer(put[0], put[1], n);
  for (size_t i = 1; i + 1 < cells; ++i) {
    t.Polje(put[i]) = kVrat[Smer(put[i - 1], put[i], n)][Smer(put[i], put[i + 1], n)];
  }
  const int smer = Smer(put[cells - 2], put[cells - 1], n);
  t.Polje(put[cells - 1]) = smer + 1;
  t.pozicijaGlaveX = put[cells - 1].x;
  t.pozicijaGlaveY = put[cells - 1].y;
  t.tail.assign(put.rbegin() + 1, put.rend());
  t.smerKretanja = t.prethodniSmerKretanja = static_cast<SmerKretanja>(smer);
  t.pojeoUPrethodnomKoraku = false;
  t.OsveziSliku();
}

void BM_KorakPunaTabla(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Tabla t(n);
  PopuniZmijom(*t.tabla, n);
  KontrolaMatriceMT& k = *t.tabla;
  for (auto _ : state) {
    // The head follows the cycle into the cell its tail end leaves.
    k.smerKretanja =
        static_cast<SmerKretanja>(Smer({k.pozicijaGlaveX, k.pozicijaGlaveY}, k.tail.back(), n));
    k.Move();
    benchmark::DoNotOptimize(k.pozicijaGlaveX);
    t.PosleKoraka(state);
  }
  if (t.tabla->krajIgre || t.tabla->naSamrti) state.SkipWithError("the snake collided");
  state.counters["duzina"] = static_cast<double>(t.tabla->tail.size() + 1);
}
BENCHMARK(BM_KorakPunaTabla)->ArgName("side")->Arg(20)->Arg(64);

// The floor: one copy of the board's cells and one comparison with another board.
void BM_KopijaIPoredjenjeTable(benchmark::State& state) {
  const size_t cells = static_cast<size_t>(state.range(0) * state.range(0));
  std::vector<int> tabla(cells, 0);
  std::vector<int> prethodna(cells, 0);
  std::vector<int> kopija(cells, 0);
  tabla[37] = 21;
  for (auto _ : state) {
    kopija = tabla;
    int razlika = 0;
    for (size_t k = 0; k < tabla.size(); ++k) razlika += tabla[k] != prethodna[k];
    benchmark::DoNotOptimize(kopija.data());
    benchmark::DoNotOptimize(razlika);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KopijaIPoredjenjeTable)->ArgName("side")->Arg(20)->Arg(64);

}  // namespace
