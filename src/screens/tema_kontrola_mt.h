#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

// The look of one theme button on the start screen ("Tema1Dugme" to
// "Tema4Dugme"): locked (lock and the plain frame), selected (the picture and
// the selected frame) or unlocked and not selected (the plain frame).
class TemaKontrolaMT : public engine::Component {
 public:
  // Button number 1 to 4: theme index + 1.
  int tema = 1;
  engine::GameObject* katanac = nullptr;
  engine::GameObject* aktivan = nullptr;
  engine::GameObject* neaktivan = nullptr;
  engine::GameObject* slika = nullptr;

  // Shows the button's state from the stored purchases and `temaBroj`.
  void ProveriTemu();

  // Whether the theme of button `tema` may be played: button 1 always, the
  // others once "KupljenaTema<tema>" is stored.
  static bool Otkljucana(const engine::Component& c, int tema);

 protected:
  void Start() override;
};
