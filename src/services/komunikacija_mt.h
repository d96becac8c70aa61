#pragma once

#include "engine/component.h"

// The bridge to the host plug-in. For now only its class-level values, which
// the board engines write at death and read for the full-screen ad.
class KomunikacijaMT : public engine::Component {
 public:
  // A full-screen ad is on screen; while set, Back only closes the ad.
  inline static bool Chartboost = false;
  // Score and length of the last game, written by the board engine at death.
  inline static int trenutanSkor = 0;
  inline static int trenutnaDuzina = 0;
};
