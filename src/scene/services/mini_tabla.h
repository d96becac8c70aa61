#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/routine.h"

// A small board of one theme on which its own snake runs a loop and eats
// the food ahead, in the theme's cells and plate: the moving picture of a
// house ad. It steps on a timer, so the frames between two steps pass idle.
class MiniTablaMT : public engine::Component {
 public:
  static constexpr int kKolona = 12;
  static constexpr int kRedova = 8;
  // The longest the snake grows before it starts short again.
  static constexpr int kNajduza = 11;
  static constexpr int kNajkraca = 4;
  static constexpr double kKorak = 0.16;

  // Built by the scene: the plate, kNajduza cells and the food, children of
  // this object.
  engine::SpriteRenderer* ploca = nullptr;
  std::array<engine::SpriteRenderer*, kNajduza> delovi{};
  engine::SpriteRenderer* hrana = nullptr;
  // The largest the board may be, in world units.
  float sirina = 4.2f;
  float visina = 3.0f;
  // Each time it shows it runs the next theme (the native ad's board).
  bool sledecaTemaPriPaljenju = false;

  // Shows theme `tema` (a wrong one shows theme 0), the run started afresh.
  void PostaviTemu(int tema);
  int tema() const { return tema_; }
  // Where the head is on the loop; the length of the snake.
  int glava() const { return glava_; }
  int duzina() const { return duzina_; }

 protected:
  void OnEnable() override;
  bool IdleWithoutInput() const override { return true; }

 private:
  struct Celija {
    int x, y;
  };
  engine::Routine Tok();
  void Korak();
  void Nacrtaj();
  Celija Na(int i) const;
  int Slot(int deo) const;

  std::vector<Celija> put_;
  int tema_ = -1;
  int glava_ = 0;
  int duzina_ = kNajkraca;
  int hranaNa_ = 0;
};
