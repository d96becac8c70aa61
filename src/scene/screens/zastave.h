#pragma once

#include "engine/pictures.h"

// The 27 flags of the language screen, simplified but recognisable, drawn by
// code at 1.5 x 1.0 (3:2): "ui/zastava/<k>" for flag k in the order of the
// languages (0 English: the Union Jack, 4 Portuguese: Brazil, 6 Arabic: a
// green field with a white line of script). Also "ui/zastava/obelezivac",
// the gold marker frame drawn behind the chosen flag at 1.55 times its size.
namespace art::zastave {

inline constexpr engine::Vec2 kVelicina{1.5f, 1.0f};

void Registruj(engine::Pictures& pictures);

}  // namespace art::zastave
