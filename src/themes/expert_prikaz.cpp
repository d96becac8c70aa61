// The coloured board's picture: its grid, the start colours, the colour
// refresh of every cell, the score text and the board report.
#include <algorithm>

#include "themes/kontrola_matrice_expert.h"
#include "themes/tekst_skora.h"

namespace {

// Neither a cell code nor a colour.
constexpr int kNeprikazano = -1000;

}  // namespace

engine::Vec2 KontrolaMatriceExpert::PozicijaPolja(int i, int j) const {
  return {-2.3182502f + i * 0.2445f, -0.20925f + j * 0.2445f};
}

void KontrolaMatriceExpert::InicijalizujMatricu() {
  KontrolaMatriceOsnova::InicijalizujMatricu();
  // One colour per start body cell; each goes in front, so the first drawn
  // ends at the tail end.
  bojeRepova.clear();
  for (size_t i = 0; i < tail.size(); ++i) {
    bojeRepova.insert(bojeRepova.begin(), Slucajan(0, kBrojBoja));
  }
  matricaBojenja.assign(matricaPolja.size(), kBezBoje);
  // New views: nothing is known of what they show.
  prikazanKod_.clear();
  prikazanaBoja_.clear();
}

void KontrolaMatriceExpert::OsveziSliku() {
  matricaBojenja.assign(matricaPolja.size(), kBezBoje);
  // Colours stay with the position counted from the neck, not with the cell.
  for (size_t i = 0; i < tail.size() && i < bojeRepova.size(); ++i) {
    if (!UnutarTable(tail[i].x, tail[i].y)) continue;
    matricaBojenja[static_cast<size_t>(tail[i].x) * visina() + tail[i].y] = bojeRepova[i];
  }
  if (prikazanKod_.size() != matricaPolja.size()) {
    // Nothing known of the views: every cell is drawn.
    prikazanKod_.assign(matricaPolja.size(), kNeprikazano);
    prikazanaBoja_.assign(matricaPolja.size(), kNeprikazano);
  }
  const size_t n = std::min(matricaPolja.size(), prethodnamatricaPolja.size());
  for (size_t k = 0; k < n; ++k) {
    const int kod = matricaPolja[k];
    const bool isto = prethodnamatricaPolja[k] == kod && prikazanKod_[k] == kod &&
                      prikazanaBoja_[k] == BojaZaKod(kod, k);
    if (!isto) PromeniPolje(static_cast<int>(k / visina()), static_cast<int>(k % visina()), kod);
    prethodnamatricaPolja[k] = kod;
  }
}

int KontrolaMatriceExpert::BojaZaKod(int kod, size_t k) const {
  if (kod::JeTelo(kod)) return k < matricaBojenja.size() ? matricaBojenja[k] : kBezBoje;
  if (kod == kod::kHrana) return trenutnaBoja;
  return kBezBoje;
}

void KontrolaMatriceExpert::PromeniPolje(int x, int y, int vrednost) {
  const auto tip = TipZaKod(vrednost);
  if (!tip) return;
  ParceTableMT* prikaz = PrikazPolja(x, y);
  if (!prikaz) return;
  const size_t k = static_cast<size_t>(x) * visina() + y;
  const int boja = BojaZaKod(vrednost, k);
  prikaz->UkljuciDeo(*tip, boja);
  if (k < prikazanKod_.size()) {
    prikazanKod_[k] = vrednost;
    prikazanaBoja_[k] = boja;
  }
}

void KontrolaMatriceExpert::OsveziScore() {
  PrikaziScoreTekst(scoreText, trenutanScore);
}

void KontrolaMatriceExpert::PrePrikazaSnimka(size_t i) {
  // The body's colours follow the rewound tail.
  if (i < sviRepovi.size()) tail = sviRepovi[i];
}

void KontrolaMatriceExpert::DopuniIzvestaj(BoardReport& r) const {
  r.pravaBrzina = pravaBrzina;
  r.brojkaHrane = brojkaHrane;
  r.trenutnaBoja = trenutnaBoja;
  r.bojeRepova = bojeRepova;
  r.scoreText = TekstObjekta(scoreText);
  KontrolaSaSpecijalkom::DopuniIzvestaj(r);
}
