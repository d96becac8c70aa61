/*
 * Scores nine candidate places by the distance to the nearest cell that must stay in sight and
 * takes the place where that distance is greatest. The search runs in cell coordinates, and only
 * the winner is converted to a board position. OnEnable does this once per appearance, so the
 * display does not move while it stands.
 */
#include "board/polozaj_odbrojavanja.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "common/tipovi_table.h"

engine::Vec2 PolozajOdbrojavanja::NajboljeMesto() const {
  const int w = tabla->sirina(), h = tabla->visina();
  // What must stay in sight, in cells.
  std::vector<engine::Vec2> uVidu;
  if (tabla->UnutarTable(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY)) {
    poljeMatrice c{tabla->pozicijaGlaveX, tabla->pozicijaGlaveY};
    // Step 0 is the head itself, so kPutanja = 4 adds five points. Sused carries the path across a
    // wrapping edge.
    for (int k = 0; k <= kPutanja; ++k) {
      uVidu.push_back({static_cast<float>(c.x), static_cast<float>(c.y)});
      c = Sused(c, static_cast<int>(tabla->smerKretanja), w, h);
    }
  }
  for (const poljeMatrice& c : tabla->tail) {
    uVidu.push_back({static_cast<float>(c.x), static_cast<float>(c.y)});
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      if (kod::JeHrana(tabla->Polje(x, y)))
        uVidu.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
  }
  // Nine places at a quarter, half and three quarters of each side, the
  // centre first so that it wins a tie.
  constexpr std::array<std::array<float, 2>, 9> kMesta{{{0.5f, 0.5f},
                                                        {0.5f, 0.25f},
                                                        {0.5f, 0.75f},
                                                        {0.25f, 0.5f},
                                                        {0.75f, 0.5f},
                                                        {0.25f, 0.25f},
                                                        {0.75f, 0.25f},
                                                        {0.25f, 0.75f},
                                                        {0.75f, 0.75f}}};
  engine::Vec2 najbolje{};
  float najvece = -1;
  for (const auto& [fx, fy] : kMesta) {
    // Places may fall between cells: with w = 11, a quarter of the side is 0.25 * 10 = 2.5.
    const engine::Vec2 m{fx * static_cast<float>(w - 1), fy * static_cast<float>(h - 1)};
    float najblize = std::numeric_limits<float>::max();
    for (const engine::Vec2& c : uVidu) {
      const float dx = c.x - m.x, dy = c.y - m.y;
      najblize = std::min(najblize, dx * dx + dy * dy);
    }
    // Distances stay squared, since only their order matters. The small margin keeps rounding
    // noise from displacing an earlier place that is equally good. With nothing to keep in sight,
    // the first place, the centre, wins.
    if (najblize > najvece + 1e-3f) {
      najvece = najblize;
      najbolje = m;
    }
  }
  // Between cell centres: interpolate the board's own placement.
  const engine::Vec2 prva = tabla->PozicijaPolja(0, 0);
  const engine::Vec2 poslednja = tabla->PozicijaPolja(w - 1, h - 1);
  const auto izmedju = [](float a, float b, float t, int n) {
    // For example, from a = -5 to b = 5 over n = 11 cells, t = 2.5 gives -2.5. A side of one cell
    // returns a, which avoids dividing by zero.
    return n > 1 ? a + (b - a) * t / static_cast<float>(n - 1) : a;
  };
  return {izmedju(prva.x, poslednja.x, najbolje.x, w), izmedju(prva.y, poslednja.y, najbolje.y, h)};
}

void PolozajOdbrojavanja::OnEnable() {
  // NajboljeMesto uses tabla unchecked, so a missing or still empty board must be turned away
  // here.
  if (!tabla || tabla->matricaPolja.empty()) return;
  const engine::Vec2 m = NajboljeMesto();
  const engine::Vec3 p = gameObject().localPosition();
  gameObject().SetLocalPosition({m.x, m.y, p.z});
}
