/*
 * Writes small pictures to PNG files, loads them again and compares colour and alpha byte by byte,
 * then checks that failed reads and writes return false and mostly leave a message. The files go
 * to the temporary directory under names that carry the process id, so runs side by side do not
 * share them.
 */
#include "platform/sdl/png_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sdl {
namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("mw_png_" + std::to_string(getpid()) + "_" + name))
      .string();
}

// A surface in the window's own format (not the bytes-in-order layout a PNG
// keeps) comes back with the same colours and alpha.
TEST(PngFileTest, ASurfaceOfAnyFormatComesBackAsItWas) {
  SurfacePtr argb(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(argb);
  // The third colour is blue with alpha 0: its blue must survive although it is invisible, so a
  // path that multiplies colour by alpha would fail here.
  const Uint32 colours[6] = {0xffff0000, 0x8000ff00, 0x000000ff,
                             0xff123456, 0x40ffffff, 0xff000000};
  for (int i = 0; i < 6; ++i) {
    // The pitch counts bytes, so the row is found on a byte pointer before the cast. For i = 4
    // this is row 1, column 1.
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<uint8_t*>(argb->pixels) + (i / 3) * argb->pitch);
    row[i % 3] = colours[i];
  }
  const std::string path = TempPath("round.png");
  std::string error;
  ASSERT_TRUE(SavePng(argb.get(), path, &error)) << error;
  SurfacePtr back = LoadPng(path, &error);
  // Removed before the checks, so a failed load leaves no file.
  std::filesystem::remove(path);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->w, 3);
  ASSERT_EQ(back->h, 2);
  for (int i = 0; i < 6; ++i) {
    const auto* px =
        static_cast<const uint8_t*>(back->pixels) + (i / 3) * back->pitch + (i % 3) * 4;
    // 0x8000ff00 must come back as the bytes 0, 255, 0, 128.
    const Uint32 want = colours[i];
    EXPECT_EQ(px[0], (want >> 16) & 0xff) << i;  // red
    EXPECT_EQ(px[1], (want >> 8) & 0xff) << i;
    EXPECT_EQ(px[2], want & 0xff) << i;
    EXPECT_EQ(px[3], want >> 24) << i;  // alpha
  }
}

TEST(PngFileTest, WhatCannotBeReadOrWrittenSaysWhy) {
  std::string error;
  EXPECT_FALSE(LoadPng(TempPath("missing.png"), &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;

  const std::string text = TempPath("text.png");
  std::ofstream(text) << "not a picture";
  // Cleared so that the message found below comes from this call.
  error.clear();
  EXPECT_FALSE(LoadPng(text, &error));
  EXPECT_FALSE(error.empty());
  std::filesystem::remove(text);

  SurfacePtr one(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  error.clear();
  EXPECT_FALSE(SavePng(one.get(), TempPath("no/such/folder.png"), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  std::vector<uint8_t> png;
  EXPECT_FALSE(EncodePng(nullptr, &png, &error));
  // Three bytes cannot fill four pixels; the call must fail before a file appears.
  EXPECT_FALSE(WritePixelsPng({1, 2, 3}, 2, 2, TempPath("short.png"), &error));
  EXPECT_FALSE(std::filesystem::exists(TempPath("short.png")));
}

}  // namespace
}  // namespace sdl
