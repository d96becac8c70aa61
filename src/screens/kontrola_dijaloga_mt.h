#pragma once

#include "common/stanje_igre.h"
#include "engine/component.h"

// The dialog switcher. For now only its class-level flag.
class KontrolaDijalogaMT : public engine::Component, public StanjeDijaloga {};
