#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

// What the active cameras see this frame, as a flat list in drawing order,
// in screen pixels with the origin at the top left and y downwards. Both the
// window and the offscreen screenshot draw from it.

namespace engine {

class Engine;
struct Picture;

struct DrawItem {
  enum class Kind { Sprite, Text };
  Kind kind = Kind::Sprite;
  // Centre and size in pixels (for text: the anchor point and line height).
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  Color color;  // sprite tint or text colour, alpha included
  const Picture* picture = nullptr;
  std::string pictureName;
  // Text only.
  std::string text;
  FontRole role = FontRole::Regular;
  TextAlign align = TextAlign::Center;
  std::string language;
  // The box the text must fit, in pixels (0: unbounded), and its line limit.
  float boxWidth = 0;
  int maxLines = 1;
};

struct DrawList {
  Color clear{0, 0, 0, 1};
  std::vector<DrawItem> items;
};

DrawList BuildDrawList(Engine& engine);

// Whether two items draw the same: kind, picture, text and its layout, place,
// size and colour. A picture changed in place keeps its address; whoever
// caches its pixels compares its content separately.
bool SameLook(const DrawItem& a, const DrawItem& b);

}  // namespace engine
