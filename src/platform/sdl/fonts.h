#pragma once

#include <SDL2/SDL_ttf.h>

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render.h"
#include "frontend/font_runs.h"
#include "platform/fonts/font_discovery.h"

// The fonts of the four text roles, found through fontconfig among Debian's
// Noto families, each role with a fallback chain so that every language of
// the game draws without missing glyphs:
//   Regular: Noto Sans, Noto Sans Thai, Noto Sans CJK, Noto Sans Arabic, DejaVu Sans
//   Bold:    the bold faces of the same families
//   Thai:    Noto Sans Thai first, then the Regular chain
//   ThaiBold: Noto Sans Thai Bold first, then the Bold chain
//   Digits:  DejaVu Sans Bold (wide, tabular digits), then the Bold chain
// The CJK face follows the language hint: "ja" Japanese, "ko" Korean,
// "zh-TW" / "zh-HK" / "zh-Hant" Traditional Chinese, anything else Simplified.
// A missing family is logged once with the Debian package to install; a role
// with no font at all draws nothing. Fonts are opened lazily and a bounded
// number stay open.

namespace sdl {

enum class CjkVariant { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

// The CJK variant for a language hint (case and '-' / '_' do not matter).
CjkVariant CjkVariantFor(std::string_view language);

// A face the library may use, in no particular order.
enum class FaceSlot {
  Sans,
  SansBold,
  Thai,
  ThaiBold,
  Arabic,
  ArabicBold,
  Symbols,
  SymbolsBold,
  Cjk,                // + CjkVariant
  CjkBold = Cjk + 4,  // + CjkVariant
  Count = CjkBold + 4,
};

class FontLibrary {
 public:
  // The process-wide library (starts SDL_ttf on first use).
  static FontLibrary& Shared();

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Whether SDL_ttf started; without it nothing is drawn.
  bool ready() const { return ready_; }

  // The fallback chain of a role, first choice first; slots whose font is
  // not installed are left out.
  std::vector<FaceSlot> Chain(engine::FontRole role, CjkVariant cjk);
  // The face found for a slot (looked up once), or nothing.
  const std::optional<fonts::FontFace>& Face(FaceSlot slot);
  bool HasGlyph(FaceSlot slot, char32_t cp);

  // The role's font size (SDL_ttf points) whose line height is about `linePixels`.
  int PointSizeFor(engine::FontRole role, float linePixels);
  // An open font of the slot at `points`; null when the slot has no font.
  // Owned by the library, which keeps at most kMaxOpenFonts open: the pointer
  // is valid until the next Open or HasGlyph call.
  TTF_Font* Open(FaceSlot slot, int points);

  // Characters of `utf8` that no font of the role's chain has.
  std::u32string MissingGlyphs(std::string_view utf8, engine::FontRole role,
                               std::string_view language);

  static constexpr size_t kMaxOpenFonts = 32;

 private:
  struct OpenKey {
    int slot;
    int points;
    auto operator<=>(const OpenKey&) const = default;
  };
  struct OpenFont {
    TTF_Font* font;
    std::list<OpenKey>::iterator lru;
  };

  bool ready_ = false;
  std::array<std::optional<std::optional<fonts::FontFace>>, static_cast<size_t>(FaceSlot::Count)>
      faces_;
  std::map<OpenKey, OpenFont> open_;
  std::list<OpenKey> lru_;          // most recently used first
  std::map<int, float> lineRatio_;  // primary slot -> line height per point
};

}  // namespace sdl
