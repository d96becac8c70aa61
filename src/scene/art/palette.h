#pragma once

#include "engine/math.h"

// The colours a theme's pictures share: its board art, its digits and its
// state marks draw in the same ones, so that a theme's colour is changed in
// one place.
namespace art::palette {

// The menus and every theme's HUD: the soft shadow under buttons and symbols.
inline constexpr engine::Color kShadow = engine::Rgb(0x000000, 0.28f);

// Theme 0, bevelled blocks: the snake's teal.
namespace blocks {
inline constexpr engine::Color kTeal = engine::Rgb(0x2EC4B6);
inline constexpr engine::Color kTealLight = engine::Rgb(0x9AF3EA);
inline constexpr engine::Color kTealDark = engine::Rgb(0x0F6F68);
}  // namespace blocks

// Theme 1, the LCD: ink on the green-grey glass, the ink at several strengths.
namespace classic {
inline constexpr unsigned kInkRgb = 0x1E2A1F;
inline constexpr engine::Color kInk = engine::Rgb(kInkRgb, 0.92f);
inline constexpr engine::Color kLcd = engine::Rgb(0xC3CDAE);
}  // namespace classic

// Theme 2, neon tubes.
namespace neon {
inline constexpr engine::Color kCyan = engine::Rgb(0x38E4FF);
inline constexpr engine::Color kMagenta = engine::Rgb(0xFF2BD6);
}  // namespace neon

// Theme 3, paper stickers in ink.
namespace paper {
inline constexpr engine::Color kInk = engine::Rgb(0x161A22);
inline constexpr engine::Color kSlate = engine::Rgb(0x3B4456);
}  // namespace paper

}  // namespace art::palette
