#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"

// Paints the engine's draw list into the page's canvas. Pictures are
// rasterised once at the size they are drawn, by the game's own rasteriser,
// tinted with the sprite's colour, and kept by the page as canvases (least
// recently used ones are dropped past a budget); texts are laid out and drawn
// by the page's canvas, which shapes every script itself. A list that looks
// the same as the last one painted paints nothing; otherwise only the region
// whose items changed is cleared and painted again.

namespace web {

class CanvasRenderer {
 public:
  // Device pixels per game pixel, and the game's screen in game pixels.
  void SetViewport(float scale, int width, int height);
  // Paints `list` unless it looks as the last one did; true when it painted.
  bool Paint(const engine::DrawList& list);
  // Paints everything again at the next Paint (the canvas was cleared).
  void Invalidate() { last_.clear(), lastValid_ = false; }

  size_t cachedPictures() const { return byKey_.size(); }

 private:
  struct Key {
    const engine::Picture* picture;
    uint64_t content;
    int width, height;
    uint32_t tint;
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

  // The page's id of the picture drawn for `item` at its size, made if needed.
  int PictureId(const engine::DrawItem& item, int width, int height);
  void DrawItem(const engine::DrawItem& item);
  // The part of the screen an item may paint, in game pixels.
  Box Bounds(const engine::DrawItem& item) const;

  float scale_ = 1;
  int width_ = 0, height_ = 0;
  std::vector<engine::DrawItem> last_;
  std::vector<uint64_t> lastContent_;
  engine::Color lastClear_;
  bool lastValid_ = false;

  std::unordered_map<Key, Entry, KeyHash> byKey_;
  std::list<Key> uses_;  // most recent first
  size_t bytes_ = 0;
  int nextId_ = 1;
};

// What tells two contents of one picture apart: the library's version, or
// for a picture that is in no library, a fingerprint of its shapes.
uint64_t PictureContent(const engine::Picture& picture);

}  // namespace web
