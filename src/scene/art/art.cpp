/*
 * Registers the in-play pictures and gives their sizes and names by theme number. RegisterAll lets
 * the kit functions register theirs, then adds a default board plate for each theme through
 * RegisterBoardPlate, which can be called again when a grid has another size. AllNames builds its
 * list separately from the registration, so a picture added or renamed in one has to be changed in
 * the other as well.
 */
#include "scene/art/art.h"

#include <cmath>
#include <string>

#include "board/prikaz_stanja_zmije.h"
#include "common/teme.h"
#include "scene/art/art_kit.h"

namespace art {

engine::Vec2 CellPitch(int theme) {
  switch (theme) {
    case 0:
      return kBlockCell;
    case 1:
      return kClassicCell;
    // Themes 2 and 3 share the wide cell; a number outside 0..3 gets it too.
    default:
      return kWideCell;
  }
}

engine::Vec2 DefaultBoardSize(int theme) {
  const engine::Vec2 pitch = CellPitch(theme);
  // Theme 1 comes to 20 x 0.2345 by 20 x 0.2344, or 4.69 x 4.688; theme 2 to 20 x 0.2445 by 18 x
  // 0.2445, or 4.89 x 4.401.
  if (theme == 1) return {kClassicColumns * pitch.x, kClassicRows * pitch.y};
  return {kOtherColumns * pitch.x, kOtherRows * pitch.y};
}

void RegisterBoardPlate(engine::Pictures& pictures, int theme, float width, float height) {
  if (theme < 0 || theme > 3) return;
  // NaN needs its own test: it compares false with everything, so the range checks alone would let
  // it through.
  if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) return;
  // A plate larger than any screen only wastes memory: keep the size sane.
  constexpr float kLargest = 100.0f;
  if (width > kLargest || height > kLargest) return;
  // Captured by value, so the drawing function stays valid after this call has returned.
  pictures.Add(tema::Slika(theme, "board"), [=] { return BoardPlate(theme, {width, height}); });
}

// Numbers other than 0, 1 and 2 all draw the expert plate; the limit to 0..3 is kept by
// RegisterBoardPlate, not here.
engine::Picture BoardPlate(int theme, engine::Vec2 grid) {
  switch (theme) {
    case 0:
      return kit::BlocksBoard(grid);
    case 1:
      return kit::ClassicBoard(grid);
    case 2:
      return kit::SteroidsBoard(grid);
    default:
      return kit::ExpertBoard(grid);
  }
}

std::string CellPicture(int theme, int slot) {
  return kit::CellName(theme, slot);
}

void RegisterAll(engine::Pictures& pictures) {
  kit::RegisterBlocks(pictures);
  kit::RegisterClassic(pictures);
  kit::RegisterSteroids(pictures);
  kit::RegisterExpert(pictures);
  kit::RegisterDigits(pictures);
  kit::RegisterHud(pictures);
  kit::RegisterStates(pictures);
  for (int theme = 0; theme < tema::kBrojTema; ++theme) {
    const engine::Vec2 size = DefaultBoardSize(theme);
    RegisterBoardPlate(pictures, theme, size.x, size.y);
  }
}

std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  const auto add = [&names](std::string name) { names.push_back(std::move(name)); };
  for (int theme = 0; theme < tema::kBrojTema; ++theme) {
    add(tema::Slika(theme, "background"));
    add(tema::Slika(theme, "board"));
    const int slots = theme == 0 ? 2 : kCellSlots;
    for (int s = 0; s < slots; ++s) add(kit::CellName(theme, s));
    if (theme == 1 || theme == 3) {
      for (int k = 0; k < 5; ++k) add(tema::Slika(theme, "indicator/" + std::to_string(k)));
    }
    add(tema::Slika(theme, "warn"));
    add(tema::Slika(theme, "crash"));
    // The classic theme has a further variant of both marks for each entry of kIvice, under the
    // name OdsecenaSlika derives from the plain one.
    if (theme == tema::kKlasicna) {
      for (int strane : PrikazStanjaZmije::kIvice) {
        add(PrikazStanjaZmije::OdsecenaSlika(tema::Slika(theme, "warn"), strane));
        add(PrikazStanjaZmije::OdsecenaSlika(tema::Slika(theme, "crash"), strane));
      }
    }
    add(tema::Slika(theme, "countdown"));
    for (int n = 1; n <= 3; ++n) add(tema::Slika(theme, "countdown/" + std::to_string(n)));
  }
  add(tema::Slika(tema::kBlokovi, "head"));
  add(tema::Slika(tema::kKlasicna, "icon/score"));
  add(tema::Slika(tema::kKlasicna, "icon/timer"));
  add(tema::Slika(tema::kBoje, "popup"));
  for (const char* set : {"lcd", "block"}) {
    for (int d = 0; d < 10; ++d) add(std::string("digit/") + set + "/" + std::to_string(d));
  }
  for (const char* b : {"right", "left", "up", "down", "pause"})
    add(std::string("hud/button/") + b);
  add("hud/countdown");
  add("hud/swipe_area");
  add("hud/tap_area");
  add("hud/keys_area");
  return names;
}

}  // namespace art
