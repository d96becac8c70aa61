#pragma once

#include <memory>
#include <string>
#include <string_view>

// Platform services the game uses through the engine. Each has a null
// implementation, so a build without a device simply does nothing.

namespace engine {

// Turns text into what a left-to-right renderer must draw (Arabic shaping).
class TextShaper {
 public:
  virtual ~TextShaper() = default;
  virtual std::string Shape(std::string_view utf8) const { return std::string(utf8); }
};

// Opens a web address in the system browser.
class Browser {
 public:
  virtual ~Browser() = default;
  // Only called with addresses that passed IsWebAddress.
  virtual void Open(const std::string& url) { (void)url; }
};

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate(int milliseconds) { (void)milliseconds; }
};

// http:// or https:// followed by a host, with no spaces or control characters.
bool IsWebAddress(std::string_view url);

class Services {
 public:
  Services();
  const TextShaper& shaper() const { return *shaper_; }
  void SetShaper(std::unique_ptr<TextShaper> s) {
    if (s) shaper_ = std::move(s);
  }
  void SetBrowser(std::unique_ptr<Browser> b) {
    if (b) browser_ = std::move(b);
  }
  void SetVibrator(std::unique_ptr<Vibrator> v) {
    if (v) vibrator_ = std::move(v);
  }
  // Refuses (and logs) anything but a web address. Returns whether it was opened.
  bool OpenUrl(const std::string& url);
  void Vibrate(int milliseconds) { vibrator_->Vibrate(milliseconds); }

 private:
  std::unique_ptr<TextShaper> shaper_;
  std::unique_ptr<Browser> browser_;
  std::unique_ptr<Vibrator> vibrator_;
};

}  // namespace engine
