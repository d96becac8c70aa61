#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"

// Paints the engine's draw list into the page's canvas. Pictures are
// rasterised once at the size they are drawn, by the game's own rasteriser,
// tinted with the sprite's colour, and kept by the page as canvases (least
// recently used ones are dropped past a budget); texts are laid out by the
// game's one text layout with the canvas's widths and drawn by the canvas,
// which shapes every script itself. A list that looks
// the same as the last one painted paints nothing; otherwise only the region
// whose items changed is cleared and painted again.

namespace web {

class CanvasRenderer {
 public:
  // Device pixels per game pixel, and the game's screen in game pixels.
  void SetViewport(float scale, int width, int height);
  // Paints `list` unless it looks as the last one did; true when it painted.
  bool Paint(const engine::DrawList& list);
  // Device pixels a paint rasterises at full size, at the least one picture
  // (0: no limit). Past it, pictures not yet made are drawn stretched from a
  // draft (a quarter of each side, an eighth for a screen's background) and
  // made at full size in the paints that follow: the first picture of a
  // screen is shown without waiting for all of them.
  void SetRasterBudget(long long pixels) { budget_ = pixels; }
  // Whether a draft was drawn: the next Paint must come even if the list
  // stays the same, and puts the full pictures in.
  bool drafts() const { return drafted_; }
  // Paints everything again at the next Paint (the canvas was cleared).
  void Invalidate() { last_.clear(), lastValid_ = false; }
  // Drops every picture made so far, and paints everything again at the next
  // Paint: the pictures they were made from are gone (another engine's), and
  // new ones may come at the same addresses.
  void Forget();

  size_t cachedPictures() const { return byKey_.size(); }

 private:
  struct Key {
    const engine::Picture* picture;
    uint64_t content;
    int width, height;
    uint32_t tint;
    bool draft;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    int id;
    size_t bytes;
    std::list<Key>::iterator use;
  };
  struct Box {
    float left, top, right, bottom;
  };
  // A text as drawn: its lines (joined by '\n') and their size.
  struct TextLayout {
    std::string lines;
    int points = 0;
    int box = 0;  // the box's width in device pixels, 0 for none
  };

  // The page's id of the picture drawn for `item` at its size, made if
  // needed (or its draft, past the budget; `draft` says which).
  int PictureId(const engine::DrawItem& item, int width, int height, bool& draft);
  int MakePicture(const Key& key, const engine::DrawItem& item);
  // Draws one item; true when a picture of it was a draft.
  bool DrawItem(const engine::DrawItem& item);
  // The lines of a text fitted to its box by the game's one layout, with
  // widths measured by the page's canvas; kept for the next paints.
  const TextLayout& LayoutFor(const engine::DrawItem& item, float line);
  // The part of the screen an item may paint, in game pixels.
  Box Bounds(const engine::DrawItem& item) const;

  float scale_ = 1;
  int width_ = 0, height_ = 0;
  std::vector<engine::DrawItem> last_;
  std::vector<uint64_t> lastContent_;
  engine::Color lastClear_;
  bool lastValid_ = false;
  // Items of the last paint drawn from a draft.
  std::vector<bool> lastDraft_;
  std::vector<bool> draft_;
  bool drafted_ = false;
  long long budget_ = 0;
  // The budget of the paint under way.
  long long limit_ = 0;
  long long spent_ = 0;
  bool madeOne_ = false;

  std::unordered_map<std::string, TextLayout> layouts_;
  std::unordered_map<Key, Entry, KeyHash> byKey_;
  std::list<Key> uses_;  // most recent first
  size_t bytes_ = 0;
  int nextId_ = 1;
};

// What tells two contents of one picture apart: the library's version, or
// for a picture that is in no library, a fingerprint of its shapes.
uint64_t PictureContent(const engine::Picture& picture);

}  // namespace web
