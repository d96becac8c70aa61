#pragma once

#include <string>

#include "engine/render.h"
#include "screens/ekran_sa_dugmadima.h"

// The game-over dialog that the game-over hand-off switches on: Home reloads
// into the start screen, Restart into a new game of the same theme. It is not
// one of the switcher's dialogs, so it leaves `DijalogPrikazan` alone, and
// Back does nothing here. It shows the score and length of the game.
class FinishDialog : public EkranSaDugmadimaMT {
 public:
  FinishDialog() : EkranSaDugmadimaMT(PravilaDijaloga()) {}

  // The name under the pointer at the press, under this dialog's own name.
  std::string& raycast = rez2dKamera;
  engine::TextRenderer* scoreText = nullptr;
  engine::TextRenderer* duzinaText = nullptr;

 protected:
  void OnEnable() override;
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
};
