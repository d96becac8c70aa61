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

}  // namespace
}  // namespace engine::testing
