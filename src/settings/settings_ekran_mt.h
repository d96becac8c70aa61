#pragma once

#include "common/stanje_igre.h"
#include "engine/component.h"

// The settings screen. For now only its class-level switches.
class SettingsEkranMT : public engine::Component, public StanjeSettinga {};
