#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/services.h"

// Arabic shaping for a renderer that draws every string left to right.
//
// Each line (the text split on '\n') that holds a right-to-left character is
// turned into Arabic presentation forms (U+FB50..U+FDFF, U+FE70..U+FEFC) in
// visual order: joining forms and the lam-alef ligatures are chosen, the
// bidirectional algorithm reorders the line, and mirrored characters such as
// brackets are swapped, so the result only has to be drawn glyph after glyph.
// Runs of digits and Latin words keep their own order inside the line.
//
// Lines without a right-to-left character are returned byte for byte. In a
// line that is shaped, bytes that are not valid UTF-8 become U+FFFD.
class FribidiShaper : public engine::TextShaper {
 public:
  std::string Shape(std::string_view utf8) const override;
};

// The shaper the desktop build hands to the engine's services.
std::unique_ptr<engine::TextShaper> MakeTextShaper();
