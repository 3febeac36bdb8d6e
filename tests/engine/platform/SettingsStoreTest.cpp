#include "engine/platform/SettingsStore.h"

#include "ChildProcess.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>
#include <optional>

namespace dr {
namespace {

// A second, plain SQLite connection to the same file, standing in for another process.
class RawConnection {
public:
  explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawConnection() { sqlite3_close(db_); }
  int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
  sqlite3* db_ = nullptr;
};

class SettingsStoreTest : public ::testing::Test {
protected:
  test::ScratchDir dir;
  std::string path = dir.file("profile.db");
};

TEST_F(SettingsStoreTest, FreshProfileHasNoValues) {
  SettingsStore store(path);
  EXPECT_TRUE(store.openReport().empty()) << store.openReport();
  EXPECT_TRUE(store.isPersistent());
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(store.getInt("cash"), 0);
  EXPECT_EQ(store.getFloat("tiltSpeed"), 0.0f);
  EXPECT_EQ(store.getString("bikeColor"), "");
  EXPECT_FALSE(store.hasKey("cash"));
  EXPECT_TRUE(store.keys().empty());
}

TEST_F(SettingsStoreTest, ValuesOfEveryKindReachAnotherProcess) {
  const std::string withNul("a\0b", 3);
  const auto child = test::runInChild([&] {
    SettingsStore store(path);
    store.setInt("min", std::numeric_limits<std::int32_t>::min());
    store.setInt("max", std::numeric_limits<std::int32_t>::max());
    store.setFloat("tiltSpeed", 0.0055f);
    store.setFloat("huge", -3.0e38f);
    store.setFloat("inf", std::numeric_limits<float>::infinity());
    store.setString("bikeColor", "yellow");
    store.setString("empty", "");
    store.setString("utf8", "Straße ☀");
    store.setString("nul", withNul);
    return store.save();
  });
  ASSERT_TRUE(child.exited && child.exitCode == 0);

  SettingsStore store(path);
  EXPECT_TRUE(store.openReport().empty()) << store.openReport();
  EXPECT_EQ(store.getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.getInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store.getFloat("tiltSpeed"), 0.0055f);
  EXPECT_EQ(store.getFloat("huge"), -3.0e38f);
  EXPECT_EQ(store.getFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.getString("bikeColor"), "yellow");
  EXPECT_TRUE(store.hasKey("empty"));
  EXPECT_EQ(store.getString("utf8"), "Straße ☀");
  EXPECT_EQ(store.getString("nul"), withNul);
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"bikeColor", "empty", "huge", "inf", "max", "min", "nul",
                                                    "tiltSpeed", "utf8"}));
  const auto entries = store.entries();
  ASSERT_EQ(entries.size(), 9u);
  EXPECT_EQ(entries[0].kind, SettingKind::String);
  EXPECT_EQ(entries[2].kind, SettingKind::Float);
  EXPECT_EQ(entries[4].kind, SettingKind::Int);
}

TEST_F(SettingsStoreTest, ReadingAnotherKindGivesThatKindsAbsentValue) {
  SettingsStore store(path);
  store.setInt("levels", 7);
  store.setFloat("tiltSpeed", 0.5f);
  store.setString("count", "5");
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(store.getFloat("levels"), 0.0f);
    EXPECT_EQ(store.getString("levels"), "");
    EXPECT_EQ(store.getInt("tiltSpeed"), 0);
    EXPECT_EQ(store.getInt("count"), 0);
    EXPECT_TRUE(store.hasKey("count"));
    EXPECT_EQ(store.getInt("levels"), 7);
    ASSERT_TRUE(store.save()) << store.lastError();
  }
  // A write of another kind replaces the old value and kind, also in the file.
  store.setString("levels", "seven");
  ASSERT_TRUE(store.save());
  SettingsStore reopened(path);
  EXPECT_EQ(reopened.getInt("levels"), 0);
  EXPECT_EQ(reopened.getString("levels"), "seven");
  EXPECT_EQ(reopened.entries().front().kind, SettingKind::String);
}

TEST_F(SettingsStoreTest, OnlySavedWritesOutliveTheProcess) {
  struct Death {
    const char* how;
    bool byKill;
  };
  for (const Death death : {Death{"_exit", false}, Death{"SIGKILL", true}}) {
    std::filesystem::remove(path);
    const auto child = test::runInChild([&] {
      SettingsStore store(path);
      store.setInt("cash", 500);
      store.setString("level2Unlocked", "true");
      if (!store.save()) return false;
      store.setInt("cash", 900);
      store.setInt("Tickets", 3);
      if (death.byKill) std::raise(SIGKILL);
      return true;
    });
    if (death.byKill)
      ASSERT_EQ(child.signal, SIGKILL);
    else
      ASSERT_TRUE(child.exited && child.exitCode == 0);

    SettingsStore store(path);
    EXPECT_TRUE(store.openReport().empty()) << death.how << ": " << store.openReport();
    EXPECT_EQ(store.getInt("cash"), 500) << death.how;
    EXPECT_EQ(store.getString("level2Unlocked"), "true") << death.how;
    EXPECT_FALSE(store.hasKey("Tickets")) << death.how;
  }
}

TEST_F(SettingsStoreTest, ReadsSeePendingWritesBeforeSave) {
  SettingsStore store(path);
  store.setInt("cash", 10);
  store.setInt("cash", 20);
  EXPECT_EQ(store.getInt("cash"), 20);
  EXPECT_EQ(store.keys(), std::vector<std::string>{"cash"});
  EXPECT_EQ(store.pendingWriteCount(), 1u);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(store.pendingWriteCount(), 0u);
  EXPECT_EQ(store.getInt("cash"), 20);
}

TEST_F(SettingsStoreTest, FailedSaveCommitsNothingAndKeepsTheWrites) {
  SettingsStore store(path);
  RawConnection other(path);
  // Refuses one key, so the save fails after the keys sorted before it were already written.
  ASSERT_EQ(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'poison' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
            SQLITE_OK);
  store.setInt("cash", 800);
  store.setString("poison", "x");
  EXPECT_FALSE(store.save());
  EXPECT_NE(store.lastError().find("refused"), std::string::npos) << store.lastError();
  EXPECT_EQ(store.pendingWriteCount(), 2u);
  EXPECT_EQ(store.getInt("cash"), 800);
  EXPECT_FALSE(SettingsStore(path).hasKey("cash"));

  ASSERT_EQ(other.exec("DROP TRIGGER refuse"), SQLITE_OK);
  ASSERT_TRUE(store.save()) << store.lastError();
  SettingsStore reopened(path);
  EXPECT_EQ(reopened.getInt("cash"), 800);
  EXPECT_EQ(reopened.getString("poison"), "x");
}

TEST_F(SettingsStoreTest, SaveFailsWhileTheProfileIsLockedElsewhere) {
  SettingsStore store(path);
  RawConnection other(path);
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  store.setInt("cash", 5);
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(store.lastError().empty());
  ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
  ASSERT_TRUE(store.save()) << store.lastError();
  EXPECT_EQ(SettingsStore(path).getInt("cash"), 5);
}

TEST_F(SettingsStoreTest, KeysAndValuesAreStoredLiterally) {
  const std::string texts[] = {
      "'; DROP TABLE entries; --",
      "Robert'); DELETE FROM entries WHERE ('1'='1",
      "\"double\" and 'single' quotes",
      "a;b;c",
      "?1 :key @x $y",
      "%s %n %%",
      "line\nbreak\ttab",
      "",
      "  padded  ",
      std::string("nul\0inside", 10),
  };
  {
    SettingsStore store(path);
    for (const auto& text : texts) {
      store.setString("key " + text, text);
      store.setString(text, "value");
    }
    ASSERT_TRUE(store.save()) << store.lastError();
  }
  SettingsStore store(path);
  EXPECT_TRUE(store.openReport().empty()) << store.openReport();
  EXPECT_EQ(store.keys().size(), 2 * std::size(texts));
  for (const auto& text : texts) {
    EXPECT_EQ(store.getString("key " + text), text);
    EXPECT_EQ(store.getString(text), "value") << text;
  }
}

TEST_F(SettingsStoreTest, FlagIsSetOnlyByExactlyTrue) {
  SettingsStore store(":memory:");
  struct Case {
    const char* text;
    bool set;
  };
  for (const Case c : {Case{"true", true}, Case{"True", false}, Case{"TRUE", false}, Case{"true ", false},
                       Case{"1", false}, Case{"false", false}, Case{"", false}}) {
    store.setString("level1Unlocked", c.text);
    EXPECT_EQ(store.getFlag("level1Unlocked"), c.set) << '"' << c.text << '"';
  }
  store.setInt("numeric", 1);
  EXPECT_FALSE(store.getFlag("numeric"));
  EXPECT_FALSE(store.getFlag("absent"));
}

TEST_F(SettingsStoreTest, NotANumberIsKeptAsZero) {
  SettingsStore store(path);
  store.setFloat("tiltSpeed", std::nanf(""));
  EXPECT_EQ(store.getFloat("tiltSpeed"), 0.0f);
  ASSERT_TRUE(store.save());
  SettingsStore reopened(path);
  EXPECT_TRUE(reopened.hasKey("tiltSpeed"));
  EXPECT_EQ(reopened.getFloat("tiltSpeed"), 0.0f);
}

TEST_F(SettingsStoreTest, UnwritableLocationStillRunsButSaveReportsIt) {
  const std::string nowhere = dir.file("missing-dir/profile.db");
  SettingsStore store(nowhere);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_NE(store.openReport().find(nowhere), std::string::npos) << store.openReport();
  store.setInt("cash", 70);
  EXPECT_EQ(store.getInt("cash"), 70);
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(store.lastError().empty());
  EXPECT_EQ(store.getInt("cash"), 70);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST(SettingsStorePath, DefaultFollowsXdgDataHomeThenHome) {
  test::ScratchDir dir;
  // Put the environment back however the test ends.
  struct SavedVariable {
    const char* name;
    std::optional<std::string> value;
    explicit SavedVariable(const char* n) : name(n) {
      if (const char* v = std::getenv(n)) value = v;
    }
    ~SavedVariable() { value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name); }
  };
  const SavedVariable savedXdg("XDG_DATA_HOME"), savedHome("HOME");

  ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  EXPECT_EQ(SettingsStore::defaultProfilePath(), dir.file("data/dustriders/profile.db"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/dustriders")));

  ::setenv("HOME", dir.file("home").c_str(), 1);
  for (const char* ignored : {"", "relative/data"}) {
    ::setenv("XDG_DATA_HOME", ignored, 1);
    EXPECT_EQ(SettingsStore::defaultProfilePath(), dir.file("home/.local/share/dustriders/profile.db"));
  }
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SettingsStore::defaultProfilePath(), dir.file("home/.local/share/dustriders/profile.db"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("home/.local/share/dustriders")));
}

} // namespace
} // namespace dr
