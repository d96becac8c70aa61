#pragma once

#include "common/stanje_igre.h"
#include "engine/component.h"

// The bridge to the host plug-in. For now only its class-level values, which
// the board engines write at death and read for the full-screen ad.
class KomunikacijaMT : public engine::Component, public StanjeKomunikacije {};
