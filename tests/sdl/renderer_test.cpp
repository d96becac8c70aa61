#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/pictures.h"

namespace sdl {
namespace {

using engine::Rgb;

// A software renderer drawing into a 1000 x 960 surface: the 540 x 960 screen
// sits in the middle with bars of 230 pixels left and right.
class RendererTest : public ::testing::Test {
 protected:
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
  uint32_t At(int x, int y) {
    SDL_RenderFlush(sdlRenderer);
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
  }

  engine::Picture square;
  SDL_Surface* surface;
  SDL_Renderer* sdlRenderer;
  Renderer draw;
  const Viewport viewport = FitViewport(1000, 960, 540, 960);
};

TEST_F(RendererTest, DrawsOnlyInsideTheLetterboxedScreen) {
  engine::DrawList list;
  list.clear = Rgb(0x203040);
  list.items.push_back(Sprite(0, 480, 200));  // half of it left of the screen
  draw.Draw(list, viewport);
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
  list.items.push_back(Sprite(100, 100, 0));
  list.items.push_back(Sprite(100, 100, NAN));
  draw.Draw(list, viewport);
  EXPECT_EQ(At(230 + 300, 480), 0xff0000u);
  EXPECT_EQ(At(230 + 240, 480), 0x000000u);
}

TEST_F(RendererTest, ATextInANewColourNeedsNoNewTexture) {
  engine::DrawList list;
  list.items.push_back(Text("Score", Rgb(0xff0000)));
  draw.Draw(list, viewport);
  list.items[0].color = Rgb(0x00ff00);
  draw.Draw(list, viewport);
  EXPECT_EQ(draw.textTextures(), 1u);
  list.items[0].text = "Score 1";
  draw.Draw(list, viewport);
  EXPECT_EQ(draw.textTextures(), 2u);
}

// Columns of the output that carry the white text's ink.
std::pair<int, int> InkColumns(SDL_Surface* s, int y0, int y1) {
  int lo = s->w, hi = -1;
  for (int y = y0; y < y1; ++y) {
    const auto* row = static_cast<const uint32_t*>(s->pixels) + y * s->pitch / 4;
    for (int x = 0; x < s->w; ++x) {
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
  ASSERT_GT(freeHi - freeLo, 150);
  list.items[0].boxWidth = 150;  // screen pixels; the viewport draws them 1:1
  list.items[0].maxLines = 1;
  draw.Draw(list, viewport);
  EXPECT_EQ(draw.textTextures(), 2u) << "the box is part of the cached text";
  const auto [lo, hi] = InkColumns(surface, 400, 560);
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
  list.items = {Sprite(270, 480, 310), Sprite(270, 480, 320)};
  draw.Draw(list, viewport);
  EXPECT_EQ(draw.pictureTextures(), 2u) << "one new size rasterised, the next one stretched";
  EXPECT_TRUE(draw.incomplete());
  EXPECT_EQ(At(230 + 270 + 155, 480), 0xffffffu);  // the stretched one covers its full size
  draw.Draw(list, viewport);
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
  ASSERT_EQ(library.Add("tile", blue), shown);  // same address, new content
  draw.Draw(list, viewport);
  EXPECT_EQ(At(500, 480), 0x0000ffu);
  // A picture of no library is told apart by its shapes.
  list.items[0].picture = &square;
  draw.Draw(list, viewport);
  EXPECT_EQ(At(500, 480), 0xffffffu);
  square.shapes[0].color = Rgb(0x00ff00);
  draw.Draw(list, viewport);
  EXPECT_EQ(At(500, 480), 0x00ff00u);
}

}  // namespace
}  // namespace sdl
