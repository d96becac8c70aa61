#pragma once

#include "common/stanje_igre.h"
#include "engine/component.h"

// The start screen. For now only the chosen theme index.
class PocetniEkranMT : public engine::Component, public StanjePocetnogEkrana {};
