// Platform services: only real web addresses reach the browser.

#include "engine/services.h"

#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

TEST(IsWebAddress, AcceptsHttpAndHttpsAddressesWithAHost) {
  const char* good[] = {
      "http://example.com",
      "https://example.com",
      "https://play.google.com/store/apps/details?id=com.example.game&hl=en",
      "http://192.168.0.1:8080/path",
      "https://user@example.com/",
      "https://user:secret@example.com:8443/x",
      "https://[2001:db8::1]/",
      "https://example.com/a%20b#frag",
  };
  for (const char* url : good) EXPECT_TRUE(IsWebAddress(url)) << url;
}

TEST(IsWebAddress, RefusesEverythingElse) {
  const std::string bad[] = {
      "",
      "javascript:alert(1)",
      "javascript://example.com/%0aalert(1)",
      "file:///etc/passwd",
      "ftp://example.com",
      "mailto:someone@example.com",
      "data:text/html,<script>alert(1)</script>",
      "example.com",
      "//example.com",
      "http://",
      "https://",
      "http:///etc/passwd",
      "http:example.com",
      "http://?q=1",
      "http://#top",
      "http://:80",
      "http://@",
      "https://user@/path",
      " http://example.com",
      "http://example.com/a b",
      "http://exa mple.com",
      "http://example.com\n",
      "http://example.com\r\nSet-Cookie: x",
      "http://example.com/\t",
      std::string("http://example.com/\0x", 21),
      "http://example.com/\x7f",
      "http\\://example.com",
  };
  for (const std::string& url : bad) EXPECT_FALSE(IsWebAddress(url)) << url;
}

class RecordingBrowser : public Browser {
 public:
  explicit RecordingBrowser(std::vector<std::string>* opened) : opened_(opened) {}
  void Open(const std::string& url) override { opened_->push_back(url); }

 private:
  std::vector<std::string>* opened_;
};

TEST(OpenUrl, PassesOnlyWebAddressesToTheBrowserAndLogsRefusals) {
  Log::SetEcho(false);
  Log::Drain();
  std::vector<std::string> opened;
  Services services;
  services.SetBrowser(std::make_unique<RecordingBrowser>(&opened));
  EXPECT_TRUE(services.OpenUrl("https://example.com/privacy"));
  EXPECT_FALSE(services.OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
  int refusals = 0;
  for (const LogLine& l : Log::Drain()) {
    if (l.level == LogLevel::Warning && l.text.find("file:///etc/passwd") != std::string::npos) {
      ++refusals;
    }
  }
  EXPECT_EQ(refusals, 1);
  services.SetBrowser(nullptr);  // refused: the browser stays
  services.OpenUrl("https://example.com/");
  EXPECT_EQ(opened.size(), 2u);
  Log::SetEcho(true);
}

// A device without the phone services: nothing loads or signs in, and a
// sign-in still answers, so a caller waiting for the answer goes on.
TEST(NullServices, LoadNothingAndAnswerEverySignInAsFailed) {
  Services services;
  Ads& ads = services.ads();
  ads.RequestBanner("banner", false);
  ads.SetBannerVisible(true);
  ads.RequestInterstitial("inter");
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.InterstitialLoaded());
  bool anyEvent = false;
  const auto mark = [&] { anyEvent = true; };
  ads.RequestRewarded("video", {mark, mark, mark, mark});
  ads.ShowRewarded();
  EXPECT_FALSE(ads.RewardedLoaded());
  EXPECT_FALSE(anyEvent);

  std::vector<bool> answers;
  services.games().SignIn([&](bool ok) { answers.push_back(ok); });
  services.games().SignIn(nullptr);  // no callback: no crash
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(services.games().SignedIn());
  services.games().ReportScore("board", 12);
  services.host().Request("PrikaziToast", "x");
  services.sharing().Share("", "Engleski");
  services.notices().Show("Loading Video...", false);
}

// What reached the stand-ins, one line per call.
struct Calls {
  std::vector<std::string> lines;
};

class RecordingHost : public HostPlugin {
 public:
  explicit RecordingHost(Calls* c) : calls_(c) {}
  void Request(const std::string& op, const std::string& p) override {
    calls_->lines.push_back("host " + op + " " + p);
  }

 private:
  Calls* calls_;
};

class RecordingSharing : public Sharing {
 public:
  explicit RecordingSharing(Calls* c) : calls_(c) {}
  void Share(const std::string& path, const std::string& language) override {
    calls_->lines.push_back("share '" + path + "' " + language);
  }

 private:
  Calls* calls_;
};

class RecordingNotices : public Notices {
 public:
  explicit RecordingNotices(Calls* c) : calls_(c) {}
  void Show(const std::string& text, bool longDisplay) override {
    calls_->lines.push_back("notice " + text + (longDisplay ? " long" : " short"));
  }

 private:
  Calls* calls_;
};

class SignedInGames : public GamesService {
 public:
  bool SignedIn() const override { return true; }
};

TEST(Services, ReplacementsReceiveTheCallsAndANullKeepsThemInPlace) {
  Calls calls;
  Services services;
  services.SetHostPlugin(std::make_unique<RecordingHost>(&calls));
  services.SetSharing(std::make_unique<RecordingSharing>(&calls));
  services.SetNotices(std::make_unique<RecordingNotices>(&calls));
  services.SetGamesService(std::make_unique<SignedInGames>());
  services.SetHostPlugin(nullptr);
  services.SetSharing(nullptr);
  services.SetNotices(nullptr);
  services.SetGamesService(nullptr);
  services.SetAds(nullptr);

  services.host().Request("ShareSlikeTW", "");
  services.sharing().Share("", "Srpski");
  services.notices().Show("Reward video failed to load", true);
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"host ShareSlikeTW ", "share '' Srpski",
                                                   "notice Reward video failed to load long"}));
  EXPECT_TRUE(services.games().SignedIn());
  EXPECT_FALSE(services.ads().InterstitialLoaded());  // still the null service
}

}  // namespace
}  // namespace engine::testing
