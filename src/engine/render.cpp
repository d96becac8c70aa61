/*
 * Holds what sprites, texts and animators should look like and reports changes through Changed.
 * Some setters return early when the value is the same, while others, such as SetSorting and
 * SetRole, report every call. Sprites name their picture, which is looked up only when asked for.
 */
#include "engine/render.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string picture, int sortingLayer, int order)
    : picture_(std::move(picture)), sortingLayer_(sortingLayer), order_(order) {}

void SpriteRenderer::SetPicture(std::string picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  // Without this reset, resolved() would go on returning the picture of the old name.
  resolvedOnce_ = false;
  cached_ = nullptr;
  Changed();
}

const Picture* SpriteRenderer::resolved() const {
  if (!resolvedOnce_) {
    cached_ = engine().pictures().Get(picture_);
    // Only a hit is remembered. An unknown name is looked up again on each call, so a picture
    // added to the library later is still found; after a hit the pointer can be kept, since the
    // library replaces pictures in place.
    resolvedOnce_ = cached_ != nullptr;
  }
  return cached_;
}

void SpriteRenderer::SetTint(Color tint) {
  if (tint == tint_) return;
  tint_ = tint;
  Changed();
}

void SpriteRenderer::SetAlpha(float alpha) {
  // Clamped before the comparison, so setting 1.5 on an opaque sprite counts as no change.
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Changed();
}

void SpriteRenderer::SetSorting(int sortingLayer, int order) {
  sortingLayer_ = sortingLayer;
  order_ = order;
  Changed();
}

TextRenderer::TextRenderer(std::string text, float size, Color color, TextAlign align)
    : text_(std::move(text)), size_(size), color_(color), align_(align) {}

void TextRenderer::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void TextRenderer::SetRole(FontRole role) {
  role_ = role;
  Changed();
}

void TextRenderer::SetSize(float size) {
  size_ = size;
  Changed();
}

void TextRenderer::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TextRenderer::SetAlign(TextAlign align) {
  align_ = align;
  Changed();
}

void TextRenderer::SetLanguage(std::string language) {
  language_ = std::move(language);
  Changed();
}

void TextRenderer::SetSorting(int sortingLayer, int order) {
  sortingLayer_ = sortingLayer;
  order_ = order;
  Changed();
}

void TextRenderer::SetBox(float widthWorld, int maxLines) {
  // NaN, infinite and negative widths all become 0, the unbounded width. NaN must not be stored,
  // as it never equals itself and each call would then count as a change.
  widthWorld = std::isfinite(widthWorld) ? std::max(widthWorld, 0.0f) : 0.0f;
  maxLines = std::max(maxLines, 1);
  if (widthWorld == boxWidth_ && maxLines == maxLines_) return;
  boxWidth_ = widthWorld;
  maxLines_ = maxLines;
  Changed();
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = params_.find(name);
  // A name not set before is stored even when value is false, so it then appears in parameters().
  if (it != params_.end() && it->second == value) return;
  params_[std::string(name)] = value;
  Changed();
}

bool Animator::GetBool(std::string_view name) const {
  auto it = params_.find(name);
  return it != params_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) {
  // Triggers form a set, so two calls before a ConsumeTrigger count as one.
  triggers_.emplace(name);
  Changed();
}

void Animator::ResetTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it != triggers_.end()) triggers_.erase(it);
}

bool Animator::ConsumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

void Animator::SetPressedLook(std::string parameter, float scale) {
  pressedParameter_ = std::move(parameter);
  pressedScale_ = scale;
  Changed();
}

float Animator::displayScale() const {
  // GetBool is false for a parameter never set, so the scale stays 1 until the parameter is turned
  // on.
  return !pressedParameter_.empty() && GetBool(pressedParameter_) ? pressedScale_ : 1.0f;
}

}  // namespace engine
