/*
 * Checks what a settings store does when the profile it opens cannot be used: the file is moved
 * aside byte for byte, a fresh profile takes its place and a report names both paths. The tests
 * write files into a scratch directory, open a store on them or call the mover directly, and look
 * at what is left on disk. A fixed clock makes the time stamp in the new name predictable. Locked
 * and empty files are the counterexamples, which must not be set aside.
 */
#include "engine/platform/DamagedFileMover.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/SettingsStore.h"

#include "ScratchDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace dr {
namespace {

// Binary mode keeps line ends untranslated, so the result can be compared byte for byte. A file
// that cannot be opened yields an empty string, not an error.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// store opens it.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The text may hold several statements, which sqlite3_exec runs in turn. A failed ASSERT leaves
// just this function, so the caller goes on.
void makeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The inner block closes the store before the file is read. 300 values of 40 characters take at
// least 12,000 bytes, so the file runs well past offset 4096, where the scrambled case overwrites
// it.
std::string validProfileBytes(const std::string& scratch) {
  {
    SettingsStore store(scratch);
    for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), std::string(40, 'x'));
    EXPECT_TRUE(store.save());
  }
  return readBytes(scratch);
}

// Members are initialised in the order declared: path needs dir, and asideName needs path, so they
// cannot be reordered freely.
class DamagedProfileTest : public ::testing::Test {
protected:
  test::ScratchDir dir;
  std::string path = dir.file("profile.db");
  FixedClock clock{DateTime{2026, 12, 23, 10, 0, 0}};
  std::string asideName = path + ".damaged-20261223-100000";
};

TEST_F(DamagedProfileTest, UnusableFilesAreSetAsideAndAFreshProfileStarts) {
  // The fixed seed gives the same noise on each run. Its 8192 bytes also cover offsets 4096 to
  // 4159, which the scrambled case copies.
  std::mt19937 random(7);
  std::string noise(8192, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xff);
  const std::string whole = validProfileBytes(dir.file("valid.db"));

  // A case holds a function, not a finished file, because the loop clears the directory first and
  // then calls make to write to path.
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"text file", [&] { writeBytes(path, "cash=500\nTickets=3\n"); }},
      {"random bytes", [&] { writeBytes(path, noise); }},
      {"truncated profile", [&] { writeBytes(path, whole.substr(0, 1500)); }},
      {"profile cut at a page", [&] { writeBytes(path, whole.substr(0, whole.size() / 2)); }},
      {"profile with a scrambled page",
       [&] {
         std::string bytes = whole;
         // The page header and cell pointers of the table's first page.
         for (std::size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = noise[i];
         writeBytes(path, bytes);
       }},
      {"foreign database",
       [&] { makeDatabase(path, "CREATE TABLE people(name TEXT); INSERT INTO people VALUES('x')"); }},
      {"our marker, other layout",
       [&] {
         // The table has the expected name but other columns, so a matching marker and version are
         // not enough for the store to accept it.
         makeDatabase(path, "CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT);"
                            "PRAGMA application_id = 1146245169; PRAGMA user_version = 1");
       }},
      {"our layout, no marker",
       [&] {
         // The reverse case: application_id and user_version stay at SQLite's default of 0, so
         // matching columns alone do not make a profile either.
         makeDatabase(path, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                            "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID");
       }},
      {"newer format",
       [&] {
         // Layout and application_id are the same as in the cases above; version 2 is what makes
         // this file unusable to the store.
         makeDatabase(path, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                            "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID;"
                            "PRAGMA application_id = 1146245169; PRAGMA user_version = 2");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy left by the previous case would occupy the expected name, and the store would then
    // add a counter to it.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename() != "valid.db") std::filesystem::remove(e.path());
    c.make();
    const std::string damaged = readBytes(path);

    SettingsStore store(path, clock);
    EXPECT_EQ(store.damagedCopyPath(), asideName);
    // Comparing inside EXPECT_TRUE keeps a failure from printing kilobytes of binary data.
    EXPECT_TRUE(readBytes(asideName) == damaged) << "the damaged file must be kept byte for byte";
    EXPECT_NE(store.openReport().find(path), std::string::npos) << store.openReport();
    EXPECT_NE(store.openReport().find(asideName), std::string::npos) << store.openReport();
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(store.keys().empty());

    store.setInt("cash", 12);
    ASSERT_TRUE(store.save()) << store.lastError();
    // The first store is still open here, so its save must not leave the file locked. The empty
    // report shows that the replacement is itself accepted as a profile.
    SettingsStore reopened(path, clock);
    EXPECT_TRUE(reopened.openReport().empty()) << reopened.openReport();
    EXPECT_EQ(reopened.getInt("cash"), 12);
  }
}

TEST_F(DamagedProfileTest, TakenNamesGetACounter) {
  writeBytes(path, "first");
  SettingsStore first(path, clock);
  EXPECT_EQ(first.damagedCopyPath(), asideName);

  // The clock has not moved, so the same name comes up again. The store must add -1 rather than
  // overwrite the first copy.
  writeBytes(path, "second");
  SettingsStore second(path, clock);
  EXPECT_EQ(second.damagedCopyPath(), asideName + "-1");
  EXPECT_EQ(readBytes(asideName), "first");
  EXPECT_EQ(readBytes(asideName + "-1"), "second");
  EXPECT_TRUE(second.isPersistent());
}

TEST_F(DamagedProfileTest, CompanionFilesMoveWithTheProfile) {
  // No database bears the plain aside name, just a journal that would belong to one. That is
  // enough to count the name as taken: SQLite pairs a journal with its database by name and could
  // apply the old one to the wrong file.
  writeBytes(asideName + "-journal", "an older damaged copy's journal");
  writeBytes(path, "profile");
  writeBytes(path + "-journal", "journal");
  writeBytes(path + "-wal", "log");
  std::string error;
  const auto moved = moveDamagedFileAside(path, clock.now(), error);
  ASSERT_TRUE(moved.has_value()) << error;
  EXPECT_EQ(moved->newPath, asideName + "-1");
  EXPECT_EQ(readBytes(asideName + "-1"), "profile");
  // The suffix stays last, after the counter, so SQLite can still match the companions to the
  // moved database.
  EXPECT_EQ(readBytes(asideName + "-1-journal"), "journal");
  EXPECT_EQ(readBytes(asideName + "-1-wal"), "log");
  for (const char* gone : {"", "-journal", "-wal"})
    EXPECT_FALSE(std::filesystem::exists(path + gone)) << gone;
}

TEST_F(DamagedProfileTest, MovingAMissingFileFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(moveDamagedFileAside(path, clock.now(), error).has_value());
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST_F(DamagedProfileTest, ProfileLockedByAnotherProcessIsLeftAlone) {
  {
    SettingsStore store(path);
    store.setInt("cash", 44);
    ASSERT_TRUE(store.save());
  }
  sqlite3* other = nullptr;
  // A second connection in this process plays the other program; its exclusive transaction keeps
  // the store from using the file. Being locked is no sign of damage, so nothing may be moved.
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  SettingsStore store(path, clock, 0);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(store.damagedCopyPath().empty());
  EXPECT_FALSE(std::filesystem::exists(asideName));
  EXPECT_NE(store.openReport().find("left untouched"), std::string::npos) << store.openReport();
  // The store still takes the value, but save must report false. The 44 read back at the end, once
  // the lock is gone, shows that the 1 never reached the file.
  store.setInt("cash", 1);
  EXPECT_FALSE(store.save());

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(SettingsStore(path).getInt("cash"), 44);
}

// SQLite itself opens a zero-length file as a new, empty database, so such a file holds nothing
// worth setting aside and can be used in place.
TEST_F(DamagedProfileTest, EmptyFileIsAFreshProfileNotADamagedOne) {
  writeBytes(path, "");
  SettingsStore store(path, clock);
  EXPECT_TRUE(store.openReport().empty()) << store.openReport();
  EXPECT_TRUE(store.damagedCopyPath().empty());
  store.setInt("Tickets", 1);
  EXPECT_TRUE(store.save());
}

} // namespace
} // namespace dr
