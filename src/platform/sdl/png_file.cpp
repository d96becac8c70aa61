/*
 * Moves images between SDL surfaces and PNG files with libpng's simplified API. On the way out,
 * WritePixelsPng wraps a raw buffer in a surface for SavePng, which has EncodePng build the whole
 * PNG in memory before the file is opened, so an encoding failure leaves an existing file
 * untouched. LoadPng goes the other way, decoding straight into a new surface's pixels.
 */
#include "platform/sdl/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace sdl {

namespace {

// Returns false whatever the reason, so a caller can report and return in one statement; a null
// `error` drops the text.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Bytes R, G, B, A in memory, as libpng's RGBA format reads them.
constexpr Uint32 kRgbaBytes = SDL_PIXELFORMAT_RGBA32;

// The surface in kRgbaBytes: the surface itself when it is already, else a
// converted copy kept in `copy`.
SDL_Surface* AsRgbaBytes(SDL_Surface* surface, SurfacePtr& copy) {
  if (surface->format->format == kRgbaBytes) return surface;
  // The returned pointer is owned by `copy`, so it is valid only as long as the caller keeps that;
  // a failed conversion leaves both null.
  copy.reset(SDL_ConvertSurfaceFormat(surface, kRgbaBytes, 0));
  return copy.get();
}

png_image Image(int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  return image;
}

}  // namespace

bool EncodePng(SDL_Surface* surface, std::vector<uint8_t>* png, std::string* error) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return Fail(error, "nothing to encode");
  SurfacePtr copy;
  SDL_Surface* rgba = AsRgbaBytes(surface, copy);
  if (!rgba) return Fail(error, std::string("cannot convert the picture: ") + SDL_GetError());
  // Some surfaces, such as RLE-encoded ones, have readable pixels only while locked, so the lock
  // spans both libpng calls.
  if (SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) != 0) {
    return Fail(error, std::string("cannot read the picture: ") + SDL_GetError());
  }
  png_image image = Image(rgba->w, rgba->h);
  png_alloc_size_t size = 0;
  // The first call only measures, the second writes.
  bool ok =
      png_image_write_to_memory(&image, nullptr, &size, 0, rgba->pixels, rgba->pitch, nullptr) != 0;
  if (ok) {
    png->assign(size, 0);
    // `size` goes in as the buffer's capacity and comes back as the bytes written, to which the
    // vector is then trimmed.
    ok = png_image_write_to_memory(&image, png->data(), &size, 0, rgba->pixels, rgba->pitch,
                                   nullptr) != 0;
    png->resize(size);
  }
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  if (!ok) {
    png->clear();
    return Fail(error, std::string("cannot encode the picture: ") + image.message);
  }
  png_image_free(&image);
  return true;
}

bool SavePng(SDL_Surface* surface, const std::string& pngPath, std::string* error) {
  std::vector<uint8_t> png;
  std::string why;
  if (!EncodePng(surface, &png, &why)) return Fail(error, "cannot write " + pngPath + ": " + why);
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(pngPath.c_str(), "wb"), &std::fclose);
  // Closing is checked too, because buffered bytes may reach the disk only then. release() hands
  // the file over so that it isn't closed twice; after a short write the unique_ptr closes it
  // instead.
  if (!file || std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() ||
      std::fclose(file.release()) != 0) {
    return Fail(error, "cannot write " + pngPath);
  }
  return true;
}

bool WritePixelsPng(const std::vector<uint32_t>& pixels, int width, int height,
                    const std::string& pngPath, std::string* error) {
  // The sides are checked before the casts, which would turn a negative into a huge count;
  // multiplying as size_t avoids int overflow.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return Fail(error, "the pixel buffer does not match its size");
  }
  // SDL only reads the pixels here, but its API takes them as writable.
  void* data = const_cast<uint32_t*>(pixels.data());
  // The surface borrows the buffer without copying it, so `pixels` must outlive it. Rows are
  // packed tightly, hence a pitch of width * 4 bytes.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA8888));
  if (!surface) return Fail(error, std::string("cannot make a surface: ") + SDL_GetError());
  return SavePng(surface.get(), pngPath, error);
}

SurfacePtr LoadPng(const std::string& pngPath, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, pngPath.c_str())) {
    Fail(error, "cannot read " + pngPath + ": " + image.message);
    return nullptr;
  }
  // Set after the header is read, which fills in the file's own format; this asks libpng to
  // convert whatever it holds to 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), 32, kRgbaBytes));
  if (!surface) {
    // A successful begin leaves libpng holding read state, which must be released when the read is
    // abandoned here.
    png_image_free(&image);
    Fail(error, std::string("cannot make a surface: ") + SDL_GetError());
    return nullptr;
  }
  // Passing the surface's pitch lets libpng step over any padding at the end of each row.
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    Fail(error, "cannot read " + pngPath + ": " + image.message);
    png_image_free(&image);
    return nullptr;
  }
  return surface;
}

}  // namespace sdl
