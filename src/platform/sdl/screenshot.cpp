/*
 * Draws a list with a software renderer into a surface in memory and hands out a copy, which
 * SaveScreenshot encodes as PNG and writes through a temporary file. The surface, its SDL renderer
 * and the texture caches sit in one process-wide slot that is reused while the size stays the same
 * and replaced when it changes. That slot has no lock, so offscreen drawing must stay on one
 * thread at a time.
 */
#include "platform/sdl/screenshot.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/renderer.h"

namespace sdl {

namespace {

// At four bytes per pixel, a surface of the largest size takes 256 MiB.
constexpr int kMaxSide = 8192;

// A software renderer drawing into its own surface, with its caches.
struct Offscreen {
  int w = 0;
  int h = 0;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> draw;

  // The surface goes last because the SDL renderer draws into it. Members that were never made are
  // skipped, so a half-built object can be destroyed too.
  ~Offscreen() {
    draw.reset();  // textures go before their renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

std::unique_ptr<Offscreen>& Cached() {
  static std::unique_ptr<Offscreen> cached;
  return cached;
}

// The pointer is borrowed from the slot and valid until a call with another size. On failure the
// slot stays empty and the next call tries again.
Offscreen* OffscreenOf(int w, int h, std::string* error) {
  auto& cached = Cached();
  if (cached && cached->w == w && cached->h == h) return cached.get();
  // The old surface is freed before the new one is made, so that two large ones do not exist
  // together.
  cached.reset();
  auto o = std::make_unique<Offscreen>();
  o->w = w;
  o->h = h;
  o->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (o->surface) o->renderer = SDL_CreateSoftwareRenderer(o->surface);
  if (!o->renderer) {
    if (error) *error = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
    return nullptr;
  }
  o->draw = std::make_unique<Renderer>(o->renderer, FontLibrary::Shared());
  cached = std::move(o);
  return cached.get();
}

// Writes `bytes` to `path` completely or not at all: into a new file beside
// it, flushed to the disk, then renamed over the path. Something at the path
// that is not a plain file (a folder, a device, a pipe) is never replaced.
bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write " + path + ": " + why;
    return false;
  };
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return fail("it is not a plain file");
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // The temporary file is in the target's own folder because a rename cannot cross file systems.
  // For "shots/a.png" the pattern is "shots/.a.png.XXXXXX", and mkstemp fills in the last six
  // characters.
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(temp.data());
  if (fd < 0) return fail(std::strerror(errno));
  size_t done = 0;
  int problem = 0;
  // One write may take only part of the bytes, so the loop goes on from `done`; an interrupted
  // call is simply tried again.
  while (done < bytes.size() && problem == 0) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      problem = errno;
    }
  }
  // mkstemp creates the file readable by its owner alone; this gives it ordinary permissions.
  if (problem == 0 && fchmod(fd, 0644) != 0) problem = errno;
  if (problem == 0 && fsync(fd) != 0) problem = errno;
  // Closed even after a failure, but the first error is the one reported.
  if (close(fd) != 0 && problem == 0) problem = errno;
  if (problem == 0 && std::rename(temp.c_str(), path.c_str()) != 0) problem = errno;
  if (problem != 0) {
    unlink(temp.c_str());  // only the unfinished copy of our own
    return fail(std::strerror(problem));
  }
  return true;
}

}  // namespace

SurfacePtr RenderOffscreen(const engine::DrawList& list, int width, int height,
                           std::string* error) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    if (error) {
      *error = "cannot render a picture of " + std::to_string(width) + "x" +
               std::to_string(height) + " pixels";
    }
    return nullptr;
  }
  Offscreen* o = OffscreenOf(width, height, error);
  if (!o) return nullptr;
  // The cached Renderer is never told that its surface keeps the frame, so each Draw is whole and
  // nothing of the previous picture remains.
  o->draw->Draw(list, frontend::FitViewport(width, height, width, height));
  // SDL may queue draw calls, so they must be carried out before the surface is copied.
  SDL_RenderFlush(o->renderer);
  SurfacePtr copy(SDL_DuplicateSurface(o->surface));
  if (!copy && error) *error = std::string("cannot copy the offscreen picture: ") + SDL_GetError();
  return copy;
}

// The PNG is complete in memory before the path is touched, so a failure to draw or encode leaves
// an existing file as it was.
bool SaveScreenshot(engine::Engine& engine, const std::string& pngPath, std::string* error) {
  const engine::DrawList list = engine::BuildDrawList(engine);
  SurfacePtr shot = RenderOffscreen(list, engine.screen().width, engine.screen().height, error);
  if (!shot) return false;
  std::vector<uint8_t> png;
  std::string why;
  if (!EncodePng(shot.get(), &png, &why)) {
    if (error) *error = "cannot encode " + pngPath + ": " + why;
    return false;
  }
  return WriteWhole(pngPath, png, error);
}

}  // namespace sdl
