// The coin holder's three looks, and states that change nothing.

#include <string>

#include "economy/coins_holder_skripta_mt.h"
#include "koini_pomoc.h"

namespace koini_test {
namespace {

class CoinsHolderTest : public KoiniTest {};

TEST_F(CoinsHolderTest, EachStatePlacesIconAndPartsAndOthersChangeNothing) {
  engine::Scene& s = scena();
  engine::GameObject& o = s.Create("CoinsHolder");
  auto& holder = o.Add<CoinsHolderSkriptaMT>();
  engine::GameObject& ikona = s.Create("Ikona", &o);
  engine::GameObject& delovi = s.Create("Delovi", &o);
  engine::GameObject* d[5];
  // The test hands the holder no pointers: the icon and the five parts can be reached only as
  // children, under these names and in this order.
  for (int i = 0; i < 5; ++i) d[i] = &s.Create(std::to_string(i), &delovi);

  struct Slucaj {
    int stanje;
    float ikona, x0, x1, sirina2, x3, x4;
  };
  // The order matters. State 1 sets the large icon, 3 the wide layout, and 2 the small icon with
  // narrow parts. States 0 and 4 then repeat the row of 2, because they must leave everything as
  // it was.
  const Slucaj slucajevi[] = {
      {1, 0.0568626f, -0.3810015f, 0.434001f, 37.3f, -0.3289995f, 0.446002f},
      {3, 0.03785868f, -0.476f, 0.529f, 46.87f, -0.424f, 0.541f},
      {2, 0.03785868f, -0.3810015f, 0.434001f, 37.3f, -0.3289995f, 0.446002f},
      {0, 0.03785868f, -0.3810015f, 0.434001f, 37.3f, -0.3289995f, 0.446002f},
      {4, 0.03785868f, -0.3810015f, 0.434001f, 37.3f, -0.3289995f, 0.446002f},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.stanje);
    // Sent by handler name with an integer argument, so the message route is tested along with the
    // layout.
    s.Send(&o, "PodesiDugme", c.stanje);
    EXPECT_EQ(ikona.localScale(), (engine::Vec3{c.ikona, c.ikona, 1}));
    EXPECT_EQ(d[0]->localPosition(), (engine::Vec3{c.x0, 0, 0}));
    EXPECT_EQ(d[1]->localPosition(), (engine::Vec3{c.x1, 0, 0}));
    EXPECT_EQ(d[2]->localScale(), (engine::Vec3{c.sirina2, 1, 1}));
    EXPECT_EQ(d[3]->localPosition(), (engine::Vec3{c.x3, 0, 0}));
    EXPECT_EQ(d[4]->localPosition(), (engine::Vec3{c.x4, 0, 0}));
  }
  // A widget with fewer children is arranged as far as it goes.
  engine::GameObject& prazan = s.Create("Prazan");
  // There are no children at all here; reaching the end without a crash is the check.
  prazan.Add<CoinsHolderSkriptaMT>().PodesiDugme(1);
  (void)holder;
}

}  // namespace
}  // namespace koini_test
