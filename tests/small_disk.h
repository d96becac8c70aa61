#pragma once

#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <string>

// A small disk of its own for tests of full and read-only disks: a tmpfs
// mounted on a folder, where this process may mount one (as root).

namespace small_disk {

// Mounts a tmpfs of `size` (for example "1m") on `dir`; false when not allowed.
inline bool Mount(const std::filesystem::path& dir, const char* size) {
  return mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + std::string(size)).c_str()) == 0;
}

inline void Unmount(const std::filesystem::path& dir) {
  umount2(dir.c_str(), MNT_DETACH);
}

// Writes `file` until the disk holding it is full. False when it cannot be made.
inline bool Fill(const std::filesystem::path& file) {
  std::FILE* filler = std::fopen(file.c_str(), "wb");
  if (filler == nullptr) return false;
  const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
         std::fflush(filler) == 0) {
  }
  std::fclose(filler);
  return true;
}

}  // namespace small_disk
