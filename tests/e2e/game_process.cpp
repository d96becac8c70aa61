/*
 * Starts the game as a child process for the end-to-end tests and gathers what it leaves behind.
 * RunGame puts the script in a temporary folder, redirects the child's three standard streams,
 * waits for it to end and reads the captured files before deleting the folder. GameRun::answers
 * then parses the captured output on demand.
 */
#include "e2e/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Passed whole to the child, so a test's setenv or unsetenv reaches the game.
extern char** environ;

namespace {

std::string ReadFile(const std::string& path) {
  // A file that does not exist gives an empty string, which RunGame relies on when output went
  // elsewhere.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::vector<nlohmann::json> GameRun::answers() const {
  std::vector<nlohmann::json> v;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines are skipped; any other line that is not JSON makes parse throw.
    if (!line.empty()) v.push_back(nlohmann::json::parse(line));
  }
  return v;
}

std::string TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "mw-e2e-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer.
  char* made = mkdtemp(tmpl.data());
  return made ? std::string(made) : std::string();
}

GameRun RunGame(const std::vector<std::string>& args, const std::string& script, ScriptVia via,
                const std::string& outTo) {
  const bool viaStdin = via == ScriptVia::Stdin;
  const std::string dir = TempDir();
  const std::string scriptPath = dir + "/script.txt";
  const std::string outPath = dir + "/out.txt";
  const std::string errPath = dir + "/err.txt";
  // The unnamed stream closes at the end of this statement, so the script is on disk before the
  // game starts.
  std::ofstream(scriptPath, std::ios::binary) << script;

  std::vector<std::string> argv = {MW_GAME_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  if (via != ScriptVia::None) {
    argv.push_back("--script");
    argv.push_back(viaStdin ? "-" : scriptPath);
  }
  // These pointers lead into argv's strings, so argv must not change from here on.
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, viaStdin ? scriptPath.c_str() : "/dev/null", O_RDONLY,
                                   0);
  const bool readerGone = outTo == kReaderGone;
  int pipeEnds[2] = {-1, -1};
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  if (readerGone && pipe(pipeEnds) == 0) {
    // With the read end closed before the start, the game's first write already finds no reader.
    close(pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&fa, pipeEnds[1], 1);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    // An ignored signal stays ignored across exec, so the runner's own setting could otherwise
    // leak into the game.
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  } else {
    posix_spawn_file_actions_addopen(&fa, 1, outTo.empty() ? outPath.c_str() : outTo.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  GameRun run;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, cargv[0], &fa, &attr, cargv.data(), environ);
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  if (spawned == 0) {
    int st = 0;
    waitpid(pid, &st, 0);
    // Death by a signal becomes 128 plus its number, for example 141 for SIGPIPE (13). If the
    // start failed, status stays -1.
    run.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&fa);
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  std::filesystem::remove_all(dir);
  return run;
}
