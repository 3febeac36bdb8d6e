/*
 * Checks that a date is kept in the settings store as text that survives a save and reopen, and
 * that a missing entry, text in another layout or an integer entry reads as no date.
 */
#include "engine/platform/StoredDate.h"

#include "ScratchDir.h"

#include <gtest/gtest.h>

namespace dr {
namespace {

TEST(StoredDate, MissingOrUnreadableDatesAreNullopt) {
  SettingsStore store(":memory:");
  store.setString("garbled", "tomorrow");
  store.setString("american", "12/23/2026 10:00:00");
  store.setInt("wrongKind", 1798020000);
  EXPECT_FALSE(readDate(store, "absent").has_value());
  EXPECT_FALSE(readDate(store, "garbled").has_value());
  EXPECT_FALSE(readDate(store, "american").has_value());
  EXPECT_FALSE(readDate(store, "wrongKind").has_value());
}

TEST(StoredDate, WrittenDateIsReadBackAfterReopening) {
  test::ScratchDir dir;
  const std::string path = dir.file("profile.db");
  const DateTime due{2027, 1, 2, 23, 59, 58};
  {
    // This scope destroys the first store before the path is opened again, so the date compared
    // below must come from the saved file.
    SettingsStore store(path);
    writeDate(store, "nextDate", due);
    EXPECT_EQ(store.getString("nextDate"), "2027-01-02 23:59:58");
    ASSERT_TRUE(store.save()) << store.lastError();
  }
  SettingsStore reopened(path);
  EXPECT_EQ(readDate(reopened, "nextDate"), due);
}

} // namespace
} // namespace dr
