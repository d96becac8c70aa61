#include "engine/pictures.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

Picture Square(float side) {
  Picture p;
  p.size = {side, side};
  p.Rect({0, 0}, p.size, Color{1, 1, 1, 1});
  return p;
}

// A picture given as the code that draws it is drawn once, when it is first
// asked for, and is then the same as one given drawn.
TEST(PicturesTest, APictureGivenAsItsCodeIsDrawnOnceWhenFirstAskedFor) {
  Pictures library;
  int drawn = 0;
  library.Add("square", [&drawn] {
    ++drawn;
    return Square(2);
  });
  library.Add("given", Square(2));
  EXPECT_EQ(drawn, 0);
  EXPECT_TRUE(library.Has("square"));
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(library.size(), 2u);

  const Picture* square = library.Get("square");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(square->size.x, 2);
  ASSERT_EQ(square->shapes.size(), 1u);
  EXPECT_EQ(library.Get("square"), square);
  EXPECT_EQ(drawn, 1);
  // Versions are given in the order of adding, drawn or not.
  const Picture* given = library.Get("given");
  EXPECT_NE(square->version, 0u);
  EXPECT_LT(square->version, given->version);
  EXPECT_FALSE(library.Has("missing"));
  EXPECT_EQ(library.Get("missing"), nullptr);
}

TEST(PicturesTest, ReplacingAPictureNotYetDrawnNeverDrawsTheOldOne) {
  Pictures library;
  int oldDrawn = 0;
  library.Add("p", [&oldDrawn] {
    ++oldDrawn;
    return Square(1);
  });
  const Picture* replaced = library.Add("p", Square(3));
  EXPECT_EQ(library.Get("p"), replaced);
  EXPECT_EQ(library.Get("p")->size.x, 3);
  EXPECT_EQ(oldDrawn, 0);

  // Replaced by code in turn: the place and its pointer stay, the version is new.
  const uint64_t before = replaced->version;
  library.Add("p", [] { return Square(5); });
  const Picture* again = library.Get("p");
  EXPECT_EQ(again, replaced);
  EXPECT_EQ(again->size.x, 5);
  EXPECT_GT(again->version, before);
  EXPECT_EQ(oldDrawn, 0);
}

// A sprite keeps the picture it was handed and never asks again: a drawn
// picture replaced by code is drawn at once, in the same place.
TEST(PicturesTest, ADrawnPictureReplacedByCodeIsReplacedAtOnceInPlace) {
  Pictures library;
  library.Add("board", [] { return Square(1); });
  const Picture* held = library.Get("board");
  ASSERT_NE(held, nullptr);
  const uint64_t before = held->version;
  int drawn = 0;
  library.Add("board", [&drawn] {
    ++drawn;
    return Square(4);
  });
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(held->size.x, 4);
  ASSERT_EQ(held->shapes.size(), 1u);
  EXPECT_GT(held->version, before);
  EXPECT_EQ(library.Get("board"), held);
  EXPECT_EQ(drawn, 1);
}

TEST(PicturesTest, AllDrawsEveryPictureAndADrawingMayAskForAnother) {
  Pictures library;
  library.Add("inner", [] { return Square(2); });
  // Drawing one picture may look at another that waits to be drawn.
  library.Add("outer", [&library] {
    Picture p = Square(1);
    p.size.x += library.Get("inner")->size.x;
    return p;
  });
  library.Add("empty", std::function<Picture()>{});
  EXPECT_FALSE(library.Has("empty"));
  int shapes = 0;
  for (const auto& [name, picture] : library.all()) {
    shapes += static_cast<int>(picture->shapes.size());
  }
  EXPECT_EQ(shapes, 2);
  EXPECT_EQ(library.Get("outer")->size.x, 3);
}

}  // namespace
}  // namespace engine
