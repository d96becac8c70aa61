#pragma once

#include <string>

#include "engine/pictures.h"

// The menus' pictures, drawn by code in one palette: a night-blue backdrop,
// cream cards with a coloured header, glossy pill buttons in green, blue and
// orange with white symbols, the four theme tiles with their frames, lock and
// badge, the loader's bar and the keyboard focus frame. docs/art.md lists them.
namespace art::ui {

// Colours of the palette.
namespace boja {
inline constexpr unsigned kNeboGore = 0x2B3A6E;
inline constexpr unsigned kNeboDole = 0x111830;
inline constexpr unsigned kKartica = 0xFFF7E8;
inline constexpr unsigned kTamno = 0x1E2747;
inline constexpr unsigned kBledo = 0x6B7393;
inline constexpr unsigned kZelena = 0x3CC46A;
inline constexpr unsigned kPlava = 0x3D8EF0;
inline constexpr unsigned kNarandzasta = 0xFF8A3D;
inline constexpr unsigned kZlatna = 0xFFC93C;
inline constexpr unsigned kBela = 0xFFFFFF;
// The keyboard focus frame: apart from the gold of the selected theme's
// frame, and clear on the dark backdrop and on the light cards alike.
inline constexpr unsigned kFokus = 0xFF4FA0;
}  // namespace boja

enum class Vrsta { Zelena, Plava, Narandzasta, Staklo };

// Registers every fixed picture below (and is safe to call again):
//   ui/pozadina          5.625 x 10  the menus' backdrop
//   ui/zatamni           5.625 x 10  the black sheet under a dialog (tinted translucent)
//   ui/logo              4.4 x 1.6   the title's snake
//   ui/traka/pozadina    3.8 x 0.36  loader bar track; ui/traka/puna 3.7 x 0.26 its fill
//   ui/ikona/<ime>       0.56 x 0.56 white symbols: play, settings, shop, leaderboard,
//                        achievements, more, home, restart, close, check, share, lock, back
//   ui/tema/<i>          2.1 x 1.6   theme tiles, i = 0..3
//   ui/tema/aktivan, ui/tema/neaktivan  2.3 x 1.8  the frames behind a tile
//   ui/tema/katanac      2.1 x 1.6   the locked cover; ui/tema/oznaka 0.5 x 0.5 the selected badge
//   ui/fokus/linija      1 x 1       one side of the keyboard focus frame
void RegisterUi(engine::Pictures& pictures);

// A pill button of `size` in `vrsta`, registered on first use; returns its name.
std::string Dugme(engine::Pictures& pictures, Vrsta vrsta, engine::Vec2 size);
// A card with a coloured header band of `zaglavlje` height; returns its name.
std::string Kartica(engine::Pictures& pictures, engine::Vec2 size, float zaglavlje);
// The header of a card of `size` (its top `zaglavlje` tall) in theme `tema`'s
// look: the theme's board colour and cells, its snake's colour along the edge.
// Returns the picture's name.
std::string ZaglavljeTeme(engine::Pictures& pictures, int tema, engine::Vec2 size, float zaglavlje);

}  // namespace art::ui
