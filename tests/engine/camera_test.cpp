// Orthographic cameras: screen and world points convert both ways, and a ray
// from a screen point hits the nearest collider the camera may see.

#include "engine/camera.h"

#include <string>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

// A 540 x 960 screen and a main camera of size 5 at z = -10.
class Cameras : public EngineTest {
 protected:
  Cameras() {
    GameObject& o = scene().Create("Main Camera");
    o.SetLocalPosition({0, 0, -10});
    camera_ = &o.Add<Camera>();
  }
  // A collider of `size` at `at` on a new object.
  Collider& Box(const std::string& name, Vec3 at, Vec2 size = {1, 1}) {
    GameObject& o = scene().Create(name);
    o.SetLocalPosition(at);
    return o.Add<Collider>(size);
  }
  // Lets tests aim in world units: the point is converted to a screen point and the ray is cast
  // from there. The view is orthographic, so the z of `world` does not change which pixel is hit.
  std::string Hit(Vec3 world, float maxDistance = 100) {
    const Vec3 s = camera_->WorldToScreenPoint(world);
    return camera_->RaycastName({s.x, s.y}, maxDistance);
  }

  Camera* camera_ = nullptr;
};

TEST_F(Cameras, ScreenPointsMapToTheViewAndBack) {
  struct Case {
    Vec3 cameraAt;
    Vec2 screen;
    Vec2 world;
  };
  // Size 5: the 960 pixel height spans 10 world units, 96 pixels a unit.
  const Case cases[] = {
      {{0, 0, -10}, {270, 480}, {0, 0}},
      {{0, 0, -10}, {0, 0}, {-2.8125f, -5}},
      {{0, 0, -10}, {540, 960}, {2.8125f, 5}},
      {{0, 0, -10}, {366, 720}, {1, 2.5f}},
      {{1, -2, -10}, {270, 480}, {1, -2}},
      {{1, -2, -10}, {174, 384}, {0, -3}},
      {{0, -2.393f, -1.73f}, {270, 0}, {0, -7.393f}},
  };
  // For the fourth case, (366 - 270) / 96 = 1 and (720 - 480) / 96 = 2.5. The 540 pixel width
  // spans 5.625 units, which gives the 2.8125 at either side.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "," + std::to_string(c.screen.y));
    camera_->gameObject().SetLocalPosition(c.cameraAt);
    // The z passed in is a distance in front of the camera, not a world z. With the camera at
    // -1.73 the point lands at 8.27, and converting back must return 10.
    const Vec3 w = camera_->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    EXPECT_NEAR(w.z, c.cameraAt.z + 10, 1e-4);
    const Vec3 back = camera_->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    EXPECT_NEAR(back.z, 10, 1e-4);
  }
}

TEST_F(Cameras, TheSizeAndTheScreenSetTheScale) {
  camera_->SetOrthographicSize(2.5f);
  // The size is half the height of the view, so 2.5 spans 5 units over 960 pixels.
  EXPECT_FLOAT_EQ(camera_->worldPerPixel(), 5.0f / 960);
  camera_->SetOrthographicSize(-1);  // refused: keeps the last good size
  EXPECT_FLOAT_EQ(camera_->orthographicSize(), 2.5f);
  // The camera is not told about the new screen, yet the next conversion uses it: the top edge,
  // pixel 1920, is still 2.5 units above the centre.
  engine_.screen() = {1080, 1920};
  const Vec3 top = camera_->ScreenToWorldPoint({540, 1920, 0});
  EXPECT_NEAR(top.y, 2.5f, 1e-5);
}

TEST_F(Cameras, ARayHitsTheNearestColliderFirst) {
  // Made far to near, so creation order would give the wrong answer.
  Box("Back", {0, 0, 5}, {4, 4});
  Box("Middle", {0, 0, 0}, {2, 2});
  Box("Front", {0, 0, -1});
  Box("Behind", {0, 0, -20}, {10, 10});  // behind the camera
  Box("Side", {2, 0, 0});

  // The centre lies inside Front, Middle, Back and Behind alike. Front wins at 9 units from the
  // camera, against 10 for Middle and 15 for Back.
  EXPECT_EQ(Hit({0, 0, 0}), "Front");
  // 0.8 is outside Front, which reaches 0.5 from its centre, but inside Middle, which reaches 1.
  // The next point, 1.5 out, is past Middle and leaves Back, which reaches 2.
  EXPECT_EQ(Hit({0.8f, 0.8f, 0}), "Middle");
  EXPECT_EQ(Hit({-1.5f, 1.5f, 0}), "Back");
  EXPECT_EQ(Hit({2, 0, 0}), "Side");
  // This point and the screen corner below both fall within Behind, which reaches 5 units each
  // way, so an empty result shows that colliders behind the camera do not count.
  EXPECT_EQ(Hit({2.7f, -4, 0}), "");
  EXPECT_EQ(camera_->Raycast({1, 1}, 100), nullptr);
}

TEST_F(Cameras, ARayStopsAtItsMaximumDistance) {
  Box("Near", {0, 0, -1});
  Box("Far", {0, 0, 5}, {4, 4});
  // The camera is at z = -10: Near is 9 away, Far 15.
  const struct {
    float maxDistance;
    // The limit is inclusive: a collider 9 away is hit at 9 and missed at 8.9. At 100 both boxes
    // are in reach and the nearer one is returned.
    const char* hit;
  } cases[] = {{100, "Near"}, {9, "Near"}, {8.9f, ""}, {0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxDistance);
    EXPECT_EQ(Hit({0, 0, 0}, c.maxDistance), c.hit);
  }
  // With Near inactive the ray passes through to Far, whose distance of 15 is again hit exactly at
  // the limit.
  scene().Find("Near")->SetActive(false);
  EXPECT_EQ(Hit({0, 0, 0}, 14), "");
  EXPECT_EQ(Hit({0, 0, 0}, 15), "Far");
}

TEST_F(Cameras, ARaySkipsWhatTheCameraMayNotHit) {
  Box("Floor", {0, 0, 5}, {4, 4});
  Collider& hidden = Box("Hidden", {0, 0, -1});
  Collider& off = Box("DisabledCollider", {0, 0, -2});
  Collider& ui = Box("Ui", {0, 0, -3});
  GameObject& panel = scene().Create("Panel", nullptr, false);
  // The box stays active itself and is hidden only through its parent, so the ray has to respect
  // activation in the whole hierarchy.
  Box("InInactivePanel", {0, 0, -4}).gameObject().SetParent(&panel);

  hidden.gameObject().SetActive(false);
  off.SetEnabled(false);
  ui.gameObject().SetLayer(5);
  // Each mask bit stands for one layer. Bit 0 covers the objects left on the default layer and
  // leaves out Ui on layer 5, so the ray gets past four nearer boxes to Floor.
  camera_->SetCullingMask(1u << 0);
  EXPECT_EQ(Hit({0, 0, 0}), "Floor");
  // Adding bit 5 makes Ui at z = -3 visible. Activating the panel then exposes its box at z = -4,
  // which is nearer still.
  camera_->SetCullingMask((1u << 0) | (1u << 5));
  EXPECT_EQ(Hit({0, 0, 0}), "Ui");
  panel.SetActive(true);
  EXPECT_EQ(Hit({0, 0, 0}), "InInactivePanel");
}

TEST_F(Cameras, CollidersFollowTheirObjectsScaleAndOffset) {
  GameObject& parent = scene().Create("Board");
  parent.SetLocalPosition({1, 1, 0});
  parent.SetLocalScale({2, 2, 1});
  GameObject& cell = scene().Create("Cell", &parent);
  cell.SetLocalPosition({0.5f, 0, 0});            // world (2, 1)
  // The parent's scale of 2 applies to the cell's position, the collider's offset and its size: y
  // is 1 + 2 * 0.5 = 2, and the box covers 1 to 3 on both axes. The probes at 1.1, 2.9 and 0.9 sit
  // just inside and just outside those edges.
  cell.Add<Collider>(Vec2{1, 1}, Vec2{0, 0.5f});  // centre (2, 2), two units wide
  EXPECT_EQ(Hit({2, 2, 0}), "Cell");
  EXPECT_EQ(Hit({1.1f, 2.9f, 0}), "Cell");
  EXPECT_EQ(Hit({0.9f, 2, 0}), "");
  EXPECT_EQ(Hit({2, 0.9f, 0}), "");
}

// The cameras are created as Main, Hud, Back but have depths 0, 1 and -1, so creation order cannot
// pass for depth order.
TEST_F(Cameras, AllListsActiveCamerasInDepthOrder) {
  GameObject& hudObject = scene().Create("Hud Camera");
  Camera& hud = hudObject.Add<Camera>();
  hud.SetDepth(1);
  camera_->SetDepth(0);
  GameObject& back = scene().Create("Back Camera");
  back.Add<Camera>().SetDepth(-1);
  auto names = [&] {
    std::vector<std::string> out;
    for (Camera* c : Camera::All(scene())) out.push_back(c->gameObject().name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Back Camera", "Main Camera", "Hud Camera"}));
  // An inactive object and a disabled component are two separate ways for a camera to drop out of
  // the list.
  back.SetActive(false);
  hud.SetEnabled(false);
  EXPECT_EQ(names(), std::vector<std::string>{"Main Camera"});
}

}  // namespace
}  // namespace engine::testing
