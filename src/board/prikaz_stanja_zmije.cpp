/*
 * Turns the board's flags into one of four states each frame and puts the head, crash and warning
 * marks on the head's cell to match. A change of state restarts the clock that the blink and the
 * pulse are timed from. The blink switches off a cell object that belongs to the board, so that
 * cell is remembered until it is switched on again. The idle test reads the board the same way and
 * asks for frames while it differs from what was last drawn.
 */
#include "board/prikaz_stanja_zmije.h"

#include <cmath>
#include <numbers>

#include "engine/render.h"
#include "engine/time.h"

PrikazStanjaZmije::Stanje PrikazStanjaZmije::Procitaj() const {
  // krajIgre is tested first, so a death wins over a grace flag that is still set.
  if (tabla->krajIgre) return tabla->Premotava() ? Stanje::Premotavanje : Stanje::Smrt;
  return tabla->naSamrti ? Stanje::Upozorenje : Stanje::Igra;
}

void PrikazStanjaZmije::Update() {
  if (!tabla || tabla->matricaPolja.empty() ||
      !tabla->UnutarTable(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY)) {
    return;
  }
  const Stanje novo = Procitaj();
  if (novo != stanje_) Udji(novo);

  prikazanaGlava_ = {tabla->pozicijaGlaveX, tabla->pozicijaGlaveY};
  const engine::Vec2 glava = tabla->PozicijaPolja(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY);
  const double t = time().time() - od_;
  bool glavaVidljiva = true;
  // The blink lasts 2 * 3 * 0.07 = 0.42 s. Even halves hide the head and odd ones show it, so it
  // vanishes at the moment of death and is visible in the last half, from 0.35 s.
  if (stanje_ == Stanje::Smrt && t < 2 * kBrojTreptaja * kPolaTreptaja) {
    glavaVidljiva = static_cast<int>(t / kPolaTreptaja) % 2 == 1;
  }
  PrikaziGlavu(glavaVidljiva);
  Postavi(oznakaGlave, stanje_ != Stanje::Premotavanje && glavaVidljiva, glava);
  Postavi(udes, stanje_ == Stanje::Smrt, glava);
  Postavi(upozorenje, stanje_ == Stanje::Upozorenje, glava);
  if (odsecanjeNaIvici) {
    const int strane = IviceGlave();
    if (stanje_ == Stanje::Smrt) Odseci(udes, slikaUdesa_, strane);
    if (stanje_ == Stanje::Upozorenje) Odseci(upozorenje, slikaUpozorenja_, strane);
  }
  if (stanje_ == Stanje::Upozorenje && upozorenje) {
    // Pulses three times a second: bright and large, then fainter and smaller.
    const float puls = static_cast<float>(0.5 + 0.5 * std::cos(2 * std::numbers::pi * 3 * t));
    // At t = 0 puls is 1, giving alpha 1.0 and scale 1.1; a sixth of a second later it is 0,
    // giving 0.45 and 0.9.
    if (auto* slika = upozorenje->Get<engine::SpriteRenderer>())
      slika->SetAlpha(0.45f + 0.55f * puls);
    const float s = pulsVelicinom ? 0.9f + 0.2f * puls : 1.0f;
    upozorenje->SetLocalScale({s, s, 1});
  }
}

bool PrikazStanjaZmije::IdleWithoutInput() const {
  if (!isActiveAndEnabled() || !tabla || tabla->matricaPolja.empty() ||
      !tabla->UnutarTable(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY)) {
    return true;
  }
  if (Procitaj() != stanje_ || stanje_ == Stanje::Upozorenje) return false;
  // The 0.1 s beyond the blink leaves room for one more Update that shows the head again.
  if (stanje_ == Stanje::Smrt && time().time() - od_ < 2 * kBrojTreptaja * kPolaTreptaja + 0.1) {
    return false;
  }
  return prikazanaGlava_ == poljeMatrice{tabla->pozicijaGlaveX, tabla->pozicijaGlaveY};
}

void PrikazStanjaZmije::Udji(Stanje novo) {
  stanje_ = novo;
  od_ = time().time();
}

void PrikazStanjaZmije::Postavi(engine::GameObject* oznaka, bool vidljiva, engine::Vec2 mesto) {
  if (!oznaka) return;
  if (vidljiva) {
    const engine::Vec3 p = oznaka->localPosition();
    oznaka->SetLocalPosition({mesto.x, mesto.y, p.z});
  }
  if (oznaka->activeSelf() != vidljiva) oznaka->SetActive(vidljiva);
}

std::string PrikazStanjaZmije::OdsecenaSlika(const std::string& slika, int strane) {
  // A head in the top left corner has strane 1 + 4 = 5 and gets the name ending in "/cut/5".
  return strane == 0 ? slika : slika + "/cut/" + std::to_string(strane);
}

int PrikazStanjaZmije::IviceGlave() const {
  const int x = tabla->pozicijaGlaveX, y = tabla->pozicijaGlaveY;
  const int poslednjiX = tabla->sirina() - 1, poslednjiY = tabla->visina() - 1;
  // Which end of the rows is the top is read from where the board puts them.
  const bool yGore = tabla->PozicijaPolja(x, poslednjiY).y > tabla->PozicijaPolja(x, 0).y;
  int strane = 0;
  if (y == (yGore ? poslednjiY : 0)) strane |= kGore;
  if (y == (yGore ? 0 : poslednjiY)) strane |= kDole;
  if (x == 0) strane |= kLevo;
  if (x == poslednjiX) strane |= kDesno;
  return strane;
}

void PrikazStanjaZmije::Odseci(engine::GameObject* oznaka, std::string& osnova, int strane) {
  auto* slika = oznaka ? oznaka->Get<engine::SpriteRenderer>() : nullptr;
  if (!slika) return;
  // The uncut name is kept before the first change; otherwise a later cut would be appended to an
  // already cut name.
  if (osnova.empty()) osnova = slika->picture();
  const std::string ime = OdsecenaSlika(osnova, strane);
  if (slika->picture() != ime) slika->SetPicture(ime);
}

void PrikazStanjaZmije::PrikaziGlavu(bool vidljiva) {
  engine::GameObject* celija = nullptr;
  // Cells are stored column by column: with visina 10, the cell (2, 3) has index 23.
  const size_t i = static_cast<size_t>(tabla->pozicijaGlaveX) * tabla->visina() +
                   static_cast<size_t>(tabla->pozicijaGlaveY);
  if (i < tabla->matricaObjekata.size()) celija = tabla->matricaObjekata[i];
  // A cell hidden before (the head has moved since, or it is shown again).
  if (sakrivenaGlava_ && (sakrivenaGlava_ != celija || vidljiva)) {
    sakrivenaGlava_->SetActive(true);
    sakrivenaGlava_ = nullptr;
  }
  if (!vidljiva && celija) {
    celija->SetActive(false);
    sakrivenaGlava_ = celija;
  }
}

void PrikazStanjaZmije::OnDisable() {
  // Update no longer runs while disabled, so a cell hidden in mid-blink has to be shown here.
  if (sakrivenaGlava_) sakrivenaGlava_->SetActive(true);
  sakrivenaGlava_ = nullptr;
}
