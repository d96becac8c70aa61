// The write-behind settings store over a storage that can be told to fail:
// reads from memory, writes kept while the storage cannot take them and
// handed over together once it can.
#include "frontend/write_behind_prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace frontend {
namespace {

// A storage in memory that takes writes only while `up`, and records every
// save it was offered. At its end it tells whether writes were lost.
class FakeStorage final : public WriteBehindPrefs {
 public:
  using WriteBehindPrefs::Reach;
  explicit FakeStorage(Reach reach, bool* lostAtEnd = nullptr)
      : lostAtEnd_(lostAtEnd), reach_(reach) {}
  ~FakeStorage() override {
    const bool lost = !FinalSave();
    if (lostAtEnd_) *lostAtEnd_ = lost;
  }

  bool up = true;
  bool retryWorks = false;
  engine::MemoryPrefs stored;
  std::vector<size_t> saves;  // how many writes each save held
  int retries = 0;

 protected:
  Reach reach() const override { return reach_; }
  bool Save(bool clear, const PrefsWrites& writes) override {
    if (!up) {
      reach_ = Reach::Later;
      return false;
    }
    if (clear) stored.DeleteAll();
    for (const auto& [key, value] : writes) {
      if (value) {
        stored.Set(key, *value);
      } else {
        stored.DeleteKey(key);
      }
    }
    saves.push_back(writes.size());
    return true;
  }
  bool Retry() override {
    ++retries;
    if (!retryWorks) return false;
    reach_ = Reach::Now;
    up = true;
    Reload([this](engine::MemoryPrefs& cache) {
      for (const auto& [key, value] : stored.All()) cache.Set(key, value);
    });
    return true;
  }

 private:
  bool* lostAtEnd_;
  Reach reach_;
};

TEST(WriteBehindPrefsTest, WritesWaitWhileTheStorageCannotTakeThemAndGoTogetherOnceItCan) {
  FakeStorage s(FakeStorage::Reach::Now);
  s.SetInt("a", 1);
  EXPECT_EQ(s.stored.GetInt("a"), 1);
  EXPECT_TRUE(s.Saved("a"));

  s.up = false;
  s.SetInt("b", 2);
  s.DeleteKey("a");
  EXPECT_FALSE(s.Saved("b"));
  EXPECT_FALSE(s.Saved("a")) << "a delete waits too";
  EXPECT_EQ(s.GetInt("b"), 2) << "reads come from memory";
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.retries, 1) << "the second write tried the storage again";

  // Something else wrote to the storage meanwhile: the waiting writes win.
  s.stored.SetInt("c", 3);
  s.stored.SetInt("b", 99);
  s.retryWorks = true;
  s.SetString("d", "x");
  EXPECT_TRUE(s.Saved("a") && s.Saved("b") && s.Saved("d"));
  EXPECT_EQ(s.saves.back(), 3u) << "a, b and d in one save";
  EXPECT_EQ(s.stored.All(), (std::map<std::string, engine::Prefs::Value>{
                                {"b", 2}, {"c", 3}, {"d", std::string("x")}}));
  EXPECT_EQ(s.GetInt("c"), 3) << "the storage's values are read anew";
}

TEST(WriteBehindPrefsTest, ManyValuesAndAClearAreSavedTogether) {
  FakeStorage s(FakeStorage::Reach::Now);
  s.SetInt("old", 1);
  const std::vector<std::pair<std::string, engine::Prefs::Value>> many{{"x", 1}, {"y", 2}};
  s.SetMany(many);
  EXPECT_EQ(s.saves.back(), 2u);
  s.up = false;
  s.DeleteAll();
  s.SetInt("z", 3);
  EXPECT_FALSE(s.Saved("z"));
  EXPECT_EQ(s.All(), (std::map<std::string, engine::Prefs::Value>{{"z", 3}}));
  s.retryWorks = true;
  s.SetInt("w", 4);
  EXPECT_EQ(s.stored.All(), (std::map<std::string, engine::Prefs::Value>{{"w", 4}, {"z", 3}}))
      << "the clear came first";
}

TEST(WriteBehindPrefsTest, TheEndOfARunTriesOnceMoreAndMemoryOnlyCountsAsSaved) {
  for (const bool comesBack : {true, false}) {
    bool lost = !comesBack;
    {
      FakeStorage s(FakeStorage::Reach::Now, &lost);
      s.up = false;
      s.SetInt("k", 1);
      EXPECT_FALSE(s.Saved("k"));
      s.retryWorks = comesBack;
    }
    EXPECT_EQ(lost, !comesBack) << "the storage came back at the end: " << comesBack;
  }

  FakeStorage never(FakeStorage::Reach::Never);
  never.SetInt("k", 1);
  EXPECT_FALSE(never.Saved("k")) << "kept in memory, never tried";
  EXPECT_TRUE(never.saves.empty());
  EXPECT_EQ(never.retries, 0);

  FakeStorage off(FakeStorage::Reach::Off);
  off.SetInt("k", 1);
  EXPECT_TRUE(off.Saved("k")) << "memory only by choice";
  EXPECT_EQ(off.GetInt("k"), 1);
}

}  // namespace
}  // namespace frontend
