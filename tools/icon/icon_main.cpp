// Draws the game's icon for the desktop at build time: a scalable SVG and PNGs
// at the sizes desktops look for, in the folder layout of the hicolor theme.
//
//   mazewinder-icon OUT NAME   writes OUT/scalable/apps/NAME.svg and
//                              OUT/<n>x<n>/apps/NAME.png for every size

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "frontend/picture_raster.h"
#include "platform/sdl/png_file.h"
#include "tools/icon/icon_picture.h"
#include "tools/icon/svg_picture.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
// The SVG's natural size; desktops scale it anyway.
constexpr int kSvgPixels = 128;

namespace fs = std::filesystem;

bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || !*argv[2]) {
    std::cerr << "usage: mazewinder-icon OUT NAME" << std::endl;
    return 2;
  }
  const fs::path out = argv[1];
  const std::string name = argv[2];
  const engine::Picture icon = icon::MakeIcon();
  std::error_code ec;

  const fs::path svgDir = out / "scalable" / "apps";
  fs::create_directories(svgDir, ec);
  if (ec || !WriteText(svgDir / (name + ".svg"), icon::PictureToSvg(icon, kSvgPixels))) {
    std::cerr << "mazewinder-icon: cannot write " << (svgDir / (name + ".svg")).string()
              << std::endl;
    return 1;
  }
  for (int px : kSizes) {
    const fs::path dir = out / (std::to_string(px) + "x" + std::to_string(px)) / "apps";
    fs::create_directories(dir, ec);
    std::string error = ec ? ec.message() : "";
    if (ec || !sdl::WritePixelsPng(frontend::RasterizePicture(icon, px, px), px, px,
                                   (dir / (name + ".png")).string(), &error)) {
      std::cerr << "mazewinder-icon: " << error << std::endl;
      return 1;
    }
  }
  return 0;
}
