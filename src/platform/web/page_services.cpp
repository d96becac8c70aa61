#include "platform/web/page_services.h"

#include <emscripten.h>

#include <utility>

#include "engine/log.h"

namespace {

EM_JS(void, js_vibrate, (int milliseconds), {
  if (window.mwPhone) window.mwPhone.vibrate(milliseconds);
});

// 2: the sheet opens with the picture, 1: with the address alone, 0: the
// browser cannot share.
EM_JS(int, js_share, (const char* pictureName, const char* text), {
  if (!window.mwPhone) return 0;
  return window.mwPhone.share(UTF8ToString(pictureName), UTF8ToString(text));
});

class PageVibrator final : public engine::Vibrator {
 public:
  void Vibrate(int milliseconds) override {
    if (milliseconds > 0) js_vibrate(milliseconds);
  }
};

class PageSharing final : public engine::Sharing {
 public:
  explicit PageSharing(std::unique_ptr<engine::Sharing> without) : without_(std::move(without)) {}

  void Share(const std::string& imagePath, const std::string& language) override {
    if (without_) without_->Share(imagePath, language);
  }

  // The page shares its own address, where whoever gets it plays at once,
  // rather than the one in the sheet.
  bool OpenSheet(const Sheet& sheet) override {
    const int how = js_share(sheet.pictureName.c_str(), sheet.text.c_str());
    if (how == 1) engine::Log::Info("share: the browser shares the address alone");
    return how != 0;
  }

 private:
  std::unique_ptr<engine::Sharing> without_;
};

}  // namespace

namespace web {

std::unique_ptr<engine::Vibrator> MakeVibrator() {
  return std::make_unique<PageVibrator>();
}

std::unique_ptr<engine::Sharing> MakeSharing(std::unique_ptr<engine::Sharing> without) {
  return std::make_unique<PageSharing>(std::move(without));
}

}  // namespace web
