#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/game_process.h"

namespace {

const std::vector<std::string> kBase = {"--headless", "--prefs", ":memory:", "--seed", "5"};

std::vector<std::string> With(std::vector<std::string> extra) {
  std::vector<std::string> a = kBase;
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

TEST(Cli, BadArgumentsGetAClearErrorAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--headless", "--theme", "7"},   {"--headless", "--theme", "x"},
      {"--headless", "--board", "3x3"}, {"--headless", "--board", "banana"},
      {"--headless", "--seed", "-"},    {"--no-such-flag"},
  };
  for (auto& args : cases) {
    SCOPED_TRACE(args.back());
    GameRun r = RunGame(args, "quit\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
  }
}

TEST(Cli, ScriptFileProblems) {
  EXPECT_EQ(RunGame(With({}), "").status, 0) << "an empty script simply ends";
  GameRun none = RunGame(With({}), "", ScriptVia::None);
  EXPECT_EQ(none.status, 2) << "headless needs a script";
  EXPECT_NE(none.err.find("--script"), std::string::npos);
  const std::string dir = TempDir();
  GameRun missing = RunGame(With({"--script", dir + "/none.txt"}), "", ScriptVia::None);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("none.txt"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Cli, VersionAndHelp) {
  GameRun v = RunGame({"--version"}, "", ScriptVia::None);
  EXPECT_EQ(v.status, 0);
  EXPECT_NE(v.out.find("mazewinder"), std::string::npos);
  GameRun h = RunGame({"--help"}, "", ScriptVia::None);
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("--headless"), std::string::npos);
}

TEST(Cli, ScriptErrorsNameTheLine) {
  GameRun r = RunGame(With({}), "frames 2\n# fine\nfly away\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
}

TEST(Cli, StandardInputDrivesTheGame) {
  GameRun r = RunGame(With({}), "frames 30\nprint state\nquit\nprint state\n", ScriptVia::Stdin);
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_DOUBLE_EQ(a[0]["time"].get<double>(), 0.5);
}

TEST(Cli, SettingsPersistAcrossRunsAndADamagedStoreIsSetAside) {
  const std::string dir = TempDir();
  const std::string prefs = dir + "/prefs.sqlite";
  std::vector<std::string> args = {"--headless", "--prefs", prefs, "--seed", "1"};
  ASSERT_EQ(RunGame(args, "pref set tipKontrola int 2\n").status, 0);
  GameRun again = RunGame(args, "print prefs\n");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.answers().at(0)["prefs"]["tipKontrola"]["value"], 2);

  std::filesystem::remove(prefs + "-wal");
  std::filesystem::remove(prefs + "-shm");
  std::ofstream(prefs, std::ios::binary | std::ios::trunc) << "this is not a database at all";
  GameRun damaged = RunGame(args, "print prefs\nprint log\n");
  ASSERT_EQ(damaged.status, 0) << damaged.err;
  EXPECT_FALSE(damaged.answers().at(0)["prefs"].contains("tipKontrola"));
  int aside = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().filename().string().find("damaged") != std::string::npos) ++aside;
  }
  EXPECT_EQ(aside, 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
