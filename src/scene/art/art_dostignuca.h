#pragma once

#include <string>

#include "engine/pictures.h"

// The games service's achievement badges, one per achievement in two looks:
//   ui/dostignuce/<i>             0.62 x 0.62  unlocked: a gold medal with its sign
//   ui/dostignuce/<i>/zakljucano  0.62 x 0.62  locked: the same sign in grey, with a lock
// i = 0..6: ten, twenty and thirty foods, the revive videos, the three-food
// theme, the tail eater and the coins earned.
namespace art::dostignuca {

inline constexpr int kBroj = 7;

std::string Ime(int i, bool otkljucano);
void Registruj(engine::Pictures& pictures);

}  // namespace art::dostignuca
