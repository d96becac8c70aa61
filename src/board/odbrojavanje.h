#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"

// The countdown display. Each time its object becomes visible it shows its
// numbers one after another (3, 2, 1), evenly over the 1.3 s of the board's
// countdown, and then hides its own object (UgasiSe). The board engine only
// shows it, and hides it when a pause cancels the countdown.
class Odbrojavanje : public engine::Component {
 public:
  static constexpr float kTrajanje = 1.3f;

  // The numbers in the order shown (for example 3, 2, 1).
  std::vector<engine::GameObject*> brojevi;

  Odbrojavanje();

  // Hides the display's own object.
  void UgasiSe();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Prikaz();
  void PrikaziBroj(int i);
};
