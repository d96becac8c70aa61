/*
 * Switches a coin-counter widget between three fixed layouts kept in a constant table, through one
 * int handler registered in the constructor. Each call writes absolute scales and positions and
 * remembers nothing, so states may follow one another in any order.
 */
#include "economy/coins_holder_skripta_mt.h"

#include <array>

#include "engine/game_object.h"

namespace {

// One look: the icon's scale (x = y, z = 1), the x positions of pieces 0, 1,
// 3 and 4 and the x scale of piece 2.
struct Izgled {
  float ikona;
  std::array<float, 4> x;  // pieces 0, 1, 3, 4
  float sirina;            // piece 2
};

constexpr std::array<Izgled, 3> kIzgledi{{
    {0.0568626f, {-0.3810015f, 0.434001f, -0.3289995f, 0.446002f}, 37.3f},
    {0.03785868f, {-0.3810015f, 0.434001f, -0.3289995f, 0.446002f}, 37.3f},
    {0.03785868f, {-0.476f, 0.529f, -0.424f, 0.541f}, 46.87f},
}};

}  // namespace

CoinsHolderSkriptaMT::CoinsHolderSkriptaMT() {
  OnInt("PodesiDugme", [this](int s) { PodesiDugme(s); });
}

void CoinsHolderSkriptaMT::PodesiDugme(int stanje) {
  // States count from 1 and table rows from 0, so state 3 reads row 2; without this check another
  // state would index outside the table.
  if (stanje < 1 || stanje > static_cast<int>(kIzgledi.size())) return;
  const Izgled& izgled = kIzgledi[stanje - 1];
  engine::GameObject& o = gameObject();
  if (engine::GameObject* ikona = o.child(0)) {
    ikona->SetLocalScale({izgled.ikona, izgled.ikona, 1});
  }
  engine::GameObject* delovi = o.child(1);
  if (!delovi) return;
  // Entry i names the piece that takes x[i], so x[2] moves piece 3; both lists must keep the same
  // order.
  constexpr std::array<int, 4> kPomereni{0, 1, 3, 4};
  for (size_t i = 0; i < kPomereni.size(); ++i) {
    if (engine::GameObject* d = delovi->child(kPomereni[i]))
      d->SetLocalPosition({izgled.x[i], 0, 0});
  }
  if (engine::GameObject* d = delovi->child(2)) d->SetLocalScale({izgled.sirina, 1, 1});
}
