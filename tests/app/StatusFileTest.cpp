/*
 * Follows the text on disk through a series of update() calls. A call writes step, scene and focus
 * when it is forced or when enough steps have passed since the last write, so each expectation
 * depends on the calls before it. A write that can't be made comes back as false.
 */
#include "app/StatusFile.h"

#include "tests/engine/platform/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace dr::app;

namespace {
std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
} // namespace

TEST(StatusFile, KeepsTheLatestStepsSceneAndFocusWholeAndRewritesOnlyEveryFewSteps) {
  dr::test::ScratchDir dir;
  const std::string path = dir.file("status");
  StatusFile status(path);
  ASSERT_TRUE(status.update(0, "mainMenu3", ""));
  // An empty focus is written as "-", so its line still holds a value.
  EXPECT_EQ(read(path), "steps 0\nscene mainMenu3\nfocus -\n");
  // Fewer steps than the interval: the file keeps what it had.
  ASSERT_TRUE(status.update(StatusFile::kEverySteps - 1, "bikeSelectLevel 2", "nextItem"));
  EXPECT_EQ(read(path), "steps 0\nscene mainMenu3\nfocus -\n");
  ASSERT_TRUE(status.update(StatusFile::kEverySteps, "bikeSelectLevel 2", "nextItem"));
  EXPECT_EQ(read(path), "steps 5\nscene bikeSelectLevel 2\nfocus nextItem\n");
  // Forced (the last frame), it is written at once; nothing half-written is left beside it.
  ASSERT_TRUE(status.update(StatusFile::kEverySteps + 1, "mainMenu3", "yesExitBtn", true));
  EXPECT_EQ(read(path), "steps 6\nscene mainMenu3\nfocus yesExitBtn\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
}

TEST(StatusFile, AFolderThatIsGoneIsReportedNotACrash) {
  dr::test::ScratchDir dir;
  // The "gone" folder is never created, so the file can't be opened there.
  StatusFile status(dir.file("gone/status"));
  EXPECT_FALSE(status.update(0, "desert", "", true));
}
