/*
 * Tries the desktop browser launcher against a small shell script that takes the place of the
 * system's opener. The fixture writes the script into a temporary folder named after the process,
 * and the script records how it was called. Tests then compare that record with the address or
 * folder they passed, or check that a refused one left no record.
 */
#include "platform/posix/browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/log.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

// An opener that writes its argument count and first argument to a file.
class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mw_browser_" + std::to_string(getpid()));
    fs::create_directories(dir);
    opener = dir / "opener";
    record = dir / "record";
    // The script writes to a temporary name and then renames it, so the record is complete as soon
    // as it exists.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string()
                          << ".tmp'\nmv '" << record.string() << ".tmp' '" << record.string()
                          << "'\n";
    // A file made by a stream is not executable; the stream is already closed here, as it lived
    // for one statement.
    chmod(opener.c_str(), 0755);
  }
  void TearDown() override { fs::remove_all(dir); }

  // What the opener recorded, once it has run (waits for it to finish).
  std::string Recorded() {
    // Gives up after 1000 x 10 ms, about ten seconds; the result is then an empty string.
    for (int i = 0; i < 1000 && !fs::exists(record); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir, opener, record;
};

TEST_F(BrowserTest, PassesTheAddressAsOneArgumentWithNoShellInBetween) {
  posix::DesktopBrowser browser(opener.string());
  const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}x)`id`;echo|y'\"";
  ASSERT_TRUE(browser.Launch(url));
  // The leading 1 is the argument count: nothing split the address at its & or ;.
  EXPECT_EQ(Recorded(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST_F(BrowserTest, RefusesAnythingButWebAddresses) {
  posix::DesktopBrowser browser(opener.string());
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "http://", "ftp://x.org",
                          "https://a b", "-https://x.org", "https:///x", ""}) {
    SCOPED_TRACE(url);
    engine::Log::Drain();
    EXPECT_FALSE(browser.Launch(url));
    bool logged = false;
    for (const auto& line : engine::Log::Drain())
      logged = logged || line.text.find("refused") != std::string::npos;
    EXPECT_TRUE(logged);
  }
  // The opener runs on its own, so a wrongly started one needs a moment to leave its record.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(BrowserTest, ShowsAFolderByItsAbsolutePathAndNothingElse) {
  posix::DesktopBrowser browser(opener.string());
  browser.OpenFolder("-x");
  browser.OpenFolder("relative/folder");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(record));
  // The space in the name must not split the path into two arguments.
  const std::string folder = (dir / "Zirka Game").string();
  browser.OpenFolder(folder);
  EXPECT_EQ(Recorded(), "1\n" + folder + "\n");
}

TEST_F(BrowserTest, AMissingOpenerIsLoggedNotFatal) {
  posix::DesktopBrowser browser((dir / "no-such-opener").string());
  EXPECT_FALSE(browser.Launch("https://example.com/"));
}

}  // namespace
}  // namespace sdl
