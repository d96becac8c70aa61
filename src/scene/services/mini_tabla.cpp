#include "scene/services/mini_tabla.h"

#include <algorithm>
#include <string>

#include "common/teme.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "scene/art/art.h"

namespace {

// Directions in the cells' slot order: right, left, up, down.
int Smer(int dx, int dy) {
  if (dx > 0) return 0;
  if (dx < 0) return 1;
  return dy > 0 ? 2 : 3;
}

constexpr int kSlotGlave = 16, kSlotOtvoreneGlave = 20, kSlotRepa = 24, kSlotHrane = 28;
constexpr int kSlotKrivine = 4;
// How far ahead of the head the food is put.
constexpr int kHranaIspred = 9;

}  // namespace

void MiniTablaMT::PostaviTemu(int tema) {
  tema = tema::PostojiTema(tema) ? tema : 0;
  if (put_.empty()) {
    // A loop one cell inside the edge, then across the middle and back, so
    // the run turns both ways.
    for (int x = 1; x < kKolona - 1; ++x) put_.push_back({x, 1});
    for (int y = 2; y < kRedova - 1; ++y) put_.push_back({kKolona - 2, y});
    for (int x = kKolona - 3; x >= 1; --x) put_.push_back({x, kRedova - 2});
    for (int y = kRedova - 3; y >= 2; --y) put_.push_back({1, y});
  }
  glava_ = kNajkraca - 1;
  duzina_ = kNajkraca;
  hranaNa_ = glava_ + kHranaIspred;
  if (tema != tema_) {
    tema_ = tema;
    const engine::Vec2 pitch = art::CellPitch(tema);
    const engine::Vec2 grid{kKolona * pitch.x, kRedova * pitch.y};
    engine::Pictures& slike = engine().pictures();
    const std::string ime = "ads/board/" + std::to_string(tema);
    if (!slike.Has(ime)) slike.Add(ime, [=] { return art::BoardPlate(tema, grid); });
    if (ploca) ploca->SetPicture(ime);
    const float plocaX = grid.x + 2 * art::kBoardFrame, plocaY = grid.y + 2 * art::kBoardFrame;
    const float k = std::min(sirina / plocaX, visina / plocaY);
    gameObject().SetLocalScale({k, k, 1});
    // The coloured theme's snake and food take two of its colours.
    const auto boje = art::ExpertColours();
    for (engine::SpriteRenderer* d : delovi) {
      if (d) d->SetTint(tema == 3 ? boje[2] : engine::Rgb(0xffffff));
    }
    if (hrana) {
      hrana->SetTint(tema == 3 ? boje[6] : engine::Rgb(0xffffff));
      hrana->SetPicture(art::CellPicture(tema, tema == 0 ? 1 : kSlotHrane));
    }
  }
  Nacrtaj();
}

void MiniTablaMT::OnEnable() {
  if (sledecaTemaPriPaljenju) PostaviTemu((tema_ + 1) % tema::kBrojTema);
  StartRoutine("Korak", Tok());
}

engine::Routine MiniTablaMT::Tok() {
  while (true) {
    co_await engine::Wait(kKorak);
    Korak();
  }
}

MiniTablaMT::Celija MiniTablaMT::Na(int i) const {
  const int n = static_cast<int>(put_.size());
  return put_[static_cast<size_t>(((i % n) + n) % n)];
}

void MiniTablaMT::Korak() {
  if (put_.empty() || tema_ < 0) return;
  ++glava_;
  if (glava_ == hranaNa_) {
    // Eaten: longer, until the run starts short again.
    duzina_ = duzina_ >= kNajduza ? kNajkraca : duzina_ + 1;
    hranaNa_ = glava_ + kHranaIspred;
  }
  // The loop's place only matters modulo its length; keep the counters small.
  const int n = static_cast<int>(put_.size());
  if (glava_ >= 2 * n) {
    glava_ -= n;
    hranaNa_ -= n;
  }
  Nacrtaj();
}

int MiniTablaMT::Slot(int deo) const {
  if (tema_ == 0) return 0;
  const Celija c = Na(glava_ - deo);
  const Celija iza = Na(glava_ - deo - 1);
  const Celija ispred = Na(glava_ - deo + 1);
  const int ulaz = Smer(c.x - iza.x, c.y - iza.y);
  if (deo == 0) {
    const Celija sledeca = Na(glava_ + 1);
    const Celija h = Na(hranaNa_);
    const bool otvorena = sledeca.x == h.x && sledeca.y == h.y;
    return (otvorena ? kSlotOtvoreneGlave : kSlotGlave) + ulaz;
  }
  const int izlaz = Smer(ispred.x - c.x, ispred.y - c.y);
  if (deo == duzina_ - 1) return kSlotRepa + izlaz;
  if (ulaz == izlaz) return ulaz;
  // A bend joins the side it came in from and the side it leaves by.
  const bool levo = ulaz == 0 || izlaz == 1;
  const bool gore = ulaz == 3 || izlaz == 2;
  return kSlotKrivine + (levo ? 2 : 0) + (gore ? 1 : 0);
}

void MiniTablaMT::Nacrtaj() {
  if (put_.empty() || tema_ < 0) return;
  const engine::Vec2 pitch = art::CellPitch(tema_);
  auto mesto = [&](Celija c, float z) {
    return engine::Vec3{(static_cast<float>(c.x) - (kKolona - 1) / 2.0f) * pitch.x,
                        (static_cast<float>(c.y) - (kRedova - 1) / 2.0f) * pitch.y, z};
  };
  for (int i = 0; i < kNajduza; ++i) {
    engine::SpriteRenderer* d = delovi[static_cast<size_t>(i)];
    if (!d) continue;
    const bool vidi = i < duzina_;
    d->gameObject().SetActive(vidi);
    if (!vidi) continue;
    d->SetPicture(art::CellPicture(tema_, Slot(i)));
    d->gameObject().SetLocalPosition(mesto(Na(glava_ - i), -0.02f));
  }
  if (hrana) hrana->gameObject().SetLocalPosition(mesto(Na(hranaNa_), -0.02f));
  Changed();
}
