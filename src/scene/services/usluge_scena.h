#pragma once

#include "scene/scene_context.h"

// The platform services' part of the scene: the bridge "Komunikacija", the
// games service "GooglePlay", the ad manager (once per process), the native
// full-screen ad with its two layouts and the touch blocker, and the object
// that drives the desktop stand-ins every frame.
void BuildUsluge(SceneContext& ctx);
