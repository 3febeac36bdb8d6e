/*
 * Checks a key-value store for player settings kept in an SQLite file. A set call changes values
 * in memory, where reads see them at once, and save() writes the pending ones in a single
 * transaction, so a failed save changes nothing in the file and can be tried again. Child
 * processes show what really reaches the disk, and a raw SQLite connection plants rows, triggers
 * and locks behind the store's back. Numbers outside a key's range are moved to the nearest end,
 * and a profile that cannot be written still works for the run but reports that nothing is saved.
 */
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SystemClock.h"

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
  // Returns SQLite's result code, so the tests can assert that their own setup worked.
  int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
  sqlite3* db_ = nullptr;
};

class SettingsStoreTest : public ::testing::Test {
protected:
  // Must stay declared before path, whose initialiser calls dir.file(); members are built in the
  // order of their declaration.
  test::ScratchDir dir;
  std::string path = dir.file("profile.db");
};

TEST_F(SettingsStoreTest, FreshProfileHasNoValues) {
  SettingsStore store(path);
  EXPECT_TRUE(store.openReport().empty()) << store.openReport();
  EXPECT_TRUE(store.isPersistent());
  EXPECT_TRUE(std::filesystem::exists(path));
  // An absent key reads as zero or as empty text, so hasKey() is needed to tell it from a stored
  // zero.
  EXPECT_EQ(store.getInt("cash"), 0);
  EXPECT_EQ(store.getFloat("tiltSpeed"), 0.0f);
  EXPECT_EQ(store.getString("bikeColor"), "");
  EXPECT_FALSE(store.hasKey("cash"));
  EXPECT_TRUE(store.keys().empty());
}

TEST_F(SettingsStoreTest, ValuesOfEveryKindReachAnotherProcess) {
  // The length of 3 keeps the NUL and the letter after it; built from the bare literal, the string
  // would end after "a".
  const std::string withNul("a\0b", 3);
  // Written in another process, so the values read below can have come only through the file.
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
  // Floats are compared exactly: a value must come back with no rounding from its trip through the
  // file.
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
  // Entries follow the same sorted order as keys(): index 0 is bikeColor, 2 is huge and 4 is max.
  EXPECT_EQ(entries[0].kind, SettingKind::String);
  EXPECT_EQ(entries[2].kind, SettingKind::Float);
  EXPECT_EQ(entries[4].kind, SettingKind::Int);
}

TEST_F(SettingsStoreTest, ReadingAnotherKindGivesThatKindsAbsentValue) {
  SettingsStore store(path);
  store.setInt("levels", 7);
  store.setFloat("tiltSpeed", 0.5f);
  store.setString("count", "5");
  // The first pass reads values that are still pending and the second reads them after the save;
  // both must treat a wrong kind alike.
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
    // Starts each way of dying from a fresh profile, so the saved values of the first round cannot
    // pass for those of the second.
    std::filesystem::remove(path);
    const auto child = test::runInChild([&] {
      SettingsStore store(path);
      store.setInt("cash", 500);
      store.setString("level2Unlocked", "true");
      if (!store.save()) return false;
      store.setInt("cash", 900);
      store.setInt("Tickets", 3);
      if (death.byKill) std::raise(SIGKILL);
      // Returning destroys the store with two writes pending. The expected 500 shows that the
      // destructor does not save them, so leaving without save() loses them just as a kill does.
      return true;
    });
    if (death.byKill)
      ASSERT_EQ(child.signal, SIGKILL);
    else
      ASSERT_TRUE(child.exited && child.exitCode == 0);

    SettingsStore store(path);
    // An empty report means that the file opens normally after its writer was killed.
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
  // Two writes to one key leave a single pending write, holding the later value.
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
  // "cash" sorts before "poison", so its row is written first and then has to be rolled back with
  // the failed one.
  store.setInt("cash", 800);
  store.setString("poison", "x");
  EXPECT_FALSE(store.save());
  EXPECT_NE(store.lastError().find("refused"), std::string::npos) << store.lastError();
  // Both writes stay pending, also the one that had reached the database before the failure. That
  // lets the save below succeed once the trigger is gone, without setting anything again.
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
  SystemClock clock;
  SettingsStore store(path, clock, 0); // no waiting for the other connection
  RawConnection other(path);
  // IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would wait for its first write, and
  // the store's save would get through.
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  store.setInt("cash", 5);
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(store.lastError().empty());
  ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
  ASSERT_TRUE(store.save()) << store.lastError();
  EXPECT_EQ(SettingsStore(path).getInt("cash"), 5);
}

TEST_F(SettingsStoreTest, KeysAndValuesAreStoredLiterally) {
  // Each text serves both as a value and as a key. Among them are SQL quoting, parameter marks,
  // format codes, an empty text and an embedded NUL, which must all be stored as data and not
  // interpreted.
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
  // Ten texts give twenty keys, since no text starts with "key " and the two forms cannot collide.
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
  // A number is no flag, even when it is 1: the flag needs the text "true", exactly and in lower
  // case.
  store.setInt("numeric", 1);
  EXPECT_FALSE(store.getFlag("numeric"));
  EXPECT_FALSE(store.getFlag("absent"));
}

TEST_F(SettingsStoreTest, NotANumberIsKeptAsZero) {
  SettingsStore store(path);
  store.setFloat("tiltSpeed", std::nanf(""));
  // Zero is read before any save, so the replacement happens on setting. SQLite itself turns NaN
  // into NULL, which would leave no number in the row.
  EXPECT_EQ(store.getFloat("tiltSpeed"), 0.0f);
  ASSERT_TRUE(store.save());
  SettingsStore reopened(path);
  // The key counts as present, although its value equals that of an absent one.
  EXPECT_TRUE(reopened.hasKey("tiltSpeed"));
  EXPECT_EQ(reopened.getFloat("tiltSpeed"), 0.0f);
}

TEST_F(SettingsStoreTest, UnwritableLocationStillRunsButSaveReportsIt) {
  const std::string nowhere = dir.file("missing-dir/profile.db");
  SettingsStore store(nowhere);
  EXPECT_FALSE(store.isPersistent());
  // The report names the path, so the player can tell which location failed.
  EXPECT_NE(store.openReport().find(nowhere), std::string::npos) << store.openReport();
  store.setInt("cash", 70);
  EXPECT_EQ(store.getInt("cash"), 70);
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(store.lastError().empty());
  // The failed save must not drop the value; the run goes on with it in memory.
  EXPECT_EQ(store.getInt("cash"), 70);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(SettingsStoreTest, StoredValuesOutsideTheRangeReadAsTheNearestValidOne) {
  { SettingsStore(path).save(); }
  struct Case {
    const char* key;
    const char* sql; // the stored row, as another program may have written it
    std::int64_t expected;
  };
  // The limits have to be applied to the 64-bit value. Cut to 32 bits first, 7000000000 would
  // become -1589934592 and end at 0 instead of 99. "debt" gets no range of its own and stops at
  // the 32-bit minimum.
  const Case cases[] = {
      {"cash", "('cash', 1, 9999999999, NULL, NULL)", std::numeric_limits<std::int32_t>::max()},
      {"debt", "('debt', 1, -9999999999, NULL, NULL)", std::numeric_limits<std::int32_t>::min()},
      {"helmets", "('helmets', 1, -5, NULL, NULL)", 0},
      {"shields", "('shields', 1, 7000000000, NULL, NULL)", 99},
      {"boosts", "('boosts', 1, 2, NULL, NULL)", 2},
  };
  RawConnection other(path);
  for (const Case& c : cases)
    ASSERT_EQ(other.exec((std::string("INSERT INTO entries VALUES ") + c.sql).c_str()), SQLITE_OK) << c.sql;
  // In these rows kind 1 goes with the integer column and kind 2 with the real one. SQLite reads
  // 9e999 as infinity, which stays infinite, while the finite 1e300 is too large for a float and
  // becomes the largest one.
  ASSERT_EQ(other.exec("INSERT INTO entries VALUES ('far', 2, NULL, 1e300, NULL), ('near', 2, NULL, -1e300, "
                       "NULL), ('endless', 2, NULL, 9e999, NULL)"),
            SQLITE_OK);

  SettingsStore store(path);
  // The ranges are set after opening, so they must also hold for values that were already stored.
  store.setIntRange("helmets", 0, std::numeric_limits<std::int32_t>::max());
  store.setIntRange("shields", 0, 99);
  store.setIntRange("boosts", 0, 99);
  for (const Case& c : cases) EXPECT_EQ(store.getInt(c.key), c.expected) << c.key;
  // The listing has to give the corrected number too, not the raw -5 from the row.
  for (const SettingEntry& e : store.entries())
    if (e.key == "helmets") {
      EXPECT_EQ(e.intValue, 0);
    }
  EXPECT_EQ(store.getFloat("far"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.getFloat("near"), -std::numeric_limits<float>::max());
  EXPECT_EQ(store.getFloat("endless"), std::numeric_limits<float>::infinity());
}

TEST_F(SettingsStoreTest, WritesAndAdditionsStickAtTheEndsInsteadOfWrapping) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  SettingsStore store(path);
  store.setIntRange("cash", 0, kMost);
  struct Case {
    const char* key;
    std::int32_t start;
    std::int64_t delta;
    std::int32_t expected;
  };
  // "cash" is held to zero and above: 500 - 70000 would be -69500 and gives 0. "counter" has no
  // range and stops at the 32-bit ends. The rows with 64-bit extremes check that the addition
  // itself cannot overflow, as 10 plus the largest 64-bit number would.
  const Case cases[] = {
      {"cash", kMost, 308, kMost},      {"cash", 500, -70000, 0},
      {"cash", 100, 40, 140},           {"cash", 10, std::numeric_limits<std::int64_t>::max(), kMost},
      {"counter", kMost - 1, 1, kMost}, {"counter", kMost, 1, kMost},
      {"counter", kLeast, -1, kLeast},  {"counter", 0, std::numeric_limits<std::int64_t>::min(), kLeast},
  };
  for (const Case& c : cases) {
    store.setInt(c.key, c.start);
    // The return value is the corrected sum, the same number a following getInt() gives.
    EXPECT_EQ(store.addInt(c.key, c.delta), c.expected) << c.key << " " << c.start << " + " << c.delta;
    EXPECT_EQ(store.getInt(c.key), c.expected);
  }
  // A plain set is corrected to the range in the same way as an addition.
  store.setInt("cash", -1);
  EXPECT_EQ(store.getInt("cash"), 0);
  store.setInt("cash", kMost);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(SettingsStore(path).getInt("cash"), kMost);
}

TEST_F(SettingsStoreTest, AValueForThisRunOnlyIsNeverSaved) {
  {
    SettingsStore store(path);
    store.setInt("levels", 3);
    ASSERT_TRUE(store.save());
  }
  {
    SettingsStore store(path);
    store.setIntForThisRun("levels", 17);
    EXPECT_EQ(store.getInt("levels"), 17);
    // Once a key has a value for this run, an ordinary setInt() on it stays out of the file as
    // well.
    store.setInt("levels", 18); // the run moves on to the next level
    store.setInt("cash", 308);
    EXPECT_EQ(store.getInt("levels"), 18);
    EXPECT_EQ(store.entries().front().intValue, 308);
    EXPECT_EQ(store.entries().back().intValue, 18);
    // Just "cash" is waiting to be saved; the two changes to "levels" do not count as pending.
    EXPECT_EQ(store.pendingWriteCount(), 1u);
    ASSERT_TRUE(store.save());
  }
  SettingsStore reopened(path);
  // The file still has the 3 from the first block, and neither 17 nor 18.
  EXPECT_EQ(reopened.getInt("levels"), 3);
  EXPECT_EQ(reopened.getInt("cash"), 308);
}

TEST_F(SettingsStoreTest, AProfileThatCannotBeWrittenSaysSoWhenItOpens) {
  struct Case {
    const char* what;
    std::filesystem::perms folder;
    std::filesystem::perms file;
  };
  using std::filesystem::perms;
  // In the second case the file itself may be written, but SQLite also has to create its journal
  // next to it, which the folder forbids.
  const Case cases[] = {
      {"read-only file", perms::all, perms::owner_read | perms::group_read | perms::others_read},
      {"read-only folder", perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec,
       perms::all},
  };
  for (const Case& c : cases) {
    const std::filesystem::path folder = dir.path() / "ro";
    std::filesystem::create_directories(folder);
    // Opens the folder again so that the profile of the round before can be removed.
    std::filesystem::permissions(folder, perms::all);
    const std::string file = (folder / "profile.db").string();
    std::filesystem::remove(file);
    {
      SettingsStore store(file);
      store.setInt("cash", 44);
      ASSERT_TRUE(store.save());
    }
    std::filesystem::permissions(file, c.file);
    std::filesystem::permissions(folder, c.folder);
    const auto child = test::runInChild([&] {
      // Root is not bound by permission bits, so the child gives up its rights first; otherwise
      // the profile would open as writable and the case would prove nothing.
      if (!test::dropRootPrivileges()) return false;
      SettingsStore store(file);
      const bool told = store.openReport().find("cannot be written") != std::string::npos &&
                        store.openReport().find("without saving") != std::string::npos;
      store.setInt("cash", 99);
      // The child's checks are folded into one result that reaches the parent as the exit code:
      // the player was told, the value works for the run, and the save is refused.
      return told && !store.isPersistent() && store.getInt("cash") == 99 && !store.save();
    });
    // Restored before the checks, so that the reopening below and the removal of the scratch
    // directory can work in the folder.
    std::filesystem::permissions(folder, perms::all);
    EXPECT_TRUE(child.exited && child.exitCode == 0) << c.what;
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("cash"), 44) << c.what;
  }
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
    // A variable that was not set before is removed again, since an empty value is not the same as
    // an absent one.
    ~SavedVariable() { value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name); }
  };
  const SavedVariable savedXdg("XDG_DATA_HOME"), savedHome("HOME");

  ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  EXPECT_EQ(SettingsStore::defaultProfilePath(), dir.file("data/dustriders/profile.db"));
  // Asking for the default path also creates its folders, so the store can open a file there
  // directly.
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/dustriders")));

  ::setenv("HOME", dir.file("home").c_str(), 1);
  // An empty or relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask, and the
  // path falls back to HOME.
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
