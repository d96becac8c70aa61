#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"

// Rendering data on scene objects. Backends draw them; the engine does not.
// Every setter that changes the look marks the scene as changed, so that a
// backend can skip frames in which nothing would look different.

namespace engine {

struct Picture;

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string picture, int sortingLayer = 0, int order = 0);
  DrawRole drawRole() const override { return DrawRole::Sprite; }

  const std::string& picture() const { return picture_; }
  void SetPicture(std::string picture);
  // The picture resolved through the engine's library (null when unknown).
  const Picture* resolved() const;

  Color tint() const { return tint_; }
  void SetTint(Color tint);
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  int sortingLayer() const { return sortingLayer_; }
  int order() const { return order_; }
  void SetSorting(int sortingLayer, int order);

 private:
  std::string picture_;
  mutable const Picture* cached_ = nullptr;
  mutable bool resolvedOnce_ = false;
  Color tint_{};
  float alpha_ = 1;
  int sortingLayer_ = 0;
  int order_ = 0;
};

// Font roles; the backend picks the font family for each and falls back per
// glyph for scripts a family lacks. Thai and ThaiBold lead with the Thai face
// (its line metrics) in the regular and the bold weight.
enum class FontRole { Regular, Bold, Thai, Digits, ThaiBold };
enum class TextAlign { Left, Center, Right };

class TextRenderer : public Component {
 public:
  TextRenderer() = default;
  TextRenderer(std::string text, float size, Color color, TextAlign align = TextAlign::Center);
  DrawRole drawRole() const override { return DrawRole::Text; }

  // UTF-8, already shaped for a left-to-right renderer.
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  FontRole role() const { return role_; }
  void SetRole(FontRole role);
  // Height of a line in world units (before the object's scale).
  float size() const { return size_; }
  void SetSize(float size);
  Color color() const { return color_; }
  void SetColor(Color color);
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign align);
  // Language hint (for example "ja", "zh-CN", "ko") choosing among CJK glyph variants.
  const std::string& language() const { return language_; }
  void SetLanguage(std::string language);
  int sortingLayer() const { return sortingLayer_; }
  int order() const { return order_; }
  void SetSorting(int sortingLayer, int order);
  // The box the text must fit: `widthWorld` wide (before the object's
  // scale) and at most `maxLines` lines. A longer text is wrapped at spaces
  // up to that many lines and then drawn smaller until its widest line fits;
  // it is never cut. A width of 0 leaves the text unbounded; `maxLines` below
  // 1 counts as 1.
  void SetBox(float widthWorld, int maxLines = 1);
  float boxWidth() const { return boxWidth_; }
  int maxLines() const { return maxLines_; }

 private:
  std::string text_;
  FontRole role_ = FontRole::Regular;
  float size_ = 0.3f;
  Color color_{};
  TextAlign align_ = TextAlign::Center;
  std::string language_;
  int sortingLayer_ = 0;
  int order_ = 0;
  float boxWidth_ = 0;
  int maxLines_ = 1;
};

// Boolean parameters and triggers that drive small built-in animations. A
// pressed look, when the scene gives one, draws the object and its children
// at a smaller scale while its boolean parameter is set.
class Animator : public Component {
 public:
  DrawRole drawRole() const override { return DrawRole::Animator; }
  // While `parameter` is set the object is drawn at `scale` of its own size.
  void SetPressedLook(std::string parameter, float scale);
  const std::string& pressedParameter() const { return pressedParameter_; }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // True once per SetTrigger: the animation that reacts to it consumes it.
  bool ConsumeTrigger(std::string_view name);
  const std::map<std::string, bool, std::less<>>& parameters() const { return params_; }
  const std::set<std::string, std::less<>>& triggers() const { return triggers_; }
  // Scale the backend applies on top of the object's own.
  float displayScale() const;

 private:
  std::map<std::string, bool, std::less<>> params_;
  std::set<std::string, std::less<>> triggers_;
  std::string pressedParameter_;
  float pressedScale_ = 1;
};

}  // namespace engine
