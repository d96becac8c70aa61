#pragma once

#include "engine/pictures.h"

// The economy's pictures, drawn by code in the menus' palette:
//   ui/koin               0.5 x 0.5   a gold coin
//   ui/koin/brojac        1.9 x 0.62  the dark pill behind a coin counter
//   ui/shop/<ime>         0.78 x 0.78 round badges of the shop's entries: video,
//                         invite, like, likegame, follow, tweet, share, vk,
//                         youtube, minigames
//   ui/shop/red           4.9 x 1.0   the glass strip of one entry
//   ui/shop/divider       4.3 x 0.04  the line between two entries
namespace art::koini {

void RegisterKoini(engine::Pictures& pictures);

}  // namespace art::koini
