// A tall screen (540x1110) moves the top of the start, settings, shop and
// language screens up and their bottom down, once each is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_process.h"

namespace {

using nlohmann::json;

struct Screen {
  const char* open;
  const char* top;
  const char* bottom;  // null: the screen has nothing at its bottom to move
};

const Screen kScreens[] = {
    {"UpaliPocetniEkran", "PocetniGore", "PocetniDole"},
    {"UpaliSettingsEkran", "SettingsGore", nullptr},
    {"UpaliShopEkran", "ShopGore", "ShopDole"},
    {"UpaliJezikEkran", "JezikGore", "JezikDole"},
};

// The local y of each screen's top and bottom holder, once it is open.
std::vector<float> Heights(const std::string& screen) {
  std::string script = "frames 1\nwait 4.05\nclick ContinueDugme\nwait 1\n";
  for (const Screen& s : kScreens) {
    script += std::string("send KontrolaProtokaKrozEkrane ") + s.open + "\nwait 1\n";
    script += std::string("print object ") + s.top + "\n";
    if (s.bottom) script += std::string("print object ") + s.bottom + "\n";
  }
  const GameRun r =
      RunGame({"--headless", "--prefs", ":memory:", "--seed", "2", "--screen", screen}, script);
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<float> out;
  for (const json& a : r.answers()) out.push_back(a["localPosition"][1].get<float>());
  return out;
}

TEST(TallScreen, TheScreensWithObjectsNearTheEdgesMoveThemApart) {
  const std::vector<float> normal = Heights("540x960"), tall = Heights("540x1110");
  ASSERT_EQ(normal.size(), 7u);
  ASSERT_EQ(tall.size(), normal.size());
  size_t i = 0;
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.open);
    EXPECT_NEAR(tall[i] - normal[i], 0.7f, 1e-4f) << s.top << " moves up";
    ++i;
    if (!s.bottom) continue;
    EXPECT_NEAR(tall[i] - normal[i], -0.7f, 1e-4f) << s.bottom << " moves down";
    ++i;
  }
}

}  // namespace
