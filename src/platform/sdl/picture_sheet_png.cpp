// Contact sheets of pictures drawn offscreen and written as PNG files.

#include <SDL2/SDL.h>

#include "engine/log.h"
#include "frontend/picture_sheet.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/screenshot.h"

namespace sdl {

// Runs layout, drawing and saving in that order, and the first step that fails ends the call, so
// no file is written for a sheet that could not be drawn.
bool WritePicturesSheet(const std::vector<std::string>& names, const engine::Pictures& pictures,
                        const std::string& pngPath, int cellPx) {
  const std::optional<frontend::PicturesSheet> sheet =
      frontend::LayOutPicturesSheet(names, pictures, cellPx);
  if (!sheet) return false;
  std::string error;
  // The sheet is subject to RenderOffscreen's size limit, so one 9000 pixels high fails here.
  SurfacePtr drawn = RenderOffscreen(sheet->list, sheet->width, sheet->height, &error);
  if (!drawn) {
    engine::Log::Error("picture sheet: " + error);
    return false;
  }
  if (!SavePng(drawn.get(), pngPath, &error)) {
    engine::Log::Error("picture sheet: " + error);
    return false;
  }
  return true;
}

}  // namespace sdl
