#pragma once

#include <string>

#include "engine/pictures.h"

// A procedural picture as a scalable SVG document, shape for shape, with the
// rasteriser's meaning of every shape (frontend/picture_raster.h): a ring's
// radius is its outer edge, a line has square ends at its two points, polygons
// fill by the non-zero rule, and shapes paint in list order.

namespace icon {

// The document, `pixels` wide at its natural size (the height follows the
// picture's aspect ratio). Shapes with a non-finite number, no area or no
// opacity are left out. Empty when `pixels` or a side of the picture is not
// positive.
std::string PictureToSvg(const engine::Picture& picture, int pixels);

}  // namespace icon
