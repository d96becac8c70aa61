#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/pictures.h"
#include "platform/sdl/text_render.h"

// PNG files with their alpha channel, through libpng. Needs no display.

namespace sdl {

// The PNG bytes of a surface of any pixel format. False, with the reason in
// `error` (when not null), when the surface cannot be converted or encoded.
bool EncodePng(SDL_Surface* surface, std::vector<uint8_t>* png, std::string* error);

// Writes a surface as a PNG file at `pngPath`.
bool SavePng(SDL_Surface* surface, const std::string& pngPath, std::string* error);

// Writing a pixel buffer of picture_raster.h (0xRRGGBBAA, straight alpha,
// rows top down). False when the buffer does not hold `width` x `height`
// pixels or the file cannot be written.
bool WritePixelsPng(const std::vector<uint32_t>& pixels, int width, int height,
                    const std::string& pngPath, std::string* error);

// A PNG file read into a 32-bit RGBA surface; null, with the reason in
// `error`, for a file that cannot be read or is not a PNG.
SurfacePtr LoadPng(const std::string& pngPath, std::string* error);

// Writes a contact sheet PNG of the named pictures (frontend/picture_sheet.h
// lays it out). Returns false (and logs why) when `names` is empty, `cellPx`
// is outside 8..1024, or the file cannot be written.
bool WritePicturesSheet(const std::vector<std::string>& names, const engine::Pictures& pictures,
                        const std::string& pngPath, int cellPx);

}  // namespace sdl
