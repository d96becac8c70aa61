/*
 * Checks addresses and folder paths before they reach a platform service, and makes folders. The
 * constructor fills each slot with the default implementation, so the accessors have an object to
 * return before a driver replaces any. OpenUrl and OpenFolder validate first, log either outcome,
 * and return true once the browser service has been called, which says nothing about whether a
 * window appeared.
 */
#include "engine/services.h"

#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace engine {

bool Files::MakeFolder(const std::string& path, std::string* error) {
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing, and the creation
  // below then supplies the reason for the failure.
  if (std::filesystem::is_directory(path, ec)) return true;
  std::filesystem::create_directories(path, ec);
  if (!ec) return true;
  if (error) *error = ec.message();
  return false;
}

bool IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (url.substr(0, 7) == "http://") {
    rest = url.substr(7);
  } else if (url.substr(0, 8) == "https://") {
    rest = url.substr(8);
  } else {
    return false;
  }
  // The authority runs to the first '/', '?' or '#'; past any "user@" it must
  // name a host, so it may be neither empty nor only a port.
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  if (host.empty() || host.front() == ':') return false;
  // Unsigned bytes keep UTF-8 above 0x7f from comparing as negative, so such addresses pass.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

Services::Services()
    : shaper_(std::make_unique<TextShaper>()),
      measurer_(std::make_unique<TextMeasurer>()),
      browser_(std::make_unique<Browser>()),
      vibrator_(std::make_unique<Vibrator>()),
      ads_(std::make_unique<Ads>()),
      games_(std::make_unique<GamesService>()),
      host_(std::make_unique<HostPlugin>()),
      sharing_(std::make_unique<Sharing>()),
      notices_(std::make_unique<Notices>()),
      files_(std::make_unique<Files>()),
      screenshots_(std::make_unique<Screenshots>()) {}

bool Services::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("refused to open an address that is not http or https: " + url);
    return false;
  }
  Log::Info("opening " + url);
  browser_->Open(url);
  return true;
}

bool Services::OpenFolder(const std::string& path) {
  std::error_code ec;
  // Absoluteness is tested first, since a relative path would depend on the working directory.
  bool ok = std::filesystem::path(path).is_absolute() && std::filesystem::is_directory(path, ec);
  for (unsigned char c : path) ok = ok && c >= 0x20 && c != 0x7f;
  if (!ok) {
    Log::Warning("refused to show something that is not a folder: " + path);
    return false;
  }
  Log::Info("showing the folder " + path);
  browser_->OpenFolder(path);
  return true;
}

}  // namespace engine
