#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/log.h"
#include "platform/store/sqlite_prefs.h"

// Cost of the settings store on a real file: one committed write (an
// autocommit upsert in WAL mode) and one read (served from the cache).

namespace {

namespace fs = std::filesystem;

// A store on a fresh file in a temporary folder, removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "mw-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    prefs_ = std::make_unique<store::SqlitePrefs>((dir_ / "prefs.db").string());
  }
  ~TempStore() {
    prefs_.reset();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  store::SqlitePrefs& prefs() { return *prefs_; }

 private:
  fs::path dir_;
  std::unique_ptr<store::SqlitePrefs> prefs_;
};

void BM_PrefsSetInt(benchmark::State& state) {
  TempStore store;
  if (!store.prefs().persistent()) state.SkipWithError("no file store in the temporary folder");
  int value = 0;
  for (auto _ : state) store.prefs().SetInt("brojKoina", ++value);
  engine::Log::Drain();
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsSetString(benchmark::State& state) {
  TempStore store;
  const std::string languages[] = {"Engleski", "Srpski"};
  size_t i = 0;
  for (auto _ : state) store.prefs().SetString("jezik", languages[++i % 2]);
  engine::Log::Drain();
}
BENCHMARK(BM_PrefsSetString);

void BM_PrefsGetInt(benchmark::State& state) {
  TempStore store;
  for (int i = 0; i < 100; ++i) store.prefs().SetInt("key" + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize(store.prefs().GetInt("key42", -1));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsOpen(benchmark::State& state) {
  TempStore store;
  for (int i = 0; i < 100; ++i) store.prefs().SetInt("key" + std::to_string(i), i);
  const std::string path = store.prefs().path();
  for (auto _ : state) {
    store::SqlitePrefs reopened(path);
    benchmark::DoNotOptimize(reopened.HasKey("key0"));
  }
}
BENCHMARK(BM_PrefsOpen);

}  // namespace
