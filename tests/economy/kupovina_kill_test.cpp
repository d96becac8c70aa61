// A purchase on the file store, killed at random moments: after a restart
// the store holds each purchase's record together with its charge, never
// one without the other.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/kljucevi.h"
#include "common/stanje_igre.h"
#include "economy/novcanik.h"
#include "engine/log.h"
#include "kill_harness.h"
#include "platform/store/sqlite_prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 40;
constexpr int kPocetak = 1000000;

std::string Zapis(int n) {
  return "Kupovina" + std::to_string(n);
}

// The child: buys item after item for one coin each, the way the purchase
// does it (one change holding record and charge, then the wallet's own write
// of the same balance), continuing from what the store holds. Reports each
// finished purchase to the parent.
[[noreturn]] void KupujDokNeUmre(const std::string& path, int reportFd) {
  engine::Log::SetEcho(false);
  store::SqlitePrefs prefs(path);
  StanjeKoina::brojKoina = prefs.GetInt(kljuc::kBrojKoina, kPocetak);
  for (int32_t n = kPocetak - StanjeKoina::brojKoina + 1;; ++n) {
    novcanik::ZapisiKupovinu(prefs, Zapis(n), 0, 1);
    StanjeKoina::brojKoina -= 1;
    prefs.SetInt(kljuc::kBrojKoina, StanjeKoina::brojKoina);
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
  }
}

TEST(KupovinaKillTest, NoKillLeavesARecordWithoutItsChargeOrAChargeWithoutItsRecord) {
  const fs::path dir = kill_harness::TempFolder("mw-kupovina-kill");
  ASSERT_FALSE(dir.empty());
  const std::string path = (dir / "prefs.db").string();

  const auto reports = kill_harness::KillRepeatedly(
      kKills, [&](int fd) { KupujDokNeUmre(path, fd); },
      [&](const kill_harness::Reports& r) {
        engine::Log::SetEcho(false);
        store::SqlitePrefs prefs(path);
        engine::Log::Drain();
        ASSERT_FALSE(prefs.setAsidePath().has_value());
        // The last stored purchase m: every one up to m is there, none after,
        // and exactly m coins are gone.
        const int stanje = prefs.GetInt(kljuc::kBrojKoina, kPocetak);
        const int m = kPocetak - stanje;
        ASSERT_GE(m, r.last) << "a finished purchase was lost";
        for (int i = 1; i <= m; ++i) {
          ASSERT_TRUE(prefs.HasKey(Zapis(i))) << "charged without the record of " << i;
        }
        ASSERT_FALSE(prefs.HasKey(Zapis(m + 1))) << "recorded without the charge of " << m + 1;
      });
  EXPECT_GT(reports.count, 0) << "no purchase ever finished before a kill";
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
