// Two games and one profile, in real processes: the second is told who has the profile and leaves
// before it starts, and nothing the first one earned is lost. A read-only profile says so at once.

#include "tests/app/GameProcess.h"
#include "tests/engine/platform/ScratchDir.h"

#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <csignal>
#include <filesystem>
#include <memory>

namespace dr::test {
namespace {

void saveCash(const std::string& profile, int cash, int level) {
  SettingsStore store(profile);
  store.setInt("cash", cash);
  store.setInt("levels", level);
  ASSERT_TRUE(store.save());
}

TEST(TwoGames, TheSecondIsToldAndTheFirstLosesNothing) {
  ScratchDir dir;
  const std::string profile = dir.file("profile.db");
  saveCash(profile, 1000, 1);
  const std::string script = dir.file("first.txt");
  // The first game wins level 1 (608 cash: 308 and 30 coins) and plays on, its earnings saved only when it
  // leaves.
  writeText(script, "profile " + profile + "\nscene desert\nautopilot on\n" +
                        "until endlessmodeGraphics.gameMode == \"LevelComplete\" timeout 90\n" +
                        "store-int Tickets 9\nprint store.cash\nframes 100000000\n");
  GameProcess first({"script", script});
  ASSERT_TRUE(first.waitFor("store.cash = 1608")) << first.output();

  const std::string inUse = "is in use by another running game (process " + std::to_string(first.pid());
  const std::vector<std::vector<std::string>> seconds = {
      {"--headless", "--autopilot", "--profile", profile},
      {"--headless", "--scene", "desert", "--frames", "5", "--profile", profile},
      {"script", script},
  };
  for (const auto& args : seconds) {
    std::string output;
    const ChildEnd end = GameProcess::run(args, &output);
    EXPECT_TRUE(end.exited && end.exitCode == 2) << args[0] << " " << args[1] << "\n" << output;
    EXPECT_NE(output.find(inUse), std::string::npos) << output;
    EXPECT_EQ(output.find("result"), std::string::npos) << "the second game must not start: " << output;
  }

  first.signal(SIGTERM);
  EXPECT_EQ(first.finish().exitCode, 128 + SIGTERM) << first.output();
  {
    SettingsStore after(profile);
    EXPECT_EQ(after.getInt("cash"), 1608);
    EXPECT_EQ(after.getInt("Tickets"), 9);
  }
  // Now that the first game is gone the profile is free, and the next race adds to it.
  std::string output;
  const ChildEnd end = GameProcess::run({"--headless", "--autopilot", "--profile", profile}, &output);
  ASSERT_TRUE(end.exited && end.exitCode == 0) << output;
  EXPECT_EQ(SettingsStore(profile).getInt("cash"), 2216);
}

TEST(TwoGames, TheLevelOnTheCommandLineIsForThatRunOnly) {
  ScratchDir dir;
  const std::string profile = dir.file("profile.db");
  saveCash(profile, 0, 4);
  std::string output;
  const ChildEnd end =
      GameProcess::run({"--headless", "--autopilot", "--level", "1", "--profile", profile}, &output);
  ASSERT_TRUE(end.exited && end.exitCode == 0) << output;
  EXPECT_NE(output.find("level         1 on the heavy bike"), std::string::npos) << output;
  SettingsStore after(profile);
  EXPECT_EQ(after.getInt("levels"), 4);
  EXPECT_EQ(after.getInt("cash"), 608); // what the run earned is kept
}

TEST(TwoGames, AReadOnlyProfileSaysSoBeforeTheRaceStarts) {
  ScratchDir dir;
  const std::string profile = dir.file("profile.db");
  saveCash(profile, 44, 1);
  std::filesystem::permissions(profile, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
  std::string output;
  const ChildEnd end =
      // Level 8 opens without an intro: the race's first-run values are written at once.
      GameProcess::run({"--headless", "--autopilot", "--level", "8", "--frames", "30", "--profile", profile},
                       &output, true);
  EXPECT_TRUE(end.exited && end.exitCode == 1) << output;
  const std::size_t told = output.find("cannot be written");
  ASSERT_NE(told, std::string::npos) << output;
  EXPECT_NE(output.find("played without saving"), std::string::npos) << output;
  EXPECT_LT(told, output.find("frame ")) << "the message must come before the first frame:\n" << output;
  EXPECT_NE(output.find("profile       NOT saved"), std::string::npos) << output;
  std::filesystem::permissions(profile, std::filesystem::perms::owner_all);
  EXPECT_EQ(SettingsStore(profile).getInt("cash"), 44);
}

TEST(TwoGames, AReadOnlyProfileIsToldInTheWindowToo) {
  ScratchDir dir;
  const std::string profile = dir.file("profile.db"), shot = dir.file("shot.png");
  saveCash(profile, 44, 1);
  std::filesystem::permissions(profile, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all); // for the screenshot
  std::string output;
  const ChildEnd end = GameProcess::run(
      {"--screenshot", shot, "--level", "8", "--frames", "5", "--profile", profile}, &output, true);
  ASSERT_TRUE(end.exited && end.exitCode == 1) << output; // the race's first-run values were not saved
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(
      stbi_load(shot.c_str(), &width, &height, &channels, 3), stbi_image_free);
  ASSERT_TRUE(pixels) << output;
  const auto red = [&](int x, int y) {
    const unsigned char* p = pixels.get() + 3 * (y * width + x);
    return p[0] > 100 && p[1] < 60 && p[2] < 60;
  };
  // The band across the top, under it the race.
  EXPECT_TRUE(red(2, 2));
  EXPECT_TRUE(red(width - 3, 2));
  EXPECT_FALSE(red(width / 2, height / 4));
}

} // namespace
} // namespace dr::test
