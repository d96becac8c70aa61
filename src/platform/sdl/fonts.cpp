/*
 * Goes from a text role to open SDL_ttf fonts: a role gives an ordered chain of slots, a slot
 * gives a face found on the system, and a face with a point size gives an open font. Faces are
 * cached by slot, open fonts by slot and size. Size and coverage questions go through the same
 * Open, so they too can close a font obtained earlier.
 */
#include "platform/sdl/fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/log.h"
#include "frontend/utf8.h"

namespace sdl {

namespace {

using engine::FontRole;

constexpr int kProbePoints = 32;
constexpr int kMaxPoints = 512;

fonts::FaceRequest RequestFor(FaceSlot slot) {
  const int s = static_cast<int>(slot);
  const int cjk = static_cast<int>(FaceSlot::Cjk);
  const int cjkBold = static_cast<int>(FaceSlot::CjkBold);
  if (s >= cjk && s < cjkBold + 4) {
    static const char* const kFamilies[] = {"Noto Sans CJK JP", "Noto Sans CJK KR",
                                            "Noto Sans CJK SC", "Noto Sans CJK TC"};
    static const char* const kLangs[] = {"ja", "ko", "zh-cn", "zh-tw"};
    // Both tables follow the order of CjkVariant and have to change with it. Slot 14, for example,
    // gives (14 - 8) % 4 = 2, Simplified Chinese, and is bold because CjkBold starts at 12.
    const int v = (s - cjk) % 4;
    return {kFamilies[v], s >= cjkBold, kLangs[v], "fonts-noto-cjk"};
  }
  switch (slot) {
    case FaceSlot::Sans:
      return {"Noto Sans", false, "vi", "fonts-noto-core"};
    case FaceSlot::SansBold:
      return {"Noto Sans", true, "vi", "fonts-noto-core"};
    case FaceSlot::Thai:
      return {"Noto Sans Thai", false, "th", "fonts-noto-core"};
    case FaceSlot::ThaiBold:
      return {"Noto Sans Thai", true, "th", "fonts-noto-core"};
    case FaceSlot::Arabic:
      return {"Noto Sans Arabic", false, "ar", "fonts-noto-core"};
    case FaceSlot::ArabicBold:
      return {"Noto Sans Arabic", true, "ar", "fonts-noto-core"};
    case FaceSlot::Symbols:
      return {"DejaVu Sans", false, "", "fonts-dejavu-core"};
    case FaceSlot::SymbolsBold:
      return {"DejaVu Sans", true, "", "fonts-dejavu-core"};
    default:
      return {"", false, "", ""};
  }
}

FaceSlot CjkSlot(CjkVariant v, bool bold) {
  return static_cast<FaceSlot>(static_cast<int>(bold ? FaceSlot::CjkBold : FaceSlot::Cjk) +
                               static_cast<int>(v));
}

// The chain of a role before leaving out what is not installed.
std::vector<FaceSlot> WantedChain(FontRole role, CjkVariant v) {
  // The first slot matters twice: it is tried first for glyphs, and its line height sets the
  // role's point size. Only the requested CJK variant enters a chain.
  switch (role) {
    case FontRole::Regular:
      return {FaceSlot::Sans, FaceSlot::Thai, CjkSlot(v, false), FaceSlot::Arabic,
              FaceSlot::Symbols};
    case FontRole::Bold:
      return {FaceSlot::SansBold, FaceSlot::ThaiBold, CjkSlot(v, true), FaceSlot::ArabicBold,
              FaceSlot::SymbolsBold};
    case FontRole::Thai:
      return {FaceSlot::Thai, FaceSlot::Sans, CjkSlot(v, false), FaceSlot::Arabic,
              FaceSlot::Symbols};
    case FontRole::ThaiBold:
      return {FaceSlot::ThaiBold, FaceSlot::SansBold, CjkSlot(v, true), FaceSlot::ArabicBold,
              FaceSlot::SymbolsBold};
    case FontRole::Digits:
      return {FaceSlot::SymbolsBold, FaceSlot::SansBold, FaceSlot::ThaiBold, CjkSlot(v, true),
              FaceSlot::ArabicBold};
  }
  return {};
}

}  // namespace

CjkVariant CjkVariantFor(std::string_view language) {
  std::string lang;
  for (char c : language) {
    lang.push_back(c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // Matches whole subtags: "zh-hant-hk" starts with "zh-hant", but "jav" does not start with "ja",
  // because a letter follows instead of a hyphen.
  auto starts = [&](std::string_view p) {
    return lang.size() >= p.size() && lang.compare(0, p.size(), p) == 0 &&
           (lang.size() == p.size() || lang[p.size()] == '-');
  };
  if (starts("ja")) return CjkVariant::Japanese;
  if (starts("ko")) return CjkVariant::Korean;
  if (starts("zh-tw") || starts("zh-hk") || starts("zh-mo") || starts("zh-hant")) {
    return CjkVariant::TraditionalChinese;
  }
  return CjkVariant::SimplifiedChinese;
}

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  ready_ = TTF_Init() == 0;
  if (!ready_) engine::Log::Error(std::string("fonts: SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed while SDL_ttf is still up, and TTF_Quit may only balance a TTF_Init
  // that succeeded.
  for (auto& [key, open] : open_) TTF_CloseFont(open.font);
  open_.clear();
  if (ready_) TTF_Quit();
}

const std::optional<fonts::FontFace>& FontLibrary::Face(FaceSlot slot) {
  // The outer optional says whether the slot was looked up, the inner one whether a face was
  // found, so a missing font is searched for only once.
  auto& entry = faces_[static_cast<size_t>(slot)];
  if (!entry) entry = fonts::FindFace(RequestFor(slot));
  return *entry;
}

std::vector<FaceSlot> FontLibrary::Chain(FontRole role, CjkVariant cjk) {
  std::vector<FaceSlot> chain;
  for (FaceSlot slot : WantedChain(role, cjk)) {
    if (Face(slot)) chain.push_back(slot);
  }
  return chain;
}

TTF_Font* FontLibrary::Open(FaceSlot slot, int points) {
  if (!ready_) return nullptr;
  points = std::clamp(points, 1, kMaxPoints);
  const OpenKey key{static_cast<int>(slot), points};
  if (auto it = open_.find(key); it != open_.end()) {
    // Moving the node within the list keeps the iterator stored in open_ valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.font;
  }
  const auto& face = Face(slot);
  if (!face) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), points, face->index);
  if (!font) {
    // Remembered as missing, so that the failure is logged once.
    engine::Log::Error("fonts: cannot open " + face->file + ": " + TTF_GetError());
    // The reference face points at this very entry, so the log line has to read the file name
    // before it is emptied. Chain leaves the slot out from now on.
    faces_[static_cast<size_t>(slot)] = std::optional<fonts::FontFace>();
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
  // Text arrives already in visual order (Arabic is shaped before it is set).
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  if (face->syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // Room is made before the new font goes in, so the count stays within the limit: at 32 open, one
  // is closed and the new one makes 32 again. Both containers hold the same keys, so the victim is
  // found.
  while (open_.size() >= kMaxOpenFonts && !lru_.empty()) {
    auto victim = open_.find(lru_.back());
    TTF_CloseFont(victim->second.font);
    open_.erase(victim);
    lru_.pop_back();
  }
  lru_.push_front(key);
  open_.emplace(key, OpenFont{font, lru_.begin()});
  return font;
}

bool FontLibrary::HasGlyph(FaceSlot slot, char32_t cp) {
  TTF_Font* font = Open(slot, kProbePoints);
  return font && TTF_GlyphIsProvided32(font, cp) != 0;
}

int FontLibrary::PointSizeFor(FontRole role, float linePixels) {
  const std::vector<FaceSlot> chain = Chain(role, CjkVariant::SimplifiedChinese);
  if (chain.empty() || !(linePixels > 0)) return 1;
  const int primary = static_cast<int>(chain.front());
  auto it = lineRatio_.find(primary);
  if (it == lineRatio_.end()) {
    TTF_Font* probe = Open(chain.front(), kProbePoints);
    const float ratio = probe ? static_cast<float>(TTF_FontHeight(probe)) / kProbePoints : 1.0f;
    it = lineRatio_.emplace(primary, ratio > 0 ? ratio : 1.0f).first;
  }
  // If the probe is 48 pixels high at 32 points, the ratio is 1.5 and a 60 pixel line gives 40
  // points. Capping the line at 2048 pixels first keeps huge or infinite input within the range of
  // the integer conversions.
  const long points = std::lround(std::min(linePixels, 4.0f * kMaxPoints) / it->second);
  return std::clamp(static_cast<int>(points), 1, kMaxPoints);
}

std::u32string FontLibrary::MissingGlyphs(std::string_view utf8, FontRole role,
                                          std::string_view language) {
  const std::vector<FaceSlot> chain = Chain(role, CjkVariantFor(language));
  std::u32string missing;
  for (char32_t cp : frontend::DecodeUtf8(utf8)) {
    if (cp == '\n' || frontend::IsDroppedFormatChar(cp)) continue;
    bool found = false;
    for (FaceSlot slot : chain) found = found || HasGlyph(slot, cp);
    // Repeats are kept, so a character missing twice is listed twice, in text order. With an empty
    // chain every character checked is missing.
    if (!found) missing.push_back(cp);
  }
  return missing;
}

}  // namespace sdl
