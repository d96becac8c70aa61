// Contact sheets of pictures: a grid for looking at the game's art at once.

#include "frontend/picture_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace frontend {

namespace {

constexpr int kCheckerTiles = 8;

// Built as a unit square with the origin in its middle, each Rect given by centre and size. The
// light square comes first so that the dark tiles land on top of it; tile 0 is centred at 0.5 *
// 0.125 - 0.5 = -0.4375.
engine::Picture Checker() {
  engine::Picture p;
  p.size = {1, 1};
  const float tile = 1.0f / kCheckerTiles;
  p.Rect({0, 0}, {1, 1}, engine::Rgb(0xd8d8d8));
  for (int y = 0; y < kCheckerTiles; ++y) {
    // Odd rows start one tile further right, which makes the pattern alternate: row 0 darkens
    // tiles 0, 2, 4, 6 and row 1 darkens 1, 3, 5, 7.
    for (int x = (y % 2); x < kCheckerTiles; x += 2) {
      p.Rect({(x + 0.5f) * tile - 0.5f, (y + 0.5f) * tile - 0.5f}, {tile, tile},
             engine::Rgb(0xa8a8a8));
    }
  }
  return p;
}

engine::Picture Cross() {
  engine::Picture p;
  p.size = {1, 1};
  p.Line({-0.4f, -0.4f}, {0.4f, 0.4f}, 0.08f, engine::Rgb(0xe02020));
  p.Line({-0.4f, 0.4f}, {0.4f, -0.4f}, 0.08f, engine::Rgb(0xe02020));
  return p;
}

}  // namespace

std::optional<PicturesSheet> LayOutPicturesSheet(const std::vector<std::string>& names,
                                                 const engine::Pictures& pictures, int cellPx) {
  if (names.empty() || cellPx < 8 || cellPx > 1024) {
    engine::Log::Error("picture sheet: needs at least one name and a cell of 8 to 1024 pixels");
    return std::nullopt;
  }
  // Rounding the square root up keeps the grid near square, and the rows round up too: 10 names
  // give 4 columns and (10 + 3) / 4 = 3 rows.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(names.size()))));
  const int rows = static_cast<int>((names.size() + columns - 1) / columns);
  const int label = std::max(10, cellPx / 8);
  // Down the sheet the 12 extra pixels are 4 above the label and 8 below it.
  const int pitchX = cellPx + 8, pitchY = cellPx + label + 12;
  const int width = columns * pitchX + 8, height = rows * pitchY + 8;
  if (static_cast<long long>(width) * height > 8192LL * 8192LL || width > 8192 || height > 8192) {
    engine::Log::Error("picture sheet: too many pictures for one sheet");
    return std::nullopt;
  }

  PicturesSheet sheet;
  sheet.width = width, sheet.height = height;
  // The list holds raw pointers to these two pictures; on the heap they keep their addresses when
  // the sheet is moved.
  sheet.checker = std::make_unique<engine::Picture>(Checker());
  sheet.cross = std::make_unique<engine::Picture>(Cross());
  engine::DrawList& list = sheet.list;
  list.clear = engine::Rgb(0x303030);
  for (size_t i = 0; i < names.size(); ++i) {
    const float left = 8.0f + static_cast<float>(i % columns) * pitchX;
    const float top = 8.0f + static_cast<float>(i / columns) * pitchY;
    const float cx = left + cellPx / 2.0f, cy = top + cellPx / 2.0f;
    engine::DrawItem cell;
    cell.x = cx, cell.y = cy, cell.width = cell.height = static_cast<float>(cellPx);
    cell.picture = sheet.checker.get();
    list.items.push_back(cell);

    engine::DrawItem item = cell;
    const engine::Picture* pic = pictures.Get(names[i]);
    // A picture with an empty side cannot be scaled, so it gets the cross as well.
    if (pic && pic->size.x > 0 && pic->size.y > 0) {
      // The longer side fills the cell: 200 x 100 in a 64 pixel cell gives k = 0.32 and 64 x 32.
      const float k = cellPx / std::max(pic->size.x, pic->size.y);
      item.width = pic->size.x * k, item.height = pic->size.y * k;
      item.picture = pic;
    } else {
      item.picture = sheet.cross.get();
    }
    list.items.push_back(item);

    engine::DrawItem text;
    text.kind = engine::DrawItem::Kind::Text;
    text.x = cx, text.y = top + cellPx + 4 + label / 2.0f;
    text.height = static_cast<float>(label);
    text.color = engine::Rgb(0xf0f0f0);
    text.text = names[i];
    list.items.push_back(text);
  }

  return sheet;
}

}  // namespace frontend
