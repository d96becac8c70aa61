#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/pictures.h"

// Contact sheets of pictures: a grid for looking at the game's art at once,
// laid out as a draw list that any renderer can draw.

namespace frontend {

struct PicturesSheet {
  // The grid, its screen mapped 1:1 onto `width` x `height` pixels.
  engine::DrawList list;
  int width = 0;
  int height = 0;
  // The backdrop and the missing-picture mark the list points at.
  std::unique_ptr<engine::Picture> checker;
  std::unique_ptr<engine::Picture> cross;
};

// The named pictures in a grid of square cells of `cellPx` pixels (each
// fitted into its cell, keeping its aspect ratio) over a checkerboard that
// shows transparency, with the name under each. A name that is not in
// `pictures` gets a red cross. Nothing (and the log says why) when `names` is
// empty, `cellPx` is outside 8..1024 or the sheet would be too large.
std::optional<PicturesSheet> LayOutPicturesSheet(const std::vector<std::string>& names,
                                                 const engine::Pictures& pictures, int cellPx);

}  // namespace frontend
