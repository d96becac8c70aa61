#pragma once

#include <string>

#include "board/kontrola_matrice_osnova.h"
#include "engine/component.h"
#include "engine/game_object.h"

// What the board shows of the snake's state besides its cells: during the
// grace step a pulsing warning on the head; at death a crash mark on the head
// while the head blinks a few times (within the half second before the
// game-over flow takes over), then both stay; and, on a theme whose cells draw
// every part of the snake alike, a mark that tells the head apart. It only
// reads the board: nothing of the play changes. The marks go when the rewind
// of a revive starts.
class PrikazStanjaZmije : public engine::Component {
 public:
  enum class Stanje { Igra, Upozorenje, Smrt, Premotavanje };

  // One half blink (off or on) and the number of blinks after a death.
  static constexpr double kPolaTreptaja = 0.07;
  static constexpr int kBrojTreptaja = 3;

  // ---- Scene wiring; any mark may be missing.
  KontrolaMatriceOsnova* tabla = nullptr;
  engine::GameObject* upozorenje = nullptr;   // on the head during the grace step
  engine::GameObject* udes = nullptr;         // on the crashed head
  engine::GameObject* oznakaGlave = nullptr;  // on the head while it is on the board
  // The warning pulses in size as well as brightness (not on a pixel grid,
  // where it would leave the grid).
  bool pulsVelicinom = true;
  // On a board drawn on a pixel grid with only a thin frame, the part of the
  // warning and crash marks beyond the board's edge is cut off: with the head
  // in an edge row or column, a mark shows the variant of its picture cut on
  // those sides (`OdsecenaSlika`), which the scene registers.
  bool odsecanjeNaIvici = false;
  enum Strana { kGore = 1, kDole = 2, kLevo = 4, kDesno = 8 };
  // The name of `slika` cut on the sides `strane` (a sum of Strana); `slika`
  // itself for none.
  static std::string OdsecenaSlika(const std::string& slika, int strane);
  // The sides a head can touch at once on a board of at least two rows and
  // two columns: one edge, or a corner.
  static constexpr int kIvice[] = {kGore,         kDole,          kLevo,         kDesno,
                                   kGore | kLevo, kGore | kDesno, kDole | kLevo, kDole | kDesno};

  Stanje stanje() const { return stanje_; }

 protected:
  void Update() override;
  void OnDisable() override;
  // Idle while the marks show what the board holds and nothing pulses or blinks.
  bool IdleWithoutInput() const override;

 private:
  Stanje Procitaj() const;
  void Udji(Stanje novo);
  void Postavi(engine::GameObject* oznaka, bool vidljiva, engine::Vec2 mesto);
  // The sides of the board the head touches (a sum of Strana).
  int IviceGlave() const;
  // Shows on `oznaka` its picture `osnova` (remembered at first use) cut on `strane`.
  void Odseci(engine::GameObject* oznaka, std::string& osnova, int strane);
  // Shows or hides the head's own cell view (the blink).
  void PrikaziGlavu(bool vidljiva);

  Stanje stanje_ = Stanje::Igra;
  double od_ = 0;                        // game time the state began
  poljeMatrice prikazanaGlava_{-1, -1};  // the head the marks were last put on
  engine::GameObject* sakrivenaGlava_ = nullptr;
  std::string slikaUpozorenja_;
  std::string slikaUdesa_;
};
