// The draw list: cameras in depth order, each drawing what its mask sees in
// sorting-layer and order sequence, with tint times alpha and the screen's y
// pointing down.

#include "engine/draw_list.h"

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/pictures.h"
#include "engine/render.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

class DrawLists : public EngineTest {
 protected:
  // Registers pictures 1 unit wide and 0.5 high, which the size checks below rely on, and two
  // cameras whose masks share no layer: the main one sees layer 0 and the HUD one layer 5.
  DrawLists() {
    for (const char* name : {"a", "b", "c", "d", "e", "btn"}) {
      Picture p;
      p.size = {1, 0.5f};
      p.Rect({0, 0}, {1, 0.5f}, Rgb(0xffffff));
      engine_.pictures().Add(name, p);
    }
    // The HUD camera is made first but draws last.
    hud_ = &MakeCamera("Hud Camera", 1, 1u << 5);
    main_ = &MakeCamera("Main Camera", 0, 1u << 0);
    main_->SetBackground(Rgb(0x102030));
  }
  Camera& MakeCamera(const std::string& name, int depth, unsigned mask) {
    GameObject& o = scene().Create(name);
    o.SetLocalPosition({0, 0, -10});
    Camera& c = o.Add<Camera>();
    c.SetDepth(depth);
    c.SetCullingMask(mask);
    return c;
  }
  SpriteRenderer& Sprite(const std::string& picture, int sortingLayer, int order, int layer = 0) {
    GameObject& o = scene().Create("sprite " + picture);
    o.SetLayer(layer);
    return o.Add<SpriteRenderer>(picture, sortingLayer, order);
  }
  // Builds a fresh list and names its items in drawing order. Text gets a "text " prefix, so a
  // label cannot be mistaken for a picture of the same name.
  std::vector<std::string> Order() {
    std::vector<std::string> out;
    for (const DrawItem& d : BuildDrawList(engine_).items) {
      out.push_back(d.kind == DrawItem::Kind::Text ? "text " + d.text : d.pictureName);
    }
    return out;
  }

  Camera* hud_ = nullptr;
  Camera* main_ = nullptr;
};

TEST_F(DrawLists, CamerasDrawInDepthOrderAndSpritesBySortingLayerThenOrder) {
  Sprite("btn", 0, 0, 5);  // seen only by the HUD camera
  Sprite("a", 0, 5);
  Sprite("b", 1, 0);
  Sprite("c", 0, -1);
  Sprite("d", 0, 5);  // same keys as "a": stays after it
  GameObject& label = scene().Create("label");
  label.Add<TextRenderer>("Hi", 0.5f, Rgb(0xffffff)).SetSorting(0, 6);
  // Within the main camera the keys (sorting layer, order) are c (0,-1), a and d (0,5), the label
  // (0,6) and b (1,0). The sorting layer outweighs the order, so b comes last despite its order of
  // 0. The HUD camera's btn follows everything the main camera draws.
  EXPECT_EQ(Order(), (std::vector<std::string>{"c", "a", "d", "text Hi", "b", "btn"}));
  EXPECT_EQ(BuildDrawList(engine_).clear, Rgb(0x102030)) << "the first camera clears";

  // Depth 2 moves the main camera behind the HUD camera's 1, so the HUD's sprite now leads the
  // list.
  main_->SetDepth(2);
  EXPECT_EQ(Order().front(), "btn");
}

TEST_F(DrawLists, ColourIsTintTimesAlphaAndPlaceIsInScreenPixelsYDown) {
  SpriteRenderer& s = Sprite("a", 0, 0);
  s.gameObject().SetLocalPosition({1, 2.5f, 0});
  s.gameObject().SetLocalScale({2, 1, 1});
  // Tint alpha and sprite alpha multiply to 0.5 * 0.5 = 0.25. The colour channels are not
  // multiplied by alpha: red stays 0x33 / 255.
  s.SetTint(Rgb(0x336699, 0.5f));
  s.SetAlpha(0.5f);
  const DrawList list = BuildDrawList(engine_);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& d = list.items[0];
  EXPECT_FLOAT_EQ(d.color.r, 0x33 / 255.0f);
  EXPECT_FLOAT_EQ(d.color.b, 0x99 / 255.0f);
  EXPECT_FLOAT_EQ(d.color.a, 0.25f);
  // 96 pixels a unit on a 540 x 960 screen.
  EXPECT_FLOAT_EQ(d.x, 270 + 96);
  // World y grows upwards and list y downwards, so 2.5 units above the centre becomes 480 - 240 =
  // 240. The position is the object's own, unaffected by its scale.
  EXPECT_FLOAT_EQ(d.y, 480 - 2.5f * 96);
  // The scale of 2 acts on x alone: the picture's 1 unit becomes 192 pixels wide, while its 0.5
  // unit height stays at 48.
  EXPECT_FLOAT_EQ(d.width, 2 * 96);
  EXPECT_FLOAT_EQ(d.height, 0.5f * 96);
  EXPECT_EQ(d.picture, engine_.pictures().Get("a"));
}

TEST_F(DrawLists, ATextBoxScalesWithItsObjectsAndThePressedLook) {
  GameObject& parent = scene().Create("panel");
  parent.SetLocalScale({0.5f, 1, 1});
  GameObject& label = scene().Create("label", &parent);
  TextRenderer& text = label.Add<TextRenderer>("Hi", 0.5f, Rgb(0xffffff));
  EXPECT_FLOAT_EQ(BuildDrawList(engine_).items[0].boxWidth, 0) << "no box: unbounded";
  // The revision is read before SetBox, because the change itself must raise it, without waiting
  // for a frame or a new draw list.
  const uint64_t before = scene().revision();
  text.SetBox(3, 2);
  EXPECT_GT(scene().revision(), before) << "a new box changes what is drawn";
  Animator& animator = parent.Add<Animator>();
  animator.SetPressedLook("Kliknuo", 0.5f);
  animator.SetBool("Kliknuo", true);
  const DrawItem d = BuildDrawList(engine_).items[0];
  // The animator sits on the parent, so its look reaches the label as a further factor: 3 units *
  // 0.5 parent scale * 96 pixels * 0.5 pressed = 72.
  EXPECT_FLOAT_EQ(d.boxWidth, 3 * 0.5f * 96 * 0.5f);
  EXPECT_EQ(d.maxLines, 2);
  text.SetBox(-1, 0);  // nonsense: unbounded, one line
  EXPECT_FLOAT_EQ(text.boxWidth(), 0);
  EXPECT_EQ(text.maxLines(), 1);
}

TEST_F(DrawLists, APressedLookShrinksTheObjectAndItsChildren) {
  SpriteRenderer& button = Sprite("a", 0, 0);
  GameObject& icon = scene().Create("icon", &button.gameObject());
  icon.Add<SpriteRenderer>("b");
  Animator& animator = button.gameObject().Add<Animator>();
  animator.SetPressedLook("Kliknuo", 0.92f);
  animator.SetBool("Kliknuo", true);
  const DrawList pressed = BuildDrawList(engine_);
  // Both pictures are 1 unit wide, so button and icon must each come out at 96 * 0.92 = 88.32,
  // though only the button has an animator.
  ASSERT_EQ(pressed.items.size(), 2u);
  EXPECT_FLOAT_EQ(pressed.items[0].width, 96 * 0.92f);
  EXPECT_FLOAT_EQ(pressed.items[1].width, 96 * 0.92f);
  // The look is worked out from the flag whenever a list is built and does not alter the objects'
  // scales, so clearing the flag brings back the full 96.
  animator.SetBool("Kliknuo", false);
  EXPECT_FLOAT_EQ(BuildDrawList(engine_).items[1].width, 96);
}

TEST_F(DrawLists, APressedLookFollowsOnlyTheParameterTheSceneChose) {
  SpriteRenderer& button = Sprite("a", 0, 0);
  Animator& animator = button.gameObject().Add<Animator>();
  animator.SetBool("Pressed", true);  // no look configured: a plain flag
  EXPECT_FLOAT_EQ(BuildDrawList(engine_).items[0].width, 96);
  const uint64_t before = scene().revision();
  // The flag was set before the look was configured and is kept, so the look applies at once
  // without another SetBool: 96 * 0.5 = 48.
  animator.SetPressedLook("Pressed", 0.5f);
  EXPECT_GT(scene().revision(), before);  // the look changes what is drawn
  EXPECT_FLOAT_EQ(BuildDrawList(engine_).items[0].width, 48);
  // Setting a different flag must not hold the look: once "Pressed" is false the width is 96
  // again, even with "Other" still true.
  animator.SetBool("Other", true);
  animator.SetBool("Pressed", false);
  EXPECT_FLOAT_EQ(BuildDrawList(engine_).items[0].width, 96);
}

// Runs on a bare Animator with no object or scene: triggers are state of the component alone. A
// trigger is a flag and not a counter, reading it through ConsumeTrigger clears it, and
// ResetTrigger clears it unread.
TEST(AnimatorTriggers, AreConsumedOnce) {
  Animator a;
  EXPECT_FALSE(a.ConsumeTrigger("Otvori"));
  a.SetTrigger("Otvori");
  a.SetTrigger("Otvori");  // set twice before anything reacts: still one
  EXPECT_TRUE(a.ConsumeTrigger("Otvori"));
  EXPECT_FALSE(a.ConsumeTrigger("Otvori"));
  a.SetTrigger("Zatvori");
  a.ResetTrigger("Zatvori");
  EXPECT_FALSE(a.ConsumeTrigger("Zatvori"));
  // Asking for a flag that was never set gives false.
  EXPECT_FALSE(a.GetBool("unknown"));
}

// Each sprite or label here, apart from "a", has one reason to be left out, so a rule that stops
// working shows up as one extra name in the list.
TEST_F(DrawLists, LeaveOutWhatCannotBeSeen) {
  Sprite("a", 0, 0);
  Sprite("b", 0, 0).SetAlpha(0);
  Sprite("no such picture", 0, 0);
  Sprite("c", 0, 0).gameObject().SetActive(false);
  Sprite("d", 0, 0).SetEnabled(false);
  Sprite("e", 0, 0, 7);  // a layer no camera sees
  GameObject& empty = scene().Create("empty label");
  empty.Add<TextRenderer>("", 0.5f, Rgb(0xffffff));
  GameObject& clear = scene().Create("clear label");
  // The second argument of Rgb is the alpha, so this label has text but is fully transparent.
  clear.Add<TextRenderer>("x", 0.5f, Rgb(0xffffff, 0));
  EXPECT_EQ(Order(), std::vector<std::string>{"a"});
  // Sprite "a" is still active at this point; with both cameras gone there is no view to draw it
  // in.
  main_->gameObject().SetActive(false);
  hud_->gameObject().SetActive(false);
  EXPECT_TRUE(BuildDrawList(engine_).items.empty());
}

}  // namespace
}  // namespace engine::testing
