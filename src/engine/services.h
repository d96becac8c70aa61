#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw_list.h"

// Platform services the game uses through the engine. Each has a null
// implementation, so a build without a device simply does nothing: nothing
// loads, nobody signs in, requests go nowhere. A driver replaces the ones its
// device has; a replacement calls back on the main thread, between frames.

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
  // Shows a folder in the desktop's file manager; only called with the
  // absolute path of an existing folder.
  virtual void OpenFolder(const std::string& path) { (void)path; }
};

// Pictures of what the game shows now, written as PNG files.
class Screenshots {
 public:
  virtual ~Screenshots() = default;
  // Writes the picture to `pngPath`; false, with the reason in `error` (when
  // not null), if it cannot be made or written.
  virtual bool Save(const std::string& pngPath, std::string* error) {
    (void)pngPath;
    if (error) *error = "this build makes no pictures";
    return false;
  }
};

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate(int milliseconds) { (void)milliseconds; }
};

// Advertising: a banner, one interstitial and a rewarded video, each loaded
// from an ad unit. The null service never loads anything, so nothing shows.
class Ads {
 public:
  // What a rewarded video reports; each belongs to the video it came with.
  struct RewardedEvents {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> rewardEarned;
    std::function<void()> closed;
  };

  virtual ~Ads() = default;
  // Loads a banner for `unit`, at the top of the screen or at the bottom.
  virtual void RequestBanner(const std::string& unit, bool top) { (void)unit, (void)top; }
  virtual void SetBannerVisible(bool visible) { (void)visible; }
  virtual void RequestInterstitial(const std::string& unit) { (void)unit; }
  virtual bool InterstitialLoaded() const { return false; }
  // Shows a loaded interstitial once; afterwards it no longer counts as loaded.
  virtual void ShowInterstitial() {}
  // Replaces the rewarded video with a new one loading for `unit`.
  virtual void RequestRewarded(const std::string& unit, RewardedEvents events) {
    (void)unit, (void)events;
  }
  virtual bool RewardedLoaded() const { return false; }
  virtual void ShowRewarded() {}
};

// The games service: sign-in, achievements, leaderboards and their screens.
// The null service is never signed in and reports every sign-in as failed.
class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual bool SignedIn() const { return false; }
  // `done` gets whether the sign-in succeeded.
  virtual void SignIn(std::function<void(bool)> done) {
    if (done) done(false);
  }
  virtual void SignOut() {}
  // Progress in percent (100 unlocks).
  virtual void ReportAchievement(const std::string& id, double progress) {
    (void)id, (void)progress;
  }
  virtual void ReportScore(const std::string& leaderboard, long long score) {
    (void)leaderboard, (void)score;
  }
  virtual void ShowAchievements() {}
  virtual void ShowLeaderboard(const std::string& leaderboard) { (void)leaderboard; }
  virtual void ShowAllLeaderboards() {}
};

// The host application's plug-in: named requests with one text parameter,
// which the game sends and never waits for. Its answers come back as
// name-addressed messages, not through this interface.
class HostPlugin {
 public:
  virtual ~HostPlugin() = default;
  virtual void Request(const std::string& operation, const std::string& parameter) {
    (void)operation, (void)parameter;
  }
  // A game has just ended. A host that watches the game may answer with a
  // callback (on the desktop: whether a revive video is ready).
  virtual void GameEnded() {}
};

// Sharing a picture (an empty path shares none) through the host, with the
// name of the language the game is shown in.
class Sharing {
 public:
  // What the device's own share sheet is offered: a picture of what the game
  // shows now under the file name `pictureName` (none when empty), a text and
  // an address.
  struct Sheet {
    std::string pictureName;
    std::string text;
    std::string url;
  };

  virtual ~Sharing() = default;
  virtual void Share(const std::string& imagePath, const std::string& language) {
    (void)imagePath, (void)language;
  }
  // Opens the device's share sheet; false when the device has none, and the
  // caller shares as it does without one.
  virtual bool OpenSheet(const Sheet& sheet) {
    (void)sheet;
    return false;
  }
};

// Short text notices over the game (toasts), shown briefly or for longer.
class Notices {
 public:
  virtual ~Notices() = default;
  virtual void Show(const std::string& text, bool longDisplay) { (void)text, (void)longDisplay; }
};

// The file system as far as the game needs it: folders for its own files.
// The engine's own works on the process's file system, as its resources do;
// a platform without one replaces it.
class Files {
 public:
  virtual ~Files() = default;
  // Makes `path` and the folders above it, unless it is a folder already;
  // false, with the reason in `error`, when it cannot be made.
  virtual bool MakeFolder(const std::string& path, std::string* error);
};

// Where a text's glyphs land, measured with the fonts that draw it.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The rectangle that the ink of `item` covers, in the item's screen
  // pixels; nothing when no glyph is drawn or no fonts are there to tell.
  virtual std::optional<PixelRect> Ink(const DrawItem& item) const {
    (void)item;
    return std::nullopt;
  }
};

// http:// or https:// followed by a host, with no spaces or control characters.
bool IsWebAddress(std::string_view url);

class Services {
 public:
  Services();
  const TextShaper& shaper() const { return *shaper_; }
  // Replaces a service; a null pointer keeps the one in place.
  void SetShaper(std::unique_ptr<TextShaper> s) { Replace(shaper_, std::move(s)); }
  const TextMeasurer& textMeasurer() const { return *measurer_; }
  void SetTextMeasurer(std::unique_ptr<TextMeasurer> m) { Replace(measurer_, std::move(m)); }
  void SetBrowser(std::unique_ptr<Browser> b) { Replace(browser_, std::move(b)); }
  void SetVibrator(std::unique_ptr<Vibrator> v) { Replace(vibrator_, std::move(v)); }
  void SetAds(std::unique_ptr<Ads> a) { Replace(ads_, std::move(a)); }
  void SetGamesService(std::unique_ptr<GamesService> g) { Replace(games_, std::move(g)); }
  void SetHostPlugin(std::unique_ptr<HostPlugin> h) { Replace(host_, std::move(h)); }
  void SetSharing(std::unique_ptr<Sharing> s) { Replace(sharing_, std::move(s)); }
  void SetNotices(std::unique_ptr<Notices> n) { Replace(notices_, std::move(n)); }
  void SetFiles(std::unique_ptr<Files> f) { Replace(files_, std::move(f)); }
  void SetScreenshots(std::unique_ptr<Screenshots> s) { Replace(screenshots_, std::move(s)); }
  Ads& ads() { return *ads_; }
  GamesService& games() { return *games_; }
  HostPlugin& host() { return *host_; }
  Sharing& sharing() { return *sharing_; }
  Notices& notices() { return *notices_; }
  Files& files() { return *files_; }
  Screenshots& screenshots() { return *screenshots_; }
  // Refuses (and logs) anything but a web address. Returns whether it was opened.
  bool OpenUrl(const std::string& url);
  // Refuses (and logs) anything but the absolute path of an existing folder
  // free of control characters. Returns whether it was handed on.
  bool OpenFolder(const std::string& path);
  void Vibrate(int milliseconds) { vibrator_->Vibrate(milliseconds); }

 private:
  template <class T>
  static void Replace(std::unique_ptr<T>& slot, std::unique_ptr<T> next) {
    if (next) slot = std::move(next);
  }

  std::unique_ptr<TextShaper> shaper_;
  std::unique_ptr<TextMeasurer> measurer_;
  std::unique_ptr<Browser> browser_;
  std::unique_ptr<Vibrator> vibrator_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<GamesService> games_;
  std::unique_ptr<HostPlugin> host_;
  std::unique_ptr<Sharing> sharing_;
  std::unique_ptr<Notices> notices_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Screenshots> screenshots_;
};

}  // namespace engine
