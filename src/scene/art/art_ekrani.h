#pragma once

#include "engine/pictures.h"

// Pictures of the end, revive, settings and rating screens, in the menus'
// palette (art_ui.h), drawn by code:
//   ui/ikona/<ime>        0.56 x 0.56 more white symbols: facebook, twitter, video,
//                         sound, vibration, notifications, controls, language,
//                         privacy, credits, signin, signout, star
//   ui/prekidac/zeleno    1.5 x 0.56  a switch's green (on) face, a check on the left
//   ui/prekidac/crveno    1.5 x 0.56  its red (off) face, a cross on the right
//   ui/prekidac/dugme     0.56 x 0.56 the white knob
//   ui/kontrole/<i>       1 x 1       what control scheme i does: 0 a swipe, 1 taps
//                         beside the snake's head, 2 four arrow buttons
//   ui/lice/<ime>         1 x 1       rating faces: tuzno, normalno, srecno
//   ui/zastava/<i>        0.9 x 0.6   the flag of language i, in the order of the
//                         language table
//   ui/red                4.9 x 0.86  a row of the settings list
//   ui/zaglavlje          5.625 x 1.5 the settings screen's header band
namespace art::ui {

inline constexpr int kBrojZastava = 27;

void RegisterEkrani(engine::Pictures& pictures);

}  // namespace art::ui
