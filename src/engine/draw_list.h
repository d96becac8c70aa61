#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

// What the active cameras see this frame, as a flat list in drawing order,
// in screen pixels with the origin at the top left and y downwards. Both the
// window and the offscreen screenshot draw from it.

namespace engine {

class Camera;
class Engine;
class GameObject;
struct Picture;
struct Screen;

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

// The item `camera` draws for the text of `object`; nothing for a text that
// draws nothing (empty, or fully transparent).
std::optional<DrawItem> TextItem(const GameObject& object, const TextRenderer& text,
                                 const Camera& camera, const Screen& screen);

// A rectangle in screen pixels, origin top left, y down.
struct PixelRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// The area a text item must stay inside. A text with a box: the box's width
// placed by the alignment at the anchor (centred on it, starting at it for
// left-aligned text, ending at it for right-aligned), and `maxLines` lines
// high centred on it with a quarter line more above and below for the marks
// that reach past a line. A text without one: the whole screen.
PixelRect TextBox(const DrawItem& item, const Screen& screen);

// Whether two items draw the same: kind, picture, text and its layout, place,
// size and colour. A picture changed in place keeps its address; whoever
// caches its pixels compares its content separately.
bool SameLook(const DrawItem& a, const DrawItem& b);

}  // namespace engine
