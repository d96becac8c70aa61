#include "platform/web/web_browser.h"

#include <emscripten.h>

#include "engine/log.h"

namespace {

// The page's side of these calls is JavaScript, kept as written.
// clang-format off
EM_JS(int, js_open_tab, (const char* url), {
  const address = UTF8ToString(url);
  let parsed;
  try {
    parsed = new URL(address);
  } catch (e) {
    return 0;
  }
  if (parsed.protocol !== "http:" && parsed.protocol !== "https:") return 0;
  if (Module.mwOpened) Module.mwOpened.push(parsed.href);
  window.open(parsed.href, "_blank", "noopener,noreferrer");
  return 1;
});
// clang-format on

class TabBrowser final : public engine::Browser {
 public:
  void Open(const std::string& url) override {
    if (!js_open_tab(url.c_str())) engine::Log::Warning("not a web address to open: " + url);
  }
};

}  // namespace

namespace web {

std::unique_ptr<engine::Browser> MakeBrowser() {
  return std::make_unique<TabBrowser>();
}

}  // namespace web
