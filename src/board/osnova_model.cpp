// Board model, cell views and the diff refresh of the shared board engine.
#include <algorithm>
#include <string>

#include "board/kontrola_matrice_osnova.h"
#include "common/poruke.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"

// Builds the board as a matrix of cell codes and keeps one view object per cell in step with it.
// The constructor sets the starting wait and registers the message handlers; Start then fixes the
// size, lays out the snake, creates the views, places food and draws. Later redraws compare the
// matrix with the codes last shown, so game logic only writes codes and lets OsveziSliku find the
// changes. Matrix, views and shown codes share the column-first index x * H + y, and Izvestaj
// copies the state out for readers.
KontrolaMatriceOsnova::KontrolaMatriceOsnova(Pravila pravila)
    : brzinaZmije(pravila.pocetnaBrzina), pravila_(pravila) {
  // Reachable by name, so that the flow controller, the pause dialog, the host
  // and scripts can address the board engine of the theme in play.
  On(std::string(poruke::kVratiZmiju), [this] { VratiZmiju(); });
  On(std::string(poruke::kNastaviIzPauze), [this] { NastaviIzPauze(); });
}

// The order matters: the snake must be on the board before food looks for a free cell, and the
// views must exist before the first refresh, which would otherwise mark cells as shown without
// drawing them.
void KontrolaMatriceOsnova::Start() {
  PodesiVelicinu();
  NadjiVeze();
  InicijalizujMatricu();
  NapraviPolja(sirina_, visina_);
  PostaviPocetnuHranu();
  OsveziSliku();
  PokreniOdbrojavanje();
}

// Clamps each side on its own, so 8x70 becomes 10x64, and writes the result back so that the wired
// fields and the working size agree.
void KontrolaMatriceOsnova::PodesiVelicinu() {
  sirina_ = std::clamp(sirinaMatrice, kNajmanjaSirina, kNajvecaStrana);
  visina_ = std::clamp(visinaMatrice, kNajmanjaVisina, kNajvecaStrana);
  if (sirina_ != sirinaMatrice || visina_ != visinaMatrice) {
    engine::Log::Error("velicina table " + std::to_string(sirinaMatrice) + "x" +
                       std::to_string(visinaMatrice) + " nije dozvoljena, koristi se " +
                       std::to_string(sirina_) + "x" + std::to_string(visina_));
    sirinaMatrice = sirina_;
    visinaMatrice = visina_;
  }
}

void KontrolaMatriceOsnova::NadjiVeze() {
  // The scene builder wires these; the lookups only cover a scene built in
  // another order (the scheme areas start inactive).
  if (!HudCamera) {
    if (engine::GameObject* o = scene().FindIncludingInactive("HudCamera")) {
      HudCamera = o->Get<engine::Camera>();
    }
  }
  if (!svajpObjekat) svajpObjekat = scene().FindIncludingInactive("SvajpObjekat");
  if (!randomObjekat) randomObjekat = scene().FindIncludingInactive("RandomObjekat");
}

void KontrolaMatriceOsnova::InicijalizujMatricu() {
  // Zero means the size was never set, since clamping gives at least 10; this lets the method run
  // ahead of Start.
  if (sirina_ == 0) PodesiVelicinu();
  const size_t n = static_cast<size_t>(sirina_) * visina_;
  matricaPolja.assign(n, 0);
  // Code 0 counts as already shown, so the first refresh draws only the snake and food and relies
  // on new views starting with their pictures hidden.
  prethodnamatricaPolja.assign(n, 0);

  const int hx = sirina_ / 2;
  // On 20x20 the head is at (10, 12) and the tail runs from x = 9 to 5. The smallest board, 10x5,
  // just fits: head (5, 4) on the last row, tail end at x = 0.
  const int hy = visina_ / 2 + 2;
  Polje(hx, hy) = kod::Glava(SmerKretanja::Desno);
  pozicijaGlaveX = hx;
  pozicijaGlaveY = hy;
  tail.clear();
  for (int i = 1; i <= 5; ++i) {
    Polje(hx - i, hy) = i < 5 ? kod::Telo(SmerKretanja::Desno) : kod::KrajRepa(SmerKretanja::Desno);
    tail.push_back({hx - i, hy});
  }
  matriceStanja.Isprazni();
  sviRepovi.Isprazni();
  // Both histories start full of the opening position, so they have entries before any step is
  // played. Food is placed later and is absent from these snapshots.
  for (size_t i = 0; i < Istorija<int>::kNajvise; ++i) {
    matriceStanja.Umetni(matricaPolja);
    sviRepovi.Umetni(tail);
  }
}

// Can be called again: the old views are destroyed first. `visina` must equal `visina_`, because
// PrikazPolja computes its index with the field.
void KontrolaMatriceOsnova::NapraviPolja(int sirina, int visina) {
  for (engine::GameObject* o : matricaObjekata) {
    if (o) scene().Destroy(o);
  }
  matricaObjekata.assign(static_cast<size_t>(sirina) * visina, nullptr);
  prikazi_.assign(matricaObjekata.size(), nullptr);
  for (int i = 0; i < sirina; ++i) {
    for (int j = 0; j < visina; ++j) {
      engine::GameObject* o = nullptr;
      if (sablonPolja) {
        o = &sablonPolja(scene(), drzacTable);
      } else {
        // No template wired: a bare view keeps the board playable, unseen.
        o = &scene().Create("Polje", drzacTable);
        o->Add<ParceTableMT>();
      }
      const engine::Vec2 p = PozicijaPolja(i, j);
      o->SetPosition({p.x, p.y, 0});
      const size_t k = static_cast<size_t>(i) * visina + j;
      matricaObjekata[k] = o;
      prikazi_[k] = o->Get<ParceTableMT>();
    }
  }
}

ParceTableMT* KontrolaMatriceOsnova::PrikazPolja(int x, int y) const {
  if (!UnutarTable(x, y) || prikazi_.empty()) return nullptr;
  return prikazi_[static_cast<size_t>(x) * visina_ + y];
}

void KontrolaMatriceOsnova::PromeniPolje(int x, int y, int vrednost) {
  const auto tip = TipZaKod(vrednost);
  if (!tip) return;
  if (ParceTableMT* v = PrikazPolja(x, y)) v->UkljuciDeo(*tip);
}

void KontrolaMatriceOsnova::OsveziSliku() {
  // A step changes a few cells: runs of cells that are all unchanged are
  // passed a block at a time (the block's test has no branch per cell, so the
  // compiler does it on vectors), and only a block with a change is walked.
  constexpr size_t kBlok = 16;
  const size_t n = std::min(matricaPolja.size(), prethodnamatricaPolja.size());
  const int* sada = matricaPolja.data();
  int* bilo = prethodnamatricaPolja.data();
  for (size_t pocetak = 0; pocetak < n; pocetak += kBlok) {
    const size_t kraj = std::min(pocetak + kBlok, n);
    if (kraj - pocetak == kBlok) {
      int razlika = 0;
      // XOR is 0 only for equal codes, so OR-ing the results leaves 0 exactly when all 16 cells
      // match. A shorter last block skips this test: 50 cells make three full blocks and 2 cells
      // walked singly.
      for (size_t i = 0; i < kBlok; ++i) razlika |= sada[pocetak + i] ^ bilo[pocetak + i];
      if (razlika == 0) continue;
    }
    for (size_t k = pocetak; k < kraj; ++k) {
      if (bilo[k] == sada[k]) continue;
      // Reverses x * H + y: with H = 20, k = 47 is cell (2, 7).
      PromeniPolje(static_cast<int>(k / visina_), static_cast<int>(k % visina_), sada[k]);
      // Recorded even if PromeniPolje drew nothing, so an unlisted code is not tried again at each
      // refresh.
      bilo[k] = sada[k];
    }
  }
}

int KontrolaMatriceOsnova::Slucajan(int min, int max) {
  return izvor_ ? izvor_(min, max) : random().Range(min, max);
}

void KontrolaMatriceOsnova::OsveziScore() {
  PrikaziCetiriCifre(hiljadeScore, stotineScore, deseticeScore, jediniceScore, trenutanScore);
}

BoardReport KontrolaMatriceOsnova::Izvestaj() const {
  BoardReport r;
  r.theme = pravila_.brojTeme;
  // Before Start the report gives the wired size and leaves the cells empty.
  r.W = sirina_ ? sirina_ : sirinaMatrice;
  r.H = visina_ ? visina_ : visinaMatrice;
  if (!matricaPolja.empty()) {
    r.cells.assign(sirina_, std::vector<int>(visina_));
    for (int x = 0; x < sirina_; ++x) {
      for (int y = 0; y < visina_; ++y) r.cells[x][y] = Polje(x, y);
    }
  }
  r.headX = pozicijaGlaveX;
  r.headY = pozicijaGlaveY;
  for (const poljeMatrice& p : tail) r.tail.emplace_back(p.x, p.y);
  r.smer = static_cast<int>(smerKretanja);
  r.prethodniSmer = static_cast<int>(prethodniSmerKretanja);
  r.brzinaZmije = brzinaZmije;
  r.score = trenutanScore;
  r.duzina = trenutnaDuzina;
  r.brojPojedenih = brojPojedenih;
  r.brojSvihPojedenih = brojSvihPojedenih;
  r.krajIgre = krajIgre;
  r.naSamrti = naSamrti;
  r.pojeoUPrethodnomKoraku = pojeoUPrethodnomKoraku;
  r.zabraniMove = zabraniMove;
  r.mozeOdbrojavanje = mozeOdbrojavanje;
  r.poceoIgru = poceoIgru;
  r.stepPending = attached() && IsRoutineRunning(kPozoviMove);
  r.matriceStanja = static_cast<int>(matriceStanja.size());
  r.sviRepovi = static_cast<int>(sviRepovi.size());
  // Comes last, so a theme sees the common fields filled in and may change them.
  DopuniIzvestaj(r);
  return r;
}
