/*
 * Asks for a screenshot name several times within one second and once in the next, in a scratch
 * folder.
 */
#include "app/ScreenshotPath.h"

#include "tests/engine/platform/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace dr::app;

TEST(ScreenshotPath, ShotsInOneSecondNeverReplaceEachOther) {
  dr::test::ScratchDir dir;
  std::tm when{};
  // tm counts years from 1900 and months from 0, so 11 is December.
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 23;
  when.tm_hour = 10;
  when.tm_min = 4;
  when.tm_sec = 5;
  const char* const expected[] = {"dustriders-20261223-100405.png", "dustriders-20261223-100405-2.png",
                                  "dustriders-20261223-100405-3.png"};
  for (const char* name : expected) {
    const std::string path = freeScreenshotName(dir.path(), when);
    EXPECT_EQ(path, dir.file(name));
    // The file must exist before the next call, as this is what pushes that call on to -2 and -3.
    std::ofstream(path) << "png";
  }
  when.tm_sec = 6;
  EXPECT_EQ(freeScreenshotName(dir.path(), when), dir.file("dustriders-20261223-100406.png"));
}
