#pragma once

#include <array>

#include "common/stanje_igre.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "screens/kontrola_dijaloga_mt.h"
#include "screens/kontrola_ekrana_mt.h"
#include "screens/table_tema.h"
#include "services/screenshot_kontroler.h"

// The screen-flow controller (scene object "KontrolaProtokaKrozEkrane"). At
// each scene start it shows the loader (first start of the process), the
// start screen, or goes straight into play (after a Restart); it starts play
// of the chosen theme, revives the snake, and offers one handler for every
// screen and dialog that others may open.
class KontrolaProtokaKrozEkraneMT : public engine::Component, public StanjeToka, public TableTema {
 public:
  // Root object of each theme's board, by theme index.
  std::array<engine::GameObject*, 4> teme{};
  // Root of all in-game controls.
  engine::GameObject* kontroleSve = nullptr;
  KontrolaEkranaMT* ekrani = nullptr;
  KontrolaDijalogaMT* dijalozi = nullptr;
  engine::GameObject* loader = nullptr;
  engine::GameObject* splash = nullptr;
  // The menu music; it plays while this object is active.
  engine::GameObject* Muzika = nullptr;
  // The game-over hand-off, whose finish dialog gives way to the revive and end screens.
  ScreenshotKontroler* screenshot = nullptr;

  // Screen indices of the screen switcher.
  enum Ekran { kPocetni = 0, kSettings = 1, kShop = 2, kRevive = 3, kKraj = 4, kJezik = 5 };
  // Dialog indices of the dialog switcher.
  enum Dijalog {
    kRate = 0,
    kRate2 = 1,
    kDaily = 2,
    kConfirm = 3,
    kNotEnough = 4,
    kPauza = 5,
    kQuit = 6,
    kCredits = 7
  };

  void UpaliEkran(int ekran);
  void UpaliDijalog(int dijalog);
  void PokreniIgru();
  void Ozivi();
  void UgasiLoader();

  // Sets `upaliPocetni` (true: the start screen, false: straight into play)
  // and reloads the scene at the end of this frame.
  static void PonovoUcitaj(engine::Scene& scene, bool pocetni);

 protected:
  void Awake() override;

 private:
  void PocetakScene();
};
