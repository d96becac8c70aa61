#pragma once

#include <string>

#include "engine/services.h"

// Opens web addresses in the desktop's browser, and folders in its file
// manager, by running `xdg-open URL` (or `xdg-open FOLDER`) directly
// (posix_spawnp with an argument array: no shell ever sees the address).
// Anything but an http or https address, or the absolute path of a folder, is
// refused and logged, even though the engine's Services refuses them first.
// The opener's standard input and output are /dev/null, so it cannot disturb
// the automation protocol on standard output; the child is reaped in the
// background.

namespace posix {

class DesktopBrowser : public engine::Browser {
 public:
  // `opener` is looked up on PATH; tests pass a recording program instead.
  explicit DesktopBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

  void Open(const std::string& url) override;
  void OpenFolder(const std::string& path) override;
  // Like Open; true when the opener was started.
  bool Launch(const std::string& url);

 private:
  // Runs the opener on `argument`; true when it was started.
  bool Spawn(const std::string& argument);

  std::string opener_;
};

}  // namespace posix
