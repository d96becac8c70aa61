#pragma once

#include "engine/component.h"

// The settings screen. For now only its class-level switches.
class SettingsEkranMT : public engine::Component {
 public:
  inline static bool sound = true;
  inline static bool vibration = true;
  inline static bool notifications = true;
};
