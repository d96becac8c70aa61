#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/pictures.h"

// The game's in-play pictures, drawn by code: the cell pictures of the four
// themes, their backgrounds and board plates, the seven-segment digits, the
// special-food indicators and the in-game HUD. docs/art.md lists the names,
// sizes and palettes.
//
// Names:
//   t0/cell/0, t0/cell/1                  block and food, 0.254 x 0.254
//   t1/cell/<s>, s = 0..38                classic cells in the board's child-slot order,
//                                         0.2345 x 0.2344
//   t2/cell/<s>, t3/cell/<s>              the same slots, 0.2445 x 0.2445
//   t1/indicator/<k>, t3/indicator/<k>    special kind k = 0..4, 0.6 x 0.35
//   digit/lcd/<d>, digit/block/<d>        d = 0..9, 0.30 x 0.50
//   t<theme>/background                   5.625 x 10, the whole portrait screen
//   t<theme>/board                        the framed panel behind a theme's grid
//   hud/button/{right,left,up,down}       1.1 x 1.1
//   hud/button/pause                      0.7 x 0.7
//   hud/countdown                         1.6 x 1.6
//   hud/swipe_area, hud/tap_area          5.625 x 5
//   hud/keys_area                         5.625 x 5, the keys in place of the touch hints
//   t<theme>/warn                         the grace step's mark on the head, 1.6 cells
//                                         (theme 1: 9 LCD pixels)
//   t<theme>/crash                        the crash mark on a dead head, 2.6 cells
//                                         (theme 1: 13 LCD pixels)
//   t0/head                               theme 0's head mark, one cell
//   t1/icon/score, t1/icon/timer          theme 1's HUD labels, 0.245 x 0.245
//   t3/popup                              theme 3's effect pop-up plate, 1.3 x 0.42
//   t<theme>/countdown                    the countdown's plate, 1.2 x 1.2
//   t<theme>/countdown/<n>, n = 1..3      its numbers, 0.6 x 0.9

namespace art {

// Cell picture sizes by theme: the cell pitch of each theme's grid.
inline constexpr engine::Vec2 kBlockCell{0.254f, 0.254f};
inline constexpr engine::Vec2 kClassicCell{0.2345f, 0.2344f};
inline constexpr engine::Vec2 kWideCell{0.2445f, 0.2445f};
inline constexpr int kCellSlots = 39;

// A board plate is the grid's size plus this frame on every side; its centre
// goes on the grid's centre, where its faint unlit-cell pattern lines up with
// the cells.
inline constexpr float kBoardFrame = 0.09f;

// Default board sizes (columns, rows) whose plates RegisterAll makes.
inline constexpr int kClassicColumns = 20, kClassicRows = 20;
inline constexpr int kOtherColumns = 20, kOtherRows = 18;

// Registers every picture named above (with the default board plates).
// Calling it again replaces the pictures with equal ones.
void RegisterAll(engine::Pictures& pictures);

// Registers "t<theme>/board" for a grid of `width` x `height` world units
// (columns x pitch by rows x pitch, without any frame: the picture adds
// kBoardFrame on every side), replacing the theme's previous plate. A theme
// outside 0..3 or a size that is not a positive finite number registers
// nothing.
void RegisterBoardPlate(engine::Pictures& pictures, int theme, float width, float height);

// A theme's board plate for a grid of `grid` world units (checked by the
// caller), unregistered: the house ads draw a small board of their own.
engine::Picture BoardPlate(int theme, engine::Vec2 grid);

// The cell pitch of a theme's grid, and the name of its cell picture `slot`.
engine::Vec2 CellPitch(int theme);
std::string CellPicture(int theme, int slot);

// The grid size in world units of a theme's default board.
engine::Vec2 DefaultBoardSize(int theme);

// Colour table of the coloured theme's cells: slots 0..9 are the food colours
// (told apart also with deuteranopia, protanopia and tritanopia, see
// docs/art.md), slot 10 is white so that a picture keeps its own colours.
std::array<engine::Color, 11> ExpertColours();

// Every name RegisterAll registers, in a stable order (for contact sheets and
// tests).
std::vector<std::string> AllNames();

}  // namespace art
