#pragma once

#include "board/kontrola_matrice_osnova.h"
#include "board/odbrojavanje.h"
#include "engine/audio.h"
#include "engine/component.h"

// The theme's own sounds of play besides the indexed effects of ZvuciSve: a
// turn of the snake, each number of the countdown as it appears, a death.
// It watches the board and its countdown display and plays its players; the
// board itself sends nothing for them.
class ZvuciTable : public engine::Component {
 public:
  // ---- Scene wiring; a missing player stays silent.
  KontrolaMatriceOsnova* tabla = nullptr;
  Odbrojavanje* odbrojavanje = nullptr;
  engine::AudioSource* okret = nullptr;
  engine::AudioSource* odbroj = nullptr;
  engine::AudioSource* smrt = nullptr;

 protected:
  void Update() override;
  // Idle while nothing it watches has changed since its last Update.
  bool IdleWithoutInput() const override;

 private:
  // Index of the countdown number shown, -1 for none.
  int PrikazaniBroj() const;

  bool video_ = false;  // the board has been seen once (its state is known)
  SmerKretanja smer_ = SmerKretanja::Desno;
  bool mrtva_ = false;
  int broj_ = -1;
};
