/*
 * Sends draw lists through the renderer into memory surfaces and judges it by the pixels it leaves
 * and by its own counters. The first group uses one renderer to check clipping, mirroring, the
 * text and picture caches and the raster budget. The second feeds the same list to two renderers,
 * frame after frame, and compares their outputs, so every frame drawn becomes the starting point
 * of the next check. Pixels are read only after the pending drawing commands have been flushed or
 * the frame drawn.
 */
#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/pictures.h"

namespace sdl {
namespace {

using engine::Rgb;

// A software renderer drawing into a 1000 x 960 surface: the 540 x 960 screen
// sits in the middle with bars of 230 pixels left and right.
class RendererTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, not the order written here, so surface
  // must stay ahead of sdlRenderer and sdlRenderer ahead of draw: each is built from the one
  // before.
  RendererTest()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 1000, 960, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdlRenderer(SDL_CreateSoftwareRenderer(surface)),
        draw(sdlRenderer, FontLibrary::Shared()) {
    square.size = {1, 1};
    square.Rect({0, 0}, {1, 1}, Rgb(0xffffff));
  }
  ~RendererTest() override {
    SDL_DestroyRenderer(sdlRenderer);
    SDL_FreeSurface(surface);
  }

  // The position is the sprite's centre in logical screen units. The item points at the fixture's
  // own square and holds no copy, so changing square changes what every such item shows.
  engine::DrawItem Sprite(float x, float y, float size) const {
    engine::DrawItem d;
    d.x = x, d.y = y, d.width = d.height = size;
    d.picture = &square;
    return d;
  }
  engine::DrawItem Text(const char* text, engine::Color color) const {
    engine::DrawItem d;
    d.kind = engine::DrawItem::Kind::Text;
    d.x = 270, d.y = 480, d.height = 30;
    d.text = text;
    d.color = color;
    return d;
  }
  // Takes output pixels, counted from the top left of the surface and including the bars. SDL may
  // queue drawing commands, so without the flush the surface could still hold older pixels. The
  // pitch is in bytes, hence the division by 4, and the mask drops the alpha.
  uint32_t At(int x, int y) {
    SDL_RenderFlush(sdlRenderer);
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
  }

  engine::Picture square;
  SDL_Surface* surface;
  SDL_Renderer* sdlRenderer;
  Renderer draw;
  const frontend::Viewport viewport = frontend::FitViewport(1000, 960, 540, 960);
};

TEST_F(RendererTest, DrawsOnlyInsideTheLetterboxedScreen) {
  engine::DrawList list;
  list.clear = Rgb(0x203040);
  list.items.push_back(Sprite(0, 480, 200));  // half of it left of the screen
  draw.Draw(list, viewport);
  // The sprite spans screen x -100 to 100, which is 130 to 330 in the output, and must be cut at
  // 230 where the screen begins. The screen ends at 230 + 540 = 770, between the last two probes.
  EXPECT_EQ(At(200, 480), 0x000000u) << "the bar stays black";
  EXPECT_EQ(At(240, 480), 0xffffffu);
  EXPECT_EQ(At(400, 480), 0x203040u);
  EXPECT_EQ(At(760, 480), 0x203040u);
  EXPECT_EQ(At(780, 480), 0x000000u);
}

TEST_F(RendererTest, MirroredSpritesAndSpritesOfNoSizeAreHandled) {
  engine::Picture half;
  half.size = {1, 1};
  half.Rect({-0.25f, 0}, {0.5f, 1}, Rgb(0xff0000));  // the left half only
  engine::DrawList list;
  engine::DrawItem d = Sprite(270, 480, 100);
  d.picture = &half;
  d.width = -100;  // mirrored: the red half is on the right
  list.items.push_back(d);
  // Sizes of zero and NAN share the list with a good sprite, which must still be drawn correctly.
  list.items.push_back(Sprite(100, 100, 0));
  list.items.push_back(Sprite(100, 100, NAN));
  draw.Draw(list, viewport);
  // The sprite's centre is at output x 500 and it reaches 50 to each side, so the probes at 530
  // and 470 fall in its right and left halves.
  EXPECT_EQ(At(230 + 300, 480), 0xff0000u);
  EXPECT_EQ(At(230 + 240, 480), 0x000000u);
}

TEST_F(RendererTest, ATextInANewColourNeedsNoNewTexture) {
  engine::DrawList list;
  list.items.push_back(Text("Score", Rgb(0xff0000)));
  draw.Draw(list, viewport);
  list.items[0].color = Rgb(0x00ff00);
  draw.Draw(list, viewport);
  // The colour must not be part of what identifies a cached text; it has to be applied when the
  // texture is drawn.
  EXPECT_EQ(draw.textTextures(), 1u);
  list.items[0].text = "Score 1";
  draw.Draw(list, viewport);
  // The first text's texture is still held although this frame no longer uses it.
  EXPECT_EQ(draw.textTextures(), 2u);
}

// Columns of the output that carry the white text's ink.
std::pair<int, int> InkColumns(SDL_Surface* s, int y0, int y1) {
  // Without any ink the result is the surface width and -1, so hi - lo is negative.
  int lo = s->w, hi = -1;
  for (int y = y0; y < y1; ++y) {
    const auto* row = static_cast<const uint32_t*>(s->pixels) + y * s->pitch / 4;
    for (int x = 0; x < s->w; ++x) {
      // White text has equal channels, so the lowest byte is enough to judge it. The threshold
      // leaves out the faint pixels at the edges of the letters.
      if ((row[x] & 0xff) > 128) lo = std::min(lo, x), hi = std::max(hi, x);
    }
  }
  return {lo, hi};
}

TEST_F(RendererTest, ATextIsDrawnInsideItsBoxCentredOnItsAnchor) {
  engine::DrawList list;
  list.items.push_back(Text("Benachrichtigungen und Datenschutz", Rgb(0xffffff)));
  draw.Draw(list, viewport);
  const auto [freeLo, freeHi] = InkColumns(surface, 400, 560);
  // The unboxed text must be wider than the box set next, or fitting into that box would prove
  // nothing.
  ASSERT_GT(freeHi - freeLo, 150);
  list.items[0].boxWidth = 150;  // screen pixels; the viewport draws them 1:1
  list.items[0].maxLines = 1;
  draw.Draw(list, viewport);
  EXPECT_EQ(draw.textTextures(), 2u) << "the box is part of the cached text";
  const auto [lo, hi] = InkColumns(surface, 400, 560);
  // The anchor is at output x 230 + 270 = 500 and the box reaches 75 to each side, so the ink must
  // lie within 425 to 575.
  EXPECT_GE(lo, 230 + 270 - 75);
  EXPECT_LE(hi, 230 + 270 + 75);
}

TEST_F(RendererTest, OverTheRasterBudgetAPictureIsStretchedOnceThenDrawnSharp) {
  engine::DrawList list;
  list.items.push_back(Sprite(270, 480, 300));
  draw.Draw(list, viewport);
  ASSERT_EQ(draw.pictureTextures(), 1u);
  EXPECT_FALSE(draw.incomplete());

  draw.SetRasterBudget(1e-12);  // anything rasterised uses it up
  // The first new size uses up the budget; the second then has to be made from a picture already
  // rasterised at another size.
  list.items = {Sprite(270, 480, 310), Sprite(270, 480, 320)};
  draw.Draw(list, viewport);
  EXPECT_EQ(draw.pictureTextures(), 2u) << "one new size rasterised, the next one stretched";
  EXPECT_TRUE(draw.incomplete());
  // The sprite of 310 ends 155 pixels from the centre and the one of 320 ends at 160, so only the
  // stretched one can colour this pixel.
  EXPECT_EQ(At(230 + 270 + 155, 480), 0xffffffu);  // the stretched one covers its full size
  draw.Draw(list, viewport);
  // With 310 already cached, the missing size 320 is now the first to be rasterised and so gets
  // its turn under the same tiny budget.
  EXPECT_EQ(draw.pictureTextures(), 3u);
  EXPECT_FALSE(draw.incomplete());
}

TEST_F(RendererTest, APictureReplacedInTheLibraryOrChangedOutsideItIsDrawnAnew) {
  engine::Pictures library;
  engine::Picture red;
  red.size = {1, 1};
  red.Rect({0, 0}, {1, 1}, Rgb(0xff0000));
  const engine::Picture* shown = library.Add("tile", red);
  engine::DrawList list;
  list.items.push_back(Sprite(270, 480, 100));
  list.items[0].picture = shown;
  draw.Draw(list, viewport);
  EXPECT_EQ(At(500, 480), 0xff0000u);
  engine::Picture blue = red;
  blue.shapes[0].color = Rgb(0x0000ff);
  // The pointer in the draw list stays valid but says nothing about the content, so the address
  // alone cannot identify a cached texture.
  ASSERT_EQ(library.Add("tile", blue), shown);  // same address, new content
  draw.Draw(list, viewport);
  EXPECT_EQ(At(500, 480), 0x0000ffu);
  // A picture of no library is told apart by its shapes.
  list.items[0].picture = &square;
  draw.Draw(list, viewport);
  EXPECT_EQ(At(500, 480), 0xffffffu);
  // Again the address stays the same while the content changes, this time without a library call
  // that could have announced it.
  square.shapes[0].color = Rgb(0x00ff00);
  draw.Draw(list, viewport);
  EXPECT_EQ(At(500, 480), 0x00ff00u);
}

// One software renderer draws only what changed since its last frame, another
// draws every frame whole; after each change both outputs must be the same,
// pixel for pixel. The screen is scaled (0.73 output pixels per screen pixel)
// and letterboxed, the positions fractional. The output either keeps its
// pixels, or (drawing through a texture) loses them at every present, as a
// swapped back buffer does.
class IncrementalDrawTest : public ::testing::TestWithParam<bool> {
 protected:
  struct Output {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Renderer draw;
    Output()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 700, 700, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          draw(renderer, FontLibrary::Shared()) {}
    ~Output() {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
  };

  IncrementalDrawTest() {
    engine::Picture disc;
    disc.size = {1, 1};
    disc.Circle({0, 0}, 0.5f, Rgb(0x40c0ff));
    discPicture = library.Add("disc", disc);
    engine::Picture box;
    box.size = {2, 1};
    box.Rect({0, 0}, {2, 1}, Rgb(0xffe070, 0.8f));
    boxPicture = library.Add("box", box);
    // Only incremental is given a mode; whole keeps the defaults and serves as the reference.
    if (throughTexture) {
      incremental.draw.DrawThroughTexture(true);
    } else {
      incremental.draw.KeepsFrame(true);
    }
    list.clear = Rgb(0x203040);
  }

  engine::DrawItem Sprite(const engine::Picture* picture, float x, float y, float w, float h) {
    engine::DrawItem d;
    d.x = x, d.y = y, d.width = w, d.height = h;
    d.picture = picture;
    return d;
  }
  engine::DrawItem Text(const char* text, float x, float y) {
    engine::DrawItem d;
    d.kind = engine::DrawItem::Kind::Text;
    d.x = x, d.y = y, d.height = 40;
    d.text = text;
    d.color = Rgb(0xffffff);
    return d;
  }

  // Draws the list on both outputs; the number of pixels that differ.
  int Mismatches() {
    // Stands in for a back buffer whose pixels are lost: whatever the renderer fails to put back
    // stays green and is counted as a mismatch.
    if (throughTexture) SDL_FillRect(incremental.surface, nullptr, 0xff00ff00);
    // Each call draws a new frame on both outputs, so it also moves on the state the next call
    // starts from, and lastWasWhole() afterwards speaks of this frame.
    incremental.draw.Draw(list, viewport);
    whole.draw.Draw(list, viewport);
    SDL_RenderFlush(incremental.renderer);
    SDL_RenderFlush(whole.renderer);
    int differ = 0;
    for (int y = 0; y < 700; ++y) {
      const auto* a = static_cast<const uint32_t*>(incremental.surface->pixels) +
                      y * incremental.surface->pitch / 4;
      const auto* b =
          static_cast<const uint32_t*>(whole.surface->pixels) + y * whole.surface->pitch / 4;
      for (int x = 0; x < 700; ++x) differ += (a[x] & 0xffffff) != (b[x] & 0xffffff);
    }
    return differ;
  }

  const bool throughTexture = GetParam();
  engine::Pictures library;
  const engine::Picture* discPicture;
  const engine::Picture* boxPicture;
  Output incremental;
  Output whole;
  engine::DrawList list;
  // The scale is 700 / 960, about 0.729, so the screen becomes about 394 pixels wide with bars of
  // 153 at each side. Few edges fall on whole pixels, which makes wrongly rounded update areas
  // show.
  const frontend::Viewport viewport = frontend::FitViewport(700, 700, 540, 960);
};

TEST_P(IncrementalDrawTest, ChangesDrawnInPlaceMatchAWholeRedraw) {
  list.items = {Sprite(boxPicture, 270.3f, 480.6f, 300, 150),
                Sprite(discPicture, 200.7f, 300.2f, 80, 80),
                Sprite(discPicture, 230.1f, 320.9f, 81.5f, -60),  // mirrored, overlapping
                Text("Score 10", 270, 700.4f), Sprite(discPicture, 400, 800, 50, 50)};
  // This disc overlaps the one before it. Being translucent, it cannot simply be painted over its
  // own old pixels, or it would come out too opaque; the area has to be cleared and everything in
  // it drawn again in order.
  list.items[2].color.a = 0.6f;
  ASSERT_EQ(Mismatches(), 0);
  EXPECT_TRUE(incremental.draw.lastWasWhole());

  struct Change {
    const char* what;
    std::function<void(std::vector<engine::DrawItem>&)> apply;
  };
  // The changes build on each other, so their order matters. The pop removes the item pushed just
  // before it, and the erase takes out the disc that was moved and tinted earlier, which shifts
  // the indices for the swap and whatever follows.
  const Change changes[] = {
      {"a sprite moves over another", [](auto& items) { items[1].x += 13.37f; }},
      {"a sprite moves in steps of less than a pixel", [](auto& items) { items[2].y += 0.4f; }},
      {"a text changes", [](auto& items) { items[3].text = "Score 1250"; }},
      {"a text gets shorter", [](auto& items) { items[3].text = "S 5"; }},
      {"an overlapped sprite fades", [](auto& items) { items[0].color.a = 0.35f; }},
      {"a tint changes", [](auto& items) { items[1].color = Rgb(0xff8080); }},
      {"a sprite grows", [](auto& items) { items[4].width = items[4].height = 71.3f; }},
      {"a sprite is hidden", [](auto& items) { items[2].color.a = 0; }},
      {"it shows again", [](auto& items) { items[2].color.a = 1; }},
      {"an item appears on top",
       [this](auto& items) { items.push_back(Sprite(boxPicture, 260, 470, 60.5f, 30)); }},
      {"the last item goes", [](auto& items) { items.pop_back(); }},
      {"an item in the middle goes", [](auto& items) { items.erase(items.begin() + 1); }},
      {"two items swap order", [](auto& items) { std::swap(items[0], items[1]); }},
  };
  for (const Change& change : changes) {
    change.apply(list.items);
    EXPECT_EQ(Mismatches(), 0) << change.what;
    // Equal pixels alone would also be reached by redrawing everything, so each change must be
    // shown to have taken the partial path.
    EXPECT_FALSE(incremental.draw.lastWasWhole()) << change.what;
  }

  // A picture replaced in the library keeps its address: it is drawn anew too.
  engine::Picture red;
  red.size = {1, 1};
  red.Circle({0, 0}, 0.5f, Rgb(0xff0000));
  ASSERT_EQ(library.Add("disc", red), discPicture);
  EXPECT_EQ(Mismatches(), 0) << "a picture replaced in place";
  EXPECT_FALSE(incremental.draw.lastWasWhole());

  // Nothing changed: nothing is drawn, and the frame is still right.
  EXPECT_EQ(Mismatches(), 0);
  // With a texture, the output was filled with green just before this frame, so even an unchanged
  // list must bring the kept picture back.
  EXPECT_FALSE(incremental.draw.lastWasWhole());
}

TEST_P(IncrementalDrawTest, ABigChangeTheClearColourOrALostFrameRedrawsWhole) {
  list.items = {Sprite(boxPicture, 270, 480, 100, 50), Text("Hello", 270, 200)};
  ASSERT_EQ(Mismatches(), 0);
  list.items.push_back(Sprite(discPicture, 270, 480, 540, 960));  // covers the screen
  EXPECT_EQ(Mismatches(), 0);
  EXPECT_TRUE(incremental.draw.lastWasWhole());
  // Taking the big sprite away uncovers as much as adding it covered, so this frame is a whole
  // redraw too.
  list.items.pop_back();
  EXPECT_EQ(Mismatches(), 0);
  EXPECT_TRUE(incremental.draw.lastWasWhole());
  // The clear colour shows wherever no item covers the screen, so no small area can hold this
  // change.
  list.clear = Rgb(0x000000);
  EXPECT_EQ(Mismatches(), 0);
  EXPECT_TRUE(incremental.draw.lastWasWhole());
  // Pixels spoilt behind the renderer's back are all drawn again once it is told.
  SDL_FillRect(incremental.surface, nullptr, 0xffff00ff);
  // The renderer cannot notice pixels changed directly on the surface. Where it relies on them
  // being kept, an unchanged list would otherwise leave the foreign colour standing.
  incremental.draw.Invalidate();
  EXPECT_EQ(Mismatches(), 0);
  EXPECT_TRUE(incremental.draw.lastWasWhole());
}

TEST_P(IncrementalDrawTest, AFrameWithStretchedPicturesIsRedrawnWholeAndSharp) {
  list.items = {Sprite(discPicture, 270, 480, 100, 100)};
  ASSERT_EQ(Mismatches(), 0);
  incremental.draw.SetRasterBudget(1e-12);  // the second new size is stretched
  list.items = {Sprite(discPicture, 270, 480, 110, 110), Sprite(discPicture, 100, 100, 171, 171)};
  // Draws on incremental alone: this frame holds a stretched disc and is not expected to match the
  // sharp reference, so it is not compared.
  incremental.draw.Draw(list, viewport);
  ASSERT_TRUE(incremental.draw.incomplete());
  // The list is the same as before, so comparing items alone would find nothing to do and leave
  // the stretched pixels standing. The budget is still tiny, but only one size is missing now and
  // it is rasterised.
  EXPECT_EQ(Mismatches(), 0) << "the next frame, unchanged, is drawn sharp everywhere";
  EXPECT_TRUE(incremental.draw.lastWasWhole());
}

// Runs each test of the fixture twice, with false for the kept surface and true for the texture;
// the lambda gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(Output, IncrementalDrawTest, ::testing::Bool(), [](const auto& info) {
  return info.param ? "ThroughTexture" : "KeptSurface";
});

}  // namespace
}  // namespace sdl
