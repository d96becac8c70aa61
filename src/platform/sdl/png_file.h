#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writing a pixel buffer of picture_raster.h (0xRRGGBBAA, straight alpha,
// rows top down) as a PNG file with its alpha channel. Needs no display.

namespace sdl {

// False, with the reason in `error` (when not null), when the buffer does not
// hold `width` x `height` pixels or the file cannot be written.
bool WritePixelsPng(const std::vector<uint32_t>& pixels, int width, int height,
                    const std::string& pngPath, std::string* error);

}  // namespace sdl
